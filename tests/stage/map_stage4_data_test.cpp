// Stage 4's ground as generated into data/2.bzo: the map is what its sources compile to, the
// places the talk events put the hero and the healer stand on ground, the loop's two ends show
// the same tiles, and no cell is left open (the stage draws no back layer, and its title and
// talks do not clear the view).
#include <gtest/gtest.h>

#include "tests/stage/stage_sources.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "resources/archive.h"
#include "stage/tile_map.h"
#include "tools/contentgen/stage_map_source.h"

namespace {

std::string sourceText(const std::string& relative) {
    return stagesources::sourceText("4", relative);
}

struct Stage4Ground : ::testing::Test {
    StageTileTable tiles;
    StageGrid grid;
    std::map<int, uint32_t> attributes; // code → attribute bits

    void SetUp() override {
        StageSourceError error;
        ASSERT_EQ(stageTilesParse("tiles.txt", sourceText("tiles.txt"), &tiles, &error), 0) << error.text();
        ASSERT_EQ(stageMapParse("map.txt", sourceText("map.txt"), tiles, &grid, &error), 0) << error.text();
        for (const StageTile& tile : tiles.tiles)
            attributes[tile.code] = tile.attributes;
    }
    int code(int column, int row) const { return grid.tiles[(size_t)row * grid.width + column]; }
    bool solid(int column, int row) const {
        auto a = attributes.find(code(column, row));
        return a != attributes.end() && (a->second & TileSolid) && !(a->second & TileHazard);
    }
};

TEST_F(Stage4Ground, TheArchiveHoldsWhatTheSourcesCompileTo) {
    Archive archive;
    ASSERT_EQ(archiveOpen(&archive, (std::string(VANTOR_DATA_ROOT) + "/data/2.bzo").c_str()), 0);
    ASSERT_EQ(archiveLoad(&archive, "2/action/stage/s4.map"), 0);
    std::string map((const char*)archive.lastData, archive.lastSize);
    std::vector<uint8_t> want = stageMapBytes(grid);
    EXPECT_EQ(map, std::string(want.begin(), want.end()));
    archiveClose(&archive);
    // The loop's camera (x up to 12116) and the camera of the lower spire (y 910) stay unclamped.
    EXPECT_GE(grid.width, 200);
    EXPECT_GE(grid.height, 22);
}

TEST_F(Stage4Ground, EveryPlaceTheStageFixesStandsOnGround) {
    struct Place {
        const char* what;
        int column, row; // the sprite's tile; its feet stand on the row below
    };
    const Place places[] = {
        {"the start", 3, 4},
        {"the healer's start", 115, 4},
        {"the healer in the lower spire", 51, 12},
        {"the healer on the summit path", 126, 4},
        {"the hero set down in the lower spire", 38, 20},
        {"the hero set down on the summit path", 161, 4},
    };
    for (const Place& p : places) {
        EXPECT_TRUE(solid(p.column, p.row + 1)) << p.what;
        EXPECT_FALSE(solid(p.column, p.row)) << p.what;
    }
}

TEST_F(Stage4Ground, BothEndsOfTheLoopShowTheSameTiles) {
    // The hero is sent 2560 pixels (40 columns) back west from x 12416: the view before the jump
    // reaches column 199, the view after it column 159, with the camera at the top.
    for (int row = 0; row < 8; row++)
        for (int column = 150; column < 160; column++)
            EXPECT_EQ(code(column, row), code(column + 40, row)) << "column " << column << ", row " << row;
}

TEST_F(Stage4Ground, NoCellIsLeftOpen) {
    int open = 0;
    for (int row = 0; row < (int)grid.height; row++)
        for (int column = 0; column < (int)grid.width; column++)
            open += code(column, row) == 0;
    EXPECT_EQ(open, 0);
}

} // namespace
