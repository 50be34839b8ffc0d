// Where items and gimmicks land on the screen: dropped items centred 16×16 cells of their kind,
// rare items centred 32×32 cells, gimmicks 128×64 pictures of their row at their corner, and an
// off gimmick not at all.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/clip.h"
#include "graphics/surface.h"
#include "items_fixture.h"

namespace {

using namespace itemtest;

// A sheet whose cell (column c, row r) of w×h pixels is filled with the colour 1 + c + 16r.
Surface* cellSheet(int width, int height, int w, int h) {
    Surface* s = nullptr;
    surfaceCreate(&s, width, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            s->pixels[y * s->pitch + x] = (uint16_t)(1 + x / w + 16 * (y / h));
    return s;
}

struct Screen {
    std::vector<uint16_t> pixels = std::vector<uint16_t>(640 * 480, 0);
    uint16_t at(int x, int y) const { return pixels[y * 640 + x]; }
};

TEST(ItemDrawing, ItemsAndGimmicksLandWhereTheyStand) {
    ItemStage stage;
    setClipRect(640, 480);
    itemImage = cellSheet(128, 16, 16, 16);
    itemRareImage = cellSheet(256, 32, 32, 32);
    gimmickImage = cellSheet(128, 128, 128, 64);
    addItem(viewX + 100, viewY + 50, 3);
    listPushFront(&rareItems, RareItem{(viewX + 300) * px, (viewY + 200) * px, 0, 5, nullptr});
    listPushFront(&gimmicks, Gimmick{(viewX + 10) * px, (viewY + 300) * px, 0, 0, 0, 1, 0, 0, 0, nullptr});
    listPushFront(&gimmicks, Gimmick{(viewX + 400) * px, (viewY + 300) * px, 0, 0, 1, 0, 0, 0, 0, nullptr});
    Screen screen;
    gimmickDraw(screen.pixels.data(), 640);
    itemsDraw(screen.pixels.data(), 640);
    rareItemsDraw(screen.pixels.data(), 640);
    // The dropped item: a 16×16 cell centred on its position.
    EXPECT_EQ(screen.at(92, 42), 4);
    EXPECT_EQ(screen.at(107, 57), 4);
    EXPECT_EQ(screen.at(91, 50), 0);
    EXPECT_EQ(screen.at(108, 50), 0);
    // The rare item: a 32×32 cell centred on its position.
    EXPECT_EQ(screen.at(284, 184), 6);
    EXPECT_EQ(screen.at(315, 215), 6);
    EXPECT_EQ(screen.at(316, 200), 0);
    // The gimmick: row 1 of the sheet with its corner at its position; the off one is not drawn.
    EXPECT_EQ(screen.at(10, 300), 17);
    EXPECT_EQ(screen.at(137, 363), 17);
    EXPECT_EQ(screen.at(138, 300), 0);
    EXPECT_EQ(screen.at(400, 300), 0);
    itemsRelease();
    gimmickRelease();
}

} // namespace
