// The stage sources: tile tables and text maps compiled to the game's files, read back by the
// game's own map and attribute readers; the refusals name file, line and column; the tutorial's
// shipped sources make a course that fits its fixed points.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "stage/tile_map.h"
#include "tools/contentgen/stage_map_source.h"

namespace {

// Compiles tile tables and text maps with the content tools and checks the outcome from both ends.
// Good sources go through stageTilesParse and stageMapParse, are turned into bytes and attribute
// text, and are then loaded by the game's own mapBuild and tileAttrParse. Bad sources must be
// refused at an exact place. The table always comes first, because the map's legend looks its tile
// names up in it. The last test puts the tutorial's real sources through the same parsers and
// inspects the grid directly, without building the game's map.
const char* tableText = "# test tiles\n"
                        "empty   0\n"
                        "ground  1  solid\n"
                        "plank   33 oneway   # a comment\n"
                        "belt    37 solid conveyor-right\n"
                        "pit     9  death hazard spike conveyor-left\n"
                        "sign    48 -\n";

// The legend may give a bare code instead of a name, as 100 here, which the table does not hold.
// The last row ends in a carriage return and line feed; were the return counted as a character,
// the row would be 7 wide and refused as ragged.
const char* mapText = "# a map\n"
                      "legend\n"
                      ".  empty\n"
                      "G  ground\n"
                      "-  plank\n"
                      ">  belt\n"
                      "x  pit\n"
                      "s  sign\n"
                      "7  100\n"
                      "grid\n"
                      "..s-.7\n"
                      "GG>>xG\r\n";

// Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns
// one. On a failure the caller gets whatever was parsed, with the error text in the test's output.
StageTileTable table() {
    StageTileTable tiles;
    StageSourceError error;
    EXPECT_EQ(stageTilesParse("tiles.txt", tableText, &tiles, &error), 0) << error.text();
    return tiles;
}

TEST(StageSources, CompileToFilesTheGameReadsBack) {
    StageTileTable tiles = table();
    StageGrid grid;
    StageSourceError error;
    ASSERT_EQ(stageMapParse("map.txt", mapText, tiles, &grid, &error), 0) << error.text();
    EXPECT_EQ(grid.width, 6u);
    EXPECT_EQ(grid.height, 2u);
    std::vector<uint8_t> bytes = stageMapBytes(grid);
    ASSERT_EQ(mapBuild(bytes.data(), bytes.size()), 0);
    // The grid's two rows as codes: "s" is 48, "-" is 33 and "7" is 100; below, ">" is 37 and "x"
    // is 9. The lookups use a point 5 pixels inside each 64-pixel tile, so column 2 is asked for
    // at x = 133.
    const uint8_t want[2][6] = {{0, 0, 48, 33, 0, 100}, {1, 1, 37, 37, 9, 1}};
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 6; c++)
            EXPECT_EQ(tileAt64(c * 64 + 5, r * 64 + 5), want[r][c]) << r << "," << c;
    std::string attributes = stageAttributeText(tiles);
    for (uint32_t& a : tileAttr)
        a = 0xFFFF; // every entry is given: nothing of before survives
    tileAttrParse(attributes.c_str());
    // Combined attributes must arrive as the OR of their bits. Code 48 was given "-", which means
    // none, and 127 is not in the table at all, yet both must overwrite the 0xFFFF.
    EXPECT_EQ(tileAttr[1], (uint32_t)TileSolid);
    EXPECT_EQ(tileAttr[33], (uint32_t)TileOneWay);
    EXPECT_EQ(tileAttr[37], (uint32_t)(TileSolid | TileConveyorRight));
    EXPECT_EQ(tileAttr[9], (uint32_t)(TileDeath | TileHazard | TileSpike | TileConveyorLeft));
    EXPECT_EQ(tileAttr[48], 0u);
    EXPECT_EQ(tileAttr[127], 0u);
    // The map and the attributes are globals, so they are put back for the tests that follow.
    mapRelease();
    for (uint32_t& a : tileAttr)
        a = 0;
}

// Lines and columns count from 1. The text in says need only occur somewhere in the message, so
// the wording around it may change without breaking a case.
struct Refusal {
    const char* what;
    bool inTable; // the fault is in the tile table (else in the map)
    std::string text;
    int line, column;
    const char* says;
};

