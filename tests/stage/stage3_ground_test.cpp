// Teal Hollow's ground as generated into data/2.bzo, against the places its talks' events fix:
// every boss place and both drops of 512 pixels land on a floor with room above it, and the walls
// that keep each talk trigger's column out of reach until the floor its talk belongs to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "resources/archive.h"
#include "stage/tile_map.h"

namespace {

struct Ground {
    Archive archive;
    bool loaded = false;
    Ground() {
        if (archiveOpen(&archive, (std::string(VANTOR_DATA_ROOT) + "/data/2.bzo").c_str()) != 0) return;
        if (archiveLoad(&archive, "2/action/stage/h3.txt") != 0 ||
            tileAttrParse(std::string((const char*)archive.lastData, archive.lastSize).c_str()) != 0)
            return;
        if (archiveLoad(&archive, "2/action/stage/s3.map") != 0) return;
        loaded = mapBuild(archive.lastData, archive.lastSize) == 0;
    }
    ~Ground() {
        mapRelease();
        archiveClose(&archive);
    }
    std::string text(const char* name) {
        if (archiveLoad(&archive, name) != 0) return std::string();
        return std::string((const char*)archive.lastData, archive.lastSize);
    }
};

bool solidAt(int32_t x, int32_t y) {
    return (tileAttr[tileAt64(x, y) & 127] & TileSolid) != 0;
}

// A 64×64 sprite at (x, y) whose feet probes lie at x + left and x + right: nothing solid in its
// body, and solid ground under both probes.
void expectStands(const char* what, int32_t x, int32_t y, int32_t left, int32_t right) {
    for (int32_t dy = 0; dy < 64; dy += 8)
        for (int32_t dx = left; dx <= right; dx += 6)
            EXPECT_FALSE(solidAt(x + dx, y + dy)) << what << " at " << x << "," << y << " is in the ground";
    EXPECT_TRUE(solidAt(x + left, y + 64) && solidAt(x + right, y + 64))
        << what << " at " << x << "," << y << " stands on nothing";
}

TEST(TealHollowGround, EveryFixedPlaceAndEveryDropLandsOnAFloor) {
    Ground ground;
    ASSERT_TRUE(ground.loaded);
    EXPECT_GE(mapWidth, 130u);
    EXPECT_GE(mapHeight, 31u);
    expectStands("the start", 1280, 384, 22, 40);
    // Verdigris: her spawn, anywhere on the slide of her first talk to the trunk, the root gallery
    // below, her place at its far end and the fourth floor.
    for (int32_t x = 1024; x <= 1163; x += 9) {
        expectStands("boss 017", x, 384, 10, 52);
        expectStands("boss 017 dropped", x, 896, 10, 52);
    }
    expectStands("boss 017", 768, 896, 10, 52);
    expectStands("boss 017", 256, 1920, 10, 52);
    // Mossbeard: by the well, dropped with the hero, at the deep road's end.
    expectStands("boss 016", 7744, 384, 10, 52);
    expectStands("boss 016", 7744, 896, 10, 52);
    expectStands("boss 016", 8256, 1408, 10, 52);
    // The hero wherever the sprite overlaps the second and third triggers' columns (118 on the rim,
    // 18 in the gallery) drops 512 pixels onto the floor below.
    for (int32_t x = 118 * 64 - 63; x < 118 * 64 + 64; x += 7) {
        expectStands("the hero on the rim", x, 384, 22, 40);
        expectStands("the hero dropped to the gallery", x, 896, 22, 40);
    }
    for (int32_t x = 18 * 64 - 63; x < 18 * 64 + 64; x += 7) {
        expectStands("the hero in the gallery", x, 896, 22, 40);
        expectStands("the hero dropped to the deep road", x, 1408, 22, 40);
    }
}

TEST(TealHollowGround, WallsKeepEachTriggerForItsOwnFloor) {
    Ground ground;
    ASSERT_TRUE(ground.loaded);
    std::vector<int32_t> columns;
    std::istringstream lines(ground.text("2/action/subscene/ts3.txt"));
    for (std::string line; std::getline(lines, line);) {
        ASSERT_EQ(line.substr(line.rfind(',') + 1), "0") << "a column trigger: " << line;
        columns.push_back(std::atoi(line.c_str()));
    }
    ASSERT_EQ(columns, (std::vector<int32_t>{20, 118, 18, 127}));
    // The rim: the trunk (column 19) and the wall at 123 stand from the top of the map to the
    // floor, so the hero's body (x + 22 … x + 40) keeps x within 1258 … 7831 and its sprite never
    // overlaps column 18 (x < 1216) or 127 (x > 8064). The gallery's wall at 123 keeps 127 away too.
    for (int32_t y = 0; y < 448; y += 16) {
        EXPECT_TRUE(solidAt(19 * 64 + 32, y)) << y;
        EXPECT_TRUE(solidAt(123 * 64 + 8, y)) << y;
    }
    for (int32_t y = 512; y < 960; y += 16)
        EXPECT_TRUE(solidAt(123 * 64 + 8, y)) << y;
}

} // namespace
