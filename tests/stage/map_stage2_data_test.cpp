// Stage 2's ground as generated into data/2.bzo: the archive holds what the sources compile to, the
// tile sheet has a picture for every tile the table names, and the map keeps the places the stage
// events fix: the start, the banker's spot, the walled yard of the fight, flat open ground wherever
// the event after the fight can put the hero and the banker, and the last trigger beyond it.
#include <gtest/gtest.h>

#include "tests/stage/stage_sources.h"

#include <fstream>
#include <sstream>
#include <string>

#include "graphics/picture.h"
#include "graphics/surface.h"
#include "resources/archive.h"
#include "stage/tile_map.h"
#include "tools/contentgen/stage_map_source.h"

namespace {

std::string sourceText(const std::string& relative) {
    return stagesources::sourceText("2", relative);
}

using stagesources::GameArchive;

struct Ground {
    StageTileTable tiles;
    StageGrid grid;
    uint32_t attributes[128] = {};
    Ground() {
        StageSourceError error;
        EXPECT_EQ(stageTilesParse("tiles.txt", sourceText("tiles.txt"), &tiles, &error), 0) << error.text();
        EXPECT_EQ(stageMapParse("map.txt", sourceText("map.txt"), tiles, &grid, &error), 0) << error.text();
        for (const StageTile& tile : tiles.tiles)
            attributes[tile.code] = tile.attributes;
    }
    bool solid(uint32_t column, uint32_t row) const {
        return column < grid.width && row < grid.height &&
               (attributes[grid.tiles[row * grid.width + column]] & TileSolid) != 0;
    }
};

TEST(BazaarGround, TheArchiveHoldsWhatTheSourcesCompileTo) {
    Ground ground;
    GameArchive game;
    std::vector<uint8_t> want = stageMapBytes(ground.grid);
    EXPECT_EQ(game.load("2/action/stage/s2.map"), std::string(want.begin(), want.end()));
    EXPECT_EQ(game.load("2/action/stage/h2.txt"), stageAttributeText(ground.tiles));
}

TEST(BazaarGround, TheSheetHasAPictureForEveryNamedTile) {
    Ground ground;
    GameArchive game;
    Surface* sheet = nullptr;
    ASSERT_EQ(pictureLoad(&game.archive, "2/action/stage/c2.gif", &sheet, 1024, 256), 0);
    auto opaquePixels = [&](int code) {
        int count = 0;
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 64; x++)
                count +=
                    sheet->pixels[(size_t)((code >> 4) * 64 + y) * sheet->pitch + (code & 15) * 64 + x] != 0;
        return count;
    };
    EXPECT_EQ(opaquePixels(0), 0);
    for (const StageTile& tile : ground.tiles.tiles) {
        if (tile.code == 0) continue;
        if (tile.attributes & TileSolid)
            EXPECT_GT(opaquePixels(tile.code), 64 * 64 * 3 / 4) << tile.name;
        else
            EXPECT_GT(opaquePixels(tile.code), 64 * 64 / 10) << tile.name;
    }
    surfaceRelease(&sheet);
}

TEST(BazaarGround, TheEventPlacesStandOnOpenGround) {
    Ground ground;
    const StageGrid& grid = ground.grid;
    // The back picture is 768 tall and fills the view up to a width of 330 tiles.
    EXPECT_EQ(grid.height, 12u);
    EXPECT_GE(grid.width, 78u);
    EXPECT_LE(grid.width, 330u);
    // (column, row) of a sprite: free where it stands, a floor under it.
    const uint32_t places[][2] = {{3, 8}, {57, 7}, {73, 7}, {77, 7}};
    for (const auto& p : places) {
        EXPECT_FALSE(ground.solid(p[0], p[1])) << p[0] << "," << p[1];
        EXPECT_TRUE(ground.solid(p[0], p[1] + 1)) << p[0] << "," << p[1];
    }
    // The yard: a wall from the top of the map to the floor on either side of the fight, so that
    // the hero stays within x 4650 … 5463 and the banker, who jumps 86 px, within the same walls.
    uint32_t left = 73, right = 77;
    while (left > 0 && !ground.solid(left - 1, 7))
        left--;
    while (right + 1 < grid.width && !ground.solid(right + 1, 7))
        right++;
    for (uint32_t row = 0; row < 8; row++) {
        EXPECT_TRUE(ground.solid(left - 1, row)) << row;
        EXPECT_TRUE(ground.solid(right + 1, row)) << row;
    }
    // After the fight both move 1280 px right: every column they can reach then is open paving.
    const int32_t heroLeft = (int32_t)left * 64 - 22, heroRight = (int32_t)(right + 1) * 64 - 41;
    for (uint32_t column = (uint32_t)(heroLeft + 1280) / 64; column <= (uint32_t)(heroRight + 1280 + 63) / 64;
         column++) {
        for (uint32_t row = 0; row < 8; row++)
            EXPECT_FALSE(ground.solid(column, row)) << column << "," << row;
        EXPECT_TRUE(ground.solid(column, 8)) << column;
    }
    // The last talk's line lies right of every place the hero can stand after the fight.
    GameArchive game;
    std::istringstream triggers(game.load("2/action/subscene/ts2.txt"));
    std::string line, last;
    while (std::getline(triggers, line))
        if (!line.empty()) last = line;
    ASSERT_FALSE(last.empty());
    EXPECT_GT(std::stoi(last) * 64, heroRight + 1280 + 63);
    EXPECT_LT((uint32_t)std::stoi(last), grid.width);
}

} // namespace
