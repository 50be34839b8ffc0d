// The tile map: lookups, the push-out, building from map files and the camera clamp.
#include <gtest/gtest.h>

#include "stage/camera.h"
#include "stage/tile_map_format.h"
#include "tests/stage/map_fixture.h"

using maptest::MapScope;

namespace {

// Checks the tile map and the camera through global state: a map is put up, one function is
// called, and the tile, position or camera it leaves is compared. Most maps come from rows of text
// through a MapScope and stay up while it is in scope; the file tests feed raw bytes to mapBuild
// instead. In a PushCase, px and py are the probe's map pixel, signX and signY the direction
// allowed on each axis (1 for right or down, −1 for left or up), and movedX and movedY the
// expected shift.
struct PushCase {
    const char* what;
    std::vector<std::string> rows;
    int32_t px, py, signX, signY;
    int32_t movedX, movedY; // whole pixels
};

// GoogleTest finds this by argument lookup, so it must stay in PushCase's namespace; failures then
// show the case's text instead of raw bytes.
void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.what;
}

class PushOut : public testing::TestWithParam<PushCase> {};

TEST_P(PushOut, MovesTheProbeOutOfItsTile) {
    const PushCase& c = GetParam();
    MapScope map(c.rows);
    // The object stands 10 pixels up-left of its probe, with a fraction that must survive.
    int32_t x = ((c.px - 10) << 16) | 0x4000, y = ((c.py - 10) << 16) | 0x8000;
    // Positions are 16.16 fixed point. The probe lies at the object plus (10, 10), so the
    // whole-pixel shift is worked out at the probe but applied to the object.
    pushOutOfSolid(&x, &y, 10, 10, c.signX, c.signY);
    EXPECT_EQ(x, ((c.px - 10 + c.movedX) << 16) | 0x4000) << c.what;
    EXPECT_EQ(y, ((c.py - 10 + c.movedY) << 16) | 0x8000) << c.what;
}

// A column of solid tiles blocks every vertical way out of its middle tile; a lone tile has
// every way open.
const std::vector<std::string> column = {".#.", ".#.", ".#."};
const std::vector<std::string> lone = {"...", ".#.", "..."};

// The middle tile covers pixels 64 to 127. From 96 the way right to 128 is 32 pixels, and from 95
// the way left to 63 is 32 too, so each half of the tile has its own near side, and the sign has
// to agree with it. In the blocked case the probe (124, 65) is 2 pixels from the top, but the tile
// above is solid, so it goes 4 right to 128.
INSTANTIATE_TEST_SUITE_P(
    Cases, PushOut,
    testing::Values(
        PushCase{"centre column 32 goes right", column, 64 + 32, 64 + 20, 1, 1, 32, 0},
        PushCase{"column 31 goes left", column, 64 + 31, 64 + 20, -1, 1, -32, 0},
        PushCase{"column 31 may not go right", column, 64 + 31, 64 + 20, 1, 1, 0, 0},
        PushCase{"a tie goes down first", lone, 64 + 32, 64 + 32, 1, 1, 0, 32},
        PushCase{"a tie goes up first", lone, 64 + 31, 64 + 31, -1, -1, 0, -32},
        PushCase{"the shorter way is horizontal", lone, 64 + 2, 64 + 30, -1, -1, -3, 0},
        PushCase{"a forbidden short way falls back to vertical", lone, 64 + 2, 64 + 30, 1, -1, 0, -31},
        PushCase{"a blocked vertical way falls back to horizontal", column, 64 + 60, 64 + 1, 1, -1, 4, 0},
        PushCase{"the top edge goes up one pixel", lone, 64 + 20, 64, 1, -1, 0, -1},
        PushCase{"a probe in an empty tile stays", lone, 10, 10, 1, 1, 0, 0},
        PushCase{"boxed in, nothing moves", {"###", "###", "###"}, 64 + 20, 64 + 20, 1, 1, 0, 0}),
    [](const testing::TestParamInfo<PushCase>& info) { return "case" + std::to_string(info.index); });

TEST(TileMap, LookupsReadZeroOutsideTheMap) {
    MapScope map({"12", "34"});
    EXPECT_EQ(tileAt(0, 0), 1);
    EXPECT_EQ(tileAt(127, 0), 2);
    EXPECT_EQ(tileAt(64, 127), 4);
    EXPECT_EQ(tileAt(-1, 0), 0);
    EXPECT_EQ(tileAt(0, -1), 0);
    EXPECT_EQ(tileAt(128, 0), 0);
    EXPECT_EQ(tileAt(0, 128), 0);
    EXPECT_EQ(tileAt64(127, 127), 4);
    EXPECT_EQ(tileAt64(128, 5), 0);
    // The lowest int32_t must read as outside too, not wrap round to a valid column.
    EXPECT_EQ(tileAt64(INT32_MIN, 5), 0);
    // tileAt follows the tile size of the stage; tileAt64 keeps 64.
    tileWidth = tileHeight = 32;
    // With 32-pixel tiles the two columns end at 64: pixel 33 is in column 1, and pixel 64 is
    // already outside.
    EXPECT_EQ(tileAt(33, 0), 2);
    EXPECT_EQ(tileAt(64, 0), 0);
    EXPECT_EQ(tileAt64(33, 0), 1);
    // The tile size is global and outlives this test, so it goes back to 64.
    tileWidth = tileHeight = 64;
}

