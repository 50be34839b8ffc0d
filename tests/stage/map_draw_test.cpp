// Drawing the map and copying tile pictures inside the sheet.
#include <gtest/gtest.h>

#include "graphics/clip.h"
#include "graphics/surface.h"
#include "tests/stage/map_fixture.h"

using maptest::MapScope;

namespace {

// A 1024×128 sheet whose cell of code c is filled with the colour 0x100 + c, except one
// transparent pixel at (10, 10) of every cell.
struct SheetScope {
    Surface* screen = nullptr;
    explicit SheetScope(int rows = 2) {
        surfaceCreate(&tileSheet, 1024, 64 * rows);
        for (int y = 0; y < tileSheet->height; y++)
            for (int x = 0; x < 1024; x++) {
                int code = (y / 64) * 16 + x / 64;
                bool hole = x % 64 == 10 && y % 64 == 10;
                tileSheet->pixels[(size_t)y * tileSheet->pitch + x] = hole ? 0 : (uint16_t)(0x100 + code);
            }
        surfaceCreate(&screen, 640, 480);
        fill(0x1234);
    }
    ~SheetScope() {
        surfaceRelease(&tileSheet);
        surfaceRelease(&screen);
    }
    void fill(uint16_t colour) {
        for (int i = 0; i < screen->pitch * screen->height; i++)
            screen->pixels[i] = colour;
    }
    uint16_t at(int x, int y) const { return screen->pixels[(size_t)y * screen->pitch + x]; }
    void draw() { mapDraw(screen->pixels, screen->pitch); }
};

TEST(MapDraw, DrawsTheTilesUnderTheCameraKeyedOnZero) {
    MapScope map({"1234567890abcdef", "fedcba0987654321"});
    SheetScope sheet;
    cameraX = 70;
    cameraY = 3;
    sheet.draw();
    // Screen (0, 0) is map (70, 3): column 1, code 2. Screen (58, 0) is map (128, 3): code 3. (The
    // keyed copy moves four pixels at a time, so a tile cut by the screen edge may lose up to three
    // columns beside its cut: there the status frame covers the screen.)
    EXPECT_EQ(sheet.at(0, 0), 0x102);
    EXPECT_EQ(sheet.at(55, 0), 0x102);
    EXPECT_EQ(sheet.at(58, 0), 0x103);
    // Map row 1 starts at screen y 61; map (70, 64) is column 1 of row 1: code 14.
    EXPECT_EQ(sheet.at(0, 61), 0x10E);
    // Code 0 (column 9 of row 0, screen x 506 … 569) is not drawn, nor is a cell's key pixel.
    EXPECT_EQ(sheet.at(520, 20), 0x1234);
    EXPECT_EQ(sheet.at(10 - 6, 10 - 3 + 64), 0x1234);
    // The map repeats below its last row: screen y 189 is map row 3, which shows row 1.
    EXPECT_EQ(sheet.at(0, 189), 0x10E);
}

TEST(MapDraw, RepeatsTheMapLeftOfAndAboveASmallMap) {
    MapScope map({"12", "34"});
    SheetScope sheet;
    cameraX = -64 * 3 - 10; // three and a bit columns left of the map, as a clamp leaves it
    cameraY = -64 - 5;
    sheet.draw();
    // Screen (0, 0) is map (−202, −69): column −4 ≡ 0, row −2 ≡ 0.
    EXPECT_EQ(sheet.at(0, 0), 0x101);
    // Screen (10, 5) is map (−192, −64): column −3 ≡ 1, row −1 ≡ 1.
    EXPECT_EQ(sheet.at(10, 5), 0x104);
    EXPECT_EQ(sheet.at(635, 470), sheet.at(635 - 128, 470 - 128));
}

TEST(MapDraw, SkipsCodesOutsideTheSheetAndDrawsNothingWithoutOne) {
    MapScope map({"1#", "23"});
    tileAttr[1] = 0;
    std::vector<uint8_t> codes = {1, 0x7F, 2, 3}; // 0x7F lies in row 7, below a two-row sheet
    mapBuildTiles(2, 2, codes.data());
    SheetScope sheet;
    sheet.draw();
    EXPECT_EQ(sheet.at(0, 0), 0x101);
    EXPECT_EQ(sheet.at(70, 0), 0x1234);
    surfaceRelease(&tileSheet);
    sheet.fill(0x1234);
    sheet.draw();
    EXPECT_EQ(sheet.at(0, 0), 0x1234);
}

TEST(CopyTile, CopiesOneCellOverAnotherInsideTheSheet) {
    SheetScope sheet(8);
    setClipRect(1024, 512);
    copyTile(3, 0x71); // a destination below 480: the caller has widened the clip rectangle
    setClipRect(640, 480);
    auto cell = [](int code, int x, int y) {
        return tileSheet->pixels[(size_t)((code >> 4) * 64 + y) * tileSheet->pitch + (code & 15) * 64 + x];
    };
    EXPECT_EQ(cell(0x71, 0, 0), 0x103);
    EXPECT_EQ(cell(0x71, 63, 63), 0x103);
    EXPECT_EQ(cell(0x71, 10, 10), 0); // an opaque copy: the key pixel comes along
    EXPECT_EQ(cell(0x72, 0, 0), 0x172);
    EXPECT_EQ(cell(3, 0, 0), 0x103);
    // Cells outside the sheet are left alone rather than written past its end.
    surfaceRelease(&tileSheet);
    surfaceCreate(&tileSheet, 1024, 64);
    tileSheet->pixels[0] = 7;
    copyTile(0, 0x20);
    copyTile(0x20, 0);
    EXPECT_EQ(tileSheet->pixels[0], 7);
}

} // namespace
