// The ending has no tile table of its own: its ground (2/endingmap.map) keeps the attributes the
// last stage, the Last Lantern, leaves behind. Every code that ground uses must mean on stage 8's
// table what the ending's source says it means, or the showers' items fall through or stick.
#include "resources/archive.h"
#include "stage/tile_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(Stage8EndingGround, TheLastStageTableKeepsTheEndingsFloorAndPlanks) {
    uint32_t saved[128];
    std::copy(tileAttr, tileAttr + 128, saved);
    Archive archive;
    ASSERT_EQ(archiveOpen(&archive, (std::string(VANTOR_DATA_ROOT) + "/data/2.bzo").c_str()), 0);
    ASSERT_EQ(archiveLoad(&archive, "2/action/stage/h8.txt"), 0);
    ASSERT_EQ(tileAttrParse((const char*)archive.lastData), 0);
    EXPECT_EQ(tileAttr[1], (uint32_t)TileSolid);   // the ground under the hills
    EXPECT_EQ(tileAttr[33], (uint32_t)TileOneWay); // the planks along their crests
    archiveClose(&archive);
    std::copy(saved, saved + 128, tileAttr);
}

} // namespace
