// The tutorial's ground as generated into data/2.bzo: the map and attribute files are what its
// sources compile to and build through the game's own readers, and the tile sheet carries a
// picture in the cell of every tile the table names (and nothing in the empty code's cell).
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
    return stagesources::sourceText("t", relative);
}

using stagesources::GameArchive;

TEST(TutorialGround, TheArchiveHoldsWhatTheSourcesCompileTo) {
    StageTileTable tiles;
    StageGrid grid;
    StageSourceError error;
    ASSERT_EQ(stageTilesParse("tiles.txt", sourceText("tiles.txt"), &tiles, &error), 0) << error.text();
    ASSERT_EQ(stageMapParse("map.txt", sourceText("map.txt"), tiles, &grid, &error), 0) << error.text();
    GameArchive game;
    std::vector<uint8_t> want = stageMapBytes(grid);
    std::string map = game.load("2/action/stage/st.map");
    ASSERT_EQ(map, std::string(want.begin(), want.end()));
    EXPECT_EQ(game.load("2/action/stage/ht.txt"), stageAttributeText(tiles));
    ASSERT_EQ(mapBuild((const uint8_t*)map.data(), map.size()), 0);
    EXPECT_EQ(mapWidth, grid.width);
    EXPECT_EQ(tileAt(6 * 64 + 32, 7 * 64), grid.tiles[7 * grid.width + 6]);
    mapRelease();
}

TEST(TutorialGround, TheSheetHasAPictureForEveryNamedTile) {
    StageTileTable tiles;
    StageSourceError error;
    ASSERT_EQ(stageTilesParse("tiles.txt", sourceText("tiles.txt"), &tiles, &error), 0) << error.text();
    GameArchive game;
    Surface* sheet = nullptr;
    ASSERT_EQ(pictureLoad(&game.archive, "2/action/stage/ct.gif", &sheet, 1024, 256), 0);
    auto opaquePixels = [&](int code) {
        int count = 0;
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 64; x++)
                count +=
                    sheet->pixels[(size_t)((code >> 4) * 64 + y) * sheet->pitch + (code & 15) * 64 + x] != 0;
        return count;
    };
    EXPECT_EQ(opaquePixels(0), 0);
    for (const StageTile& tile : tiles.tiles) {
        if (tile.code == 0) continue;
        int opaque = opaquePixels(tile.code);
        // Solid ground fills most of its cell (spikes and rounded belt ends leave some sky); scenery,
        // planks and signs cover a good part of theirs.
        if (tile.attributes & TileSolid)
            EXPECT_GT(opaque, 64 * 64 * 3 / 4) << tile.name;
        else
            EXPECT_GT(opaque, 64 * 64 / 10) << tile.name;
    }
    surfaceRelease(&sheet);
}

} // namespace
