// The Dusk Road as shipped (content/stages/1/): the ground holds the places the stage's events
// put the player and the two bosses, and every talk has its trigger on the map.
#include <gtest/gtest.h>

#include "tests/stage/stage_sources.h"

#include <fstream>
#include <sstream>

#include "stage/tile_map.h"
#include "tools/contentgen/stage_map_source.h"

namespace {

std::string sourceFile(const std::string& relative) {
    return stagesources::sourceText("1", relative);
}

struct Course {
    StageTileTable tiles;
    StageGrid grid;
    uint32_t attributesAt(uint32_t c, uint32_t r) const {
        uint8_t code = grid.tiles[r * grid.width + c];
        for (const StageTile& tile : tiles.tiles)
            if (tile.code == code) return tile.attributes;
        return 0u;
    }
};

// Start (2, 8); Mistral at column 90 and the porter at 92, stepping to 91 and back; the porter
// later put at column 142; all of them standing on row 8. The porter is seen only by the dust it
// raises landing on solid ground, so its road is solid, never a bridge.
TEST(StageOneCourse, TheGroundHoldsThePlacesTheEventsUse) {
    Course course;
    StageSourceError error;
    ASSERT_EQ(stageTilesParse("tiles.txt", sourceFile("tiles.txt"), &course.tiles, &error), 0)
        << error.text();
    ASSERT_EQ(stageMapParse("map.txt", sourceFile("map.txt"), course.tiles, &course.grid, &error), 0)
        << error.text();
    EXPECT_GE(course.grid.width, 143u) << "the porter is put at column 142";
    EXPECT_GE(course.grid.height, 12u) << "the start camera stands at y 242";
    for (uint32_t column : {2u, 90u, 91u, 92u, 142u}) {
        EXPECT_EQ(course.attributesAt(column, 8) & (TileSolid | TileOneWay), 0u) << column;
        EXPECT_NE(course.attributesAt(column, 9) & TileSolid, 0u) << column;
        EXPECT_EQ(course.attributesAt(column, 9) & (TileSpike | TileHazard | TileDeath), 0u) << column;
    }
    for (uint32_t c = 0; c < course.grid.width; c++)
        EXPECT_NE(course.attributesAt(c, course.grid.height - 1) & TileSolid, 0u) << c;
}

TEST(StageOneCourse, EveryTalkHasATriggerOnTheMapInOrder) {
    std::istringstream talks(sourceFile("talk.txt")), triggers(sourceFile("talk_triggers.txt"));
    int talkCount = 0, triggerCount = 0, lastColumn = -1;
    for (std::string line; std::getline(talks, line);)
        if (line.rfind("talk ", 0) == 0) talkCount++;
    for (std::string line; std::getline(triggers, line);) {
        std::istringstream words(line);
        std::string kind;
        int column = -1;
        if (!(words >> kind) || kind[0] == '#') continue;
        ASSERT_EQ(kind, "column") << line;
        ASSERT_TRUE(words >> column) << line;
        EXPECT_GT(column, lastColumn) << "the talks run in the order the road reaches the triggers";
        EXPECT_LT(column, 143) << line;
        lastColumn = column;
        triggerCount++;
    }
    EXPECT_EQ(triggerCount, talkCount);
}

} // namespace