TEST(TileMap, TheOutsideActsAsCodeZero) {
    MapScope map({"12"});
    // Code 0 is made solid, so the outside blocks; code 1 is left open, so the probe has somewhere
    // to go.
    tileAttr[0] = TileSolid;
    tileAttr[1] = 0;
    int32_t x = (-5) << 16, y = 0;
    pushOutOfSolid(&x, &y, 0, 10, 1, 1); // probe (−5, 10): 5 to the right into the map, or 11 up
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(TileMap, BuildsFromMapFileBytes) {
    const uint8_t tiles[6] = {1, 2, 3, 0x80, 0xFF, 0x7F};
    std::vector<uint8_t> file = mapFileWrite(3, 2, tiles);
    // Two four-byte sizes, low byte first, then one byte per tile: 8 + 3 × 2 = 14.
    ASSERT_EQ(file.size(), 14u);
    EXPECT_EQ(file[0], 3);
    EXPECT_EQ(file[4], 2);
    file.push_back(9); // bytes after the codes are ignored
    ASSERT_EQ(mapBuild(file.data(), file.size()), 0);
    EXPECT_EQ(mapWidth, 3u);
    EXPECT_EQ(mapHeight, 2u);
    EXPECT_EQ(tileAt64(128, 0), 3);
    // Bytes of 128 or more have no attribute entry and read as the empty code.
    EXPECT_EQ(tileAt64(0, 64), 0);
    EXPECT_EQ(tileAt64(64, 64), 0);
    EXPECT_EQ(tileAt64(128, 64), 0x7F);
    mapRelease();
}

TEST(TileMap, RefusesBytesThatHoldNoMapAndKeepsThePreviousOne) {
    MapScope map({"12"});
    // The refused file is also 2 wide, so the width alone could not show a wrong replacement. Its
    // codes are 5, which would show up at tile (1, 0), where the old map has 2.
    const uint8_t tiles[4] = {5, 5, 5, 5};
    std::vector<uint8_t> file = mapFileWrite(2, 2, tiles);
    std::vector<uint8_t> zeroWide = mapFileWrite(0, 2, tiles);
    std::vector<uint8_t> huge = file;
    huge[3] = 0x7F; // width 0x7F000002 with four codes
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> refused = {
        {"empty", {}},
        {"header cut short", {2, 0, 0, 0, 2, 0}},
        {"one code missing", std::vector<uint8_t>(file.begin(), file.end() - 1)},
        {"zero width", zeroWide},
        {"more codes announced than given", huge},
    };
    for (const auto& [what, bytes] : refused) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(mapBuild(bytes.data(), bytes.size()), 1) << what;
        EXPECT_NE(testing::internal::GetCapturedStderr(), "") << what;
        EXPECT_EQ(mapWidth, 2u) << what;
        EXPECT_EQ(tileAt64(64, 0), 2) << what;
    }
}

struct ClampCase {
    uint32_t width, height;
    int32_t x, y, wantX, wantY;
};

// The upper bound is the map's size less the 640 × 480 view: 20 × 10 tiles give 1280 − 640 = 640
// and 640 − 480 = 160. A negative position becomes 0 and is not then held to the upper bound, so
// on a 5 × 5 map −1 ends at 0 while 0 ends at −320.
TEST(Camera, ClampsToTheMapAndOnSmallMapsToTheNegativeBound) {
    const ClampCase cases[] = {
        {20, 10, -5, -1, 0, 0},
        {20, 10, 700, 200, 640, 160},
        {20, 10, 640, 160, 640, 160},
        {20, 10, 300, 100, 300, 100},
        // 5 × 5 tiles is 320 × 320 pixels: the bounds are −320 and −160.
        {5, 5, 0, 0, -320, -160},
        {5, 5, 10, 7, -320, -160},
        {5, 5, -1, -1, 0, 0},
        {5, 5, -320, -160, 0, 0},
        {10, 8, 3, 3, 0, 3},
    };
    for (const ClampCase& c : cases) {
        MapScope map(std::vector<std::string>(c.height, std::string(c.width, '.')));
        cameraX = c.x;
        cameraY = c.y;
        cameraClamp();
        EXPECT_EQ(cameraX, c.wantX) << c.width << "x" << c.height << " from " << c.x;
        EXPECT_EQ(cameraY, c.wantY) << c.width << "x" << c.height << " from " << c.y;
    }
}

} // namespace