TEST(StageSources, RefuseFaultsWithFileLineAndColumn) {
    const std::string head = "legend\n. empty\n# ground\n";
    const std::string legend = "legend\n.  empty\nG  ground\n";
    const Refusal refusals[] = {
        {"unknown tile in the legend", false, legend + "q  gravel\ngrid\n..\n", 4, 4,
         "unknown tile 'gravel'"},
        {"unknown character in the grid", false, legend + "grid\nG.G\nG?G\n", 6, 2,
         "unknown tile character '?'"},
        {"'#' cannot name a tile", false, head + "grid\n#.\n", 5, 1, "begins a comment"},
        {"a short row", false, legend + "grid\nGGG\nGG\n", 6, 3, "ragged row"},
        {"a long row", false, legend + "grid\nGGG\nGGGG\n", 6, 4, "ragged row"},
        {"a blank line inside the grid", false, legend + "grid\nGG\n\nGG\n", 6, 1, "ragged row"},
        {"a code above 127 in the legend", false, legend + "z  128\ngrid\nz\n", 4, 4, "above 127"},
        {"a character given twice", false, legend + "G  empty\ngrid\nG\n", 4, 1,
         "already in the legend on line 3"},
        {"two tiles on one line", false, legend + "h  empty ground\ngrid\nh\n", 4, 10, "one tile"},
        {"no legend line", false, ".  empty\n", 1, 1, "starts with a line \"legend\""},
        {"no grid", false, legend, 4, 1, "no \"grid\""},
        {"an empty grid", false, legend + "grid\n\n", 5, 1, "no tiles"},
        {"a code above 127 in the table", true, "rock 200 solid\n", 1, 6, "above 127"},
        {"a code that is no number", true, "rock 1a solid\n", 1, 6, "not a tile code"},
        {"an unknown attribute", true, "rock 3 solid slippery\n", 1, 14, "unknown attribute 'slippery'"},
        {"a name given twice", true, "rock 3\nsand 4\nrock 5\n", 3, 1, "already named on line 1"},
        {"a code given twice", true, "rock 3\nsand 3\n", 2, 6, "already belongs to 'rock'"},
        {"a missing code", true, "rock\n", 1, 5, "code is missing"},
        {"a table without tiles", true, "# nothing\n", 1, 1, "names no tile"},
    };
    StageTileTable tiles = table();
    for (const Refusal& r : refusals) {
        // Fresh for each case, so that no error or tile from the case before can make this one
        // pass.
        StageSourceError error;
        StageTileTable readTiles;
        StageGrid grid;
        int result = r.inTable ? stageTilesParse("stages/x/tiles.txt", r.text, &readTiles, &error)
                               : stageMapParse("stages/x/map.txt", r.text, tiles, &grid, &error);
        EXPECT_EQ(result, 1) << r.what;
        EXPECT_EQ(error.file, r.inTable ? "stages/x/tiles.txt" : "stages/x/map.txt") << r.what;
        EXPECT_EQ(error.line, r.line) << r.what << ": " << error.text();
        EXPECT_EQ(error.column, r.column) << r.what << ": " << error.text();
        EXPECT_NE(error.message.find(r.says), std::string::npos) << r.what << ": " << error.text();
    }
}

// A file that cannot be opened gives an empty string here, so the failure appears later, when the
// parser gets a text with no tiles in it. Binary mode hands the line endings over unchanged.
std::string sourceFile(const std::string& relative) {
    std::ifstream file(std::string(VANTOR_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The tutorial as shipped: it compiles, the pan runs unclamped, the player starts in the open on
// solid ground, the bottom row holds everyone in, and every tile sits on the four-row sheet.
TEST(StageSources, TheTutorialCourseFitsItsFixedPoints) {
    StageTileTable tiles;
    StageGrid grid;
    StageSourceError error;
    ASSERT_EQ(stageTilesParse("tiles.txt", sourceFile("content/stages/t/tiles.txt"), &tiles, &error), 0)
        << error.text();
    ASSERT_EQ(stageMapParse("map.txt", sourceFile("content/stages/t/map.txt"), tiles, &grid, &error), 0)
        << error.text();
    EXPECT_GE(grid.width, 19u);
    EXPECT_GE(grid.height, 10u);
    // Finds the tile by its code, not by its place in the table. A code the table lacks, which a
    // legend can give as a bare number, counts as having no attributes. The final 0u must stay
    // unsigned, since both returns have to deduce the same type.
    auto attributesAt = [&](uint32_t c, uint32_t r) {
        uint8_t code = grid.tiles[r * grid.width + c];
        for (const StageTile& tile : tiles.tiles)
            if (tile.code == code) return tile.attributes;
        return 0u;
    };
    // Rows count downwards from the top: the start cell in column 6, row 6, and the cell above it
    // are open, and row 7 below it is the ground.
    EXPECT_EQ(attributesAt(6, 6), 0u);
    EXPECT_EQ(attributesAt(6, 5), 0u);
    EXPECT_NE(attributesAt(6, 7) & TileSolid, 0u);
    for (uint32_t c = 0; c < grid.width; c++)
        EXPECT_NE(attributesAt(c, grid.height - 1) & TileSolid, 0u) << c;
    // The sheet holds 16 tiles of 64 pixels across its 1024, so four rows cover the codes 0 to 63.
    for (const StageTile& tile : tiles.tiles)
        EXPECT_LT(tile.code, 64) << tile.name;
    uint32_t used = 0;
    for (uint32_t i = 0; i < grid.width * grid.height; i++)
        used |= attributesAt(i % grid.width, i / grid.width);
    // Equality works both ways: each of the four attributes must occur somewhere in the grid, and
    // no other may. A tile that is in the table but not placed on the map does not count.
    EXPECT_EQ(used, (uint32_t)(TileSolid | TileOneWay | TileSpike | TileConveyorRight))
        << "solid ground, planks, spikes and a conveyor, and nothing that kills";
}

} // namespace
