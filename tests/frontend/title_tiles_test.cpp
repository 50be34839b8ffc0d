// The title's floating tiles: motion, steering, bounces, collisions and settling.
#include "frontend/title_tiles.h"
#include "graphics/effects.h"
#include "shell/game_random.h"
#include "shell/input.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// One collision of tile 41 ("A", first in the list) with tile 40 ("B"), every other tile parked
// out of reach: where A ends and the speeds both end with. Positions in pixels, speeds in pixels
// per frame.
struct CollisionCase {
    // Printed with each failed check, because the cases of a table run in one loop and the line
    // number alone would not tell them apart.
    const char* what;
    int32_t ax, ay, avx, avy; // A before
    int32_t bx, by, bvx, bvy; // B before
    int32_t endX, endY, endVx, endVy, endBvx, endBvy;
};

// The tile list, the effect list, the held keys and the random generator are globals, so SetUp
// seeds the generator before it creates the tiles and TearDown empties both lists and releases the
// keys. Tests that need exact positions overwrite the random ones with place or parkAll.
class TitleTiles : public ::testing::Test {
  protected:
    void SetUp() override {
        gameRandomSeed(12345);
        titleTilesCreate();
        padHeld = 0;
    }
    void TearDown() override {
        titleTilesFree();
        effectsClear();
        padHeld = 0;
    }
    // Walks the list, because its order is by creation and not by index. The result is null for an
    // index that is not in the list, and the other helpers use it unchecked, so they need the full
    // set of tiles.
    static TitleTile* tile(int index) {
        for (ObjectNode* n = titleTiles.first(); n != nullptr; n = n->next)
            if (listPayload<TitleTile>(n)->index == index) return listPayload<TitleTile>(n);
        return nullptr;
    }
    // The position is in whole pixels but the speed is the raw 16.16 value: a caller writes 2 <<
    // 16 for two pixels a frame and 1 for the smallest speed there is. The lock is cleared too, so
    // a test that wants a locked tile sets the flag after placing it.
    static void place(TitleTile* t, int32_t x, int32_t y, int32_t vx = 0, int32_t vy = 0) {
        t->x = x << 16;
        t->y = y << 16;
        t->vx = vx;
        t->vy = vy;
        t->locked = 0;
    }
    // Parks every tile far from home, at rest, out of each other's way.
    static void parkAll() {
        // Rows of ten, 34 pixels apart both ways. Tiles touch at up to 31 pixels, so parked
        // neighbours leave each other alone and a collision comes only from the tiles a test moves
        // afterwards.
        for (int t = 0; t < titleTileCount; t++)
            place(tile(t), 250 + 34 * (t % 10), 250 + 34 * (t / 10) % 220);
    }
    // Adds up the flags themselves, which gives a count as long as locked is 0 or 1.
    static int lockedCount() {
        int locked = 0;
        for (ObjectNode* n = titleTiles.first(); n != nullptr; n = n->next)
            locked += listPayload<TitleTile>(n)->locked;
        return locked;
    }
    // Each case parks all tiles again, since the case before has changed 40 and 41. Tile 41 comes
    // before 40 in the list and so takes the part of A. Only titleTilesCollide runs, without a
    // move, so the end values hold no friction and no travel: A lands exactly 32 pixels from B on
    // the resolving axis, the first distance at which the two no longer touch.
    static void checkCollisions(const std::vector<CollisionCase>& cases) {
        for (const CollisionCase& c : cases) {
            parkAll();
            TitleTile *a = tile(41), *b = tile(40);
            *a = TitleTile{c.ax << 16, c.ay << 16, c.avx << 16, c.avy << 16, 41, 0};
            *b = TitleTile{c.bx << 16, c.by << 16, c.bvx << 16, c.bvy << 16, 40, 0};
            titleTilesCollide();
            EXPECT_EQ(a->x, c.endX << 16) << c.what;
            EXPECT_EQ(a->y, c.endY << 16) << c.what;
            EXPECT_EQ(a->vx, c.endVx << 16) << c.what;
            EXPECT_EQ(a->vy, c.endVy << 16) << c.what;
            EXPECT_EQ(b->x, c.bx << 16) << c.what; // B is never moved
            EXPECT_EQ(b->y, c.by << 16) << c.what;
            EXPECT_EQ(b->vx, c.endBvx << 16) << c.what;
            EXPECT_EQ(b->vy, c.endBvy << 16) << c.what;
        }
    }
};

TEST_F(TitleTiles, CreationFollowsTheRandomDrawsInOrder) {
    gameRandomSeed(777);
    titleTilesCreate();
    // The same seed again replays the draws the creation has just used, so the loop below must
    // draw in the same order: x, y, then the two speeds, tile by tile. One draw more or less in
    // titleTilesCreate shifts all later values.
    gameRandomSeed(777);
    for (int t = 0; t < titleTileCount; t++) {
        int32_t x = gameRandomNext() & 511, y = gameRandomNext() & 255;
        int rx = gameRandomNext(), ry = gameRandomNext();
        const TitleTile* made = tile(t);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->x, x << 16);
        EXPECT_EQ(made->y, y << 16);
        // Maps a draw to a speed from −3 pixels a frame upwards: 0 gives −196608, 16384 gives 0.
        // The cast cuts towards zero, so the expression has to keep this form to match to the last
        // bit.
        EXPECT_EQ(made->vx, (int32_t)(((double)rx / 32768.0 * 6.0 - 3.0) * 65536.0));
        EXPECT_EQ(made->vy, (int32_t)(((double)ry / 32768.0 * 6.0 - 3.0) * 65536.0));
        EXPECT_EQ(made->locked, 0);
    }
    EXPECT_EQ(listPayload<TitleTile>(titleTiles.first())->index, 41); // newest first
}

TEST_F(TitleTiles, TilesAtRestNearHomeSettleButFortyAndFortyOneNever) {
    // Every tile of the picture 21 pixels off its home on both axes, at rest: all of them settle.
    for (int t = 0; t < 40; t++) {
        int32_t hx, hy;
        titleTileHome(t, &hx, &hy);
        place(tile(t), hx + 21, hy - 21);
    }
    place(tile(40), 300, 400);
    place(tile(41), 16, 16); // even on the first home of the grid
    titleTilesSettle();
    EXPECT_EQ(lockedCount(), 40);
    EXPECT_EQ(tile(40)->locked, 0);
    EXPECT_EQ(tile(41)->locked, 0);
    // Settling also snaps the tile onto its home: tile 7 was put at (101, 43) and ends at (80,
    // 64).
    EXPECT_EQ(tile(7)->x, (16 + 64) << 16);
    EXPECT_EQ(tile(7)->y, (16 + 48) << 16);
    int32_t hx, hy;
    titleTileHome(40, &hx, &hy);
    EXPECT_EQ(hx, -100);
    place(tile(40), 0, 0); // as close to (−100, −100) as a tile can come
    for (int frame = 0; frame < 100; frame++) {
        titleTilesMove();
        titleTilesSettle();
    }
    EXPECT_EQ(tile(40)->locked, 0);
}

// The home of tile 12 is (80, 112). An offset of 21 pixels still settles, even on both axes at
// once, while 22 on one axis does not. Rest means a speed of exactly zero: a raw 1, a 65536th of a
// pixel a frame, is enough to keep the tile loose.
TEST_F(TitleTiles, SettlingNeedsRestAndStrictNearness) {
    struct Case {
        int32_t dx, dy, vx, vy;
        uint8_t locks;
    } cases[] = {{0, 0, 0, 0, 1},   {21, 21, 0, 0, 1}, {-21, 0, 0, 0, 1}, {22, 0, 0, 0, 0},
                 {0, -22, 0, 0, 0}, {0, 0, 1, 0, 0},   {0, 0, 0, -1, 0}};
    for (const Case& c : cases) {
        parkAll();
        place(tile(12), 16 + 64 + c.dx, 16 + 96 + c.dy, c.vx, c.vy);
        titleTilesSettle();
        EXPECT_EQ(tile(12)->locked, c.locks) << c.dx << ", " << c.dy << ", speed " << c.vx << ", " << c.vy;
    }
}

// A move takes 655 off the size of the speed and stops the tile if less than 6553 is left. So 7208
// becomes 6553 and goes on, while 7207 would become 6552 and is set to 0. Negative speeds mirror
// this.
TEST_F(TitleTiles, FrictionStopsSlowTiles) {
    struct Case {
        int32_t v, after;
    } cases[] = {{7208, 6553}, {6553 + 654, 0}, {-7208, -6553}, {-7207, 0}, {65536, 64881}, {0, 0}};
    for (const Case& c : cases) {
        parkAll();
        place(tile(3), 300, 200, c.v, c.v);
        titleTilesMove();
        EXPECT_EQ(tile(3)->vx, c.after) << c.v;
        EXPECT_EQ(tile(3)->vy, c.after) << c.v;
        // The tile travels by the speed left after friction, not by the one it came in with.
        EXPECT_EQ(tile(3)->x, (300 << 16) + c.after);
    }
}

TEST_F(TitleTiles, OnlyTileFortyOneIsSteeredByTheArrowsHeld) {
    parkAll();
    padHeld = PAD_UP | PAD_LEFT;
    titleTilesMove();
    // A held arrow adds 13107, about a fifth of a pixel a frame, before friction takes its 655 in
    // the same move.
    EXPECT_EQ(tile(41)->vx, -13107 + 655);
    EXPECT_EQ(tile(41)->vy, -13107 + 655);
    EXPECT_EQ(tile(40)->vx, 0);
    padHeld = PAD_DOWN | PAD_RIGHT;
    titleTilesMove();
    titleTilesMove();
    // The first push cancels to 655, which friction stops; the second starts afresh.
    EXPECT_EQ(tile(41)->vx, 13107 - 655);
    EXPECT_EQ(tile(41)->vy, 13107 - 655);
}

TEST_F(TitleTiles, EdgesReflectTheTiles) {
    parkAll();
    place(tile(5), 1, 1, -2 << 16, -2 << 16);
    place(tile(6), 607, 447, 3 << 16, 3 << 16);
    titleTilesMove();
    EXPECT_EQ(tile(5)->x, 0);
    EXPECT_EQ(tile(5)->y, 0);
    EXPECT_GT(tile(5)->vx, 0);
    EXPECT_GT(tile(5)->vy, 0);
    EXPECT_EQ(tile(6)->x, 609 << 16);
    EXPECT_EQ(tile(6)->y, 449 << 16);
    EXPECT_LT(tile(6)->vx, 0);
    EXPECT_LT(tile(6)->vy, 0);
}

TEST_F(TitleTiles, ACollisionPushesTheMoverBackAndTradesSpeeds) {
    parkAll();
    // Tile 41 leads the list, so it is the first "A": moving right into tile 40.
    place(tile(41), 100, 100, 2 << 16, 0);
    place(tile(40), 120, 100, -1 << 16, 0);
    titleTilesCollide();
    // 120 − 32: the mover is set one tile width to the left of the tile it hit.
    EXPECT_EQ(tile(41)->x, 88 << 16);
    EXPECT_EQ(tile(41)->vx, -2 << 16);
    EXPECT_EQ(tile(40)->x, 120 << 16); // the other tile never moves
    EXPECT_EQ(tile(40)->vx, 2 << 16);
    // Moving mostly down onto a tile below: resolved vertically.
    parkAll();
    place(tile(41), 300, 100, 1 << 16, 3 << 16);
    place(tile(40), 305, 120, 0, 0);
    titleTilesCollide();
    EXPECT_EQ(tile(41)->y, 88 << 16);
    EXPECT_EQ(tile(41)->vy, -3 << 16);
    EXPECT_EQ(tile(40)->vy, 3 << 16);
    EXPECT_EQ(tile(41)->vx, 1 << 16);
}

// Each row gives A before, B before, then A's end position, A's end speed and B's end speed. The
// limits are tried from both sides: 31 touches and 32 does not on the resolving axis, 29 touches
// and 30 does not on the other. At equal x, A counts as being on the right, so it goes to 100 + 32
// = 132.
TEST_F(TitleTiles, TilesTouchWithinTheirInsetBoxesAndOneTileApart) {
    // The boxes overlap up to 29 pixels apart on the other axis; the resolving axis reaches 31.
    checkCollisions({
        {"31 right, 29 down: pushed back left", 100, 100, 2, 0, 131, 129, 0, 0, 99, 100, -2, 0, 2, 0},
        {"32 right: apart", 100, 100, 2, 0, 132, 129, 0, 0, 100, 100, 2, 0, 0, 0},
        {"31 left: pushed back right", 100, 100, 2, 0, 69, 100, 1, 0, 101, 100, 1, 0, -1, 0},
        {"32 left: apart", 100, 100, 2, 0, 68, 100, 1, 0, 100, 100, 2, 0, 1, 0},
        {"level, 10 down: pushed right", 100, 100, 2, 0, 100, 110, 1, 0, 132, 100, 1, 0, -1, 0},
        {"29 across, 30 down: resolved vertically", 100, 100, 2, 0, 129, 130, 0, 0, 100, 98, 2, 0, 0, 0},
        {"30 across, 30 down: apart", 100, 100, 2, 0, 130, 130, 0, 0, 100, 100, 2, 0, 0, 0},
        {"30 across, 29 down: resolved horizontally", 100, 100, 2, 0, 130, 129, 0, 0, 98, 100, -2, 0, 2, 0},
        {"29 back, 30 down: resolved vertically", 100, 100, 2, 0, 71, 130, 0, 0, 100, 98, 2, 0, 0, 0},
        {"30 back, 30 down: apart", 100, 100, 2, 0, 70, 130, 0, 0, 100, 100, 2, 0, 0, 0},
        {"30 across, 29 up: resolved horizontally", 100, 100, 2, 0, 130, 71, 0, 0, 98, 100, -2, 0, 2, 0},
        {"30 across, 30 up: apart", 100, 100, 2, 0, 130, 70, 0, 0, 100, 100, 2, 0, 0, 0},
    });
}

// The vertical axis goes first only if A's vertical speed is the larger in size; a tie goes to the
// horizontal. If the boxes do not meet on the first axis the other is tried: in the last case A
// moves straight down, but 31 across is too far for a vertical hit, so it is pushed sideways to
// 99.
TEST_F(TitleTiles, TheMainDirectionOfTravelChoosesTheAxis) {
    // B overlaps A on both axes (10 across, 20 down) unless said otherwise.
    checkCollisions({
        {"equal speeds: horizontally", 100, 100, 2, 2, 110, 120, 0, 0, 78, 100, -2, 2, 2, 0},
        {"equal sizes, opposite signs: horizontally", 100, 100, -2, 2, 110, 120, 0, 0, 78, 100, 0, 2, 0, 0},
        {"faster down: vertically", 100, 100, 2, 3, 110, 120, 0, 0, 100, 88, 2, -3, 0, 3},
        {"faster up: vertically", 100, 100, 2, -3, 110, 120, 0, 0, 100, 88, 2, 0, 0, 0},
        {"down, boxes only level: horizontally", 100, 100, 0, 2, 131, 129, 0, 0, 99, 100, 0, 2, 0, 0},
    });
}

// The speeds are compared with their signs. If A is on the left and its speed is greater than B's,
// A turns round and B gets A's old speed: 2 and −1 become −2 and 2. Otherwise, equal speeds
// included, A takes B's speed and B turns round: 1 and 3 become 3 and −3. From the right the
// comparison is reversed, and the vertical axis works alike.
TEST_F(TitleTiles, TheCollisionTradesSpeedsByWhichSideAndWhichIsFaster) {
    checkCollisions({
        {"from the right, slower", 100, 100, -2, 0, 80, 100, 1, 0, 112, 100, 2, 0, -2, 0},
        {"from the right, faster", 100, 100, -1, 0, 80, 100, -3, 0, 112, 100, -3, 0, 3, 0},
        {"from the left, faster", 100, 100, 2, 0, 120, 100, -1, 0, 88, 100, -2, 0, 2, 0},
        {"from the left, slower", 100, 100, 1, 0, 120, 100, 3, 0, 88, 100, 3, 0, -3, 0},
        {"from the left, as fast", 100, 100, 2, 0, 120, 100, 2, 0, 88, 100, 2, 0, -2, 0},
        {"from the right, as fast", 100, 100, -2, 0, 80, 100, -2, 0, 112, 100, -2, 0, 2, 0},
        {"from below, slower", 100, 100, 0, -2, 100, 80, 0, 1, 100, 112, 0, 2, 0, -2},
        {"from above, slower", 100, 100, 0, 1, 100, 120, 0, 3, 100, 88, 0, 3, 0, -3},
    });
}

TEST_F(TitleTiles, LockedTilesNoLongerCollide) {
    parkAll();
    place(tile(41), 100, 100, 2 << 16, 0);
    place(tile(9), 120, 100, 0, 0);
    // At 20 pixels apart an unlocked tile 9 would push tile 41 back to 88, so the lock alone
    // explains the unchanged position.
    tile(9)->locked = 1;
    titleTilesCollide();
    EXPECT_EQ(tile(41)->x, 100 << 16);
    EXPECT_EQ(tile(41)->vx, 2 << 16);
}

TEST_F(TitleTiles, AScatterUnlocksEveryTileWithABurstEach) {
    for (int t = 0; t < 40; t++) {
        int32_t hx, hy;
        titleTileHome(t, &hx, &hy);
        place(tile(t), hx, hy);
    }
    titleTilesSettle();
    ASSERT_EQ(lockedCount(), 40);
    // Empties the list so that the count below covers the scatter alone.
    effectsClear();
    titleTilesScatter();
    EXPECT_EQ(lockedCount(), 0);
    int bursts = 0;
    for (ObjectNode* n = effectList.first(); n != nullptr; n = n->next, bursts++) {
        const EffectParticle* p = listPayload<EffectParticle>(n);
        EXPECT_EQ(p->kind, EffectSprite);
        EXPECT_LT(p->param, 8);
        EXPECT_EQ(p->life, 120); // the burst style: full weight, fading out
    }
    // Tiles 40 and 41 were not locked, yet they get a burst as well: 42 bursts for 40 unlocked
    // tiles.
    EXPECT_EQ(bursts, titleTileCount);
    for (ObjectNode* n = titleTiles.first(); n != nullptr; n = n->next) {
        const TitleTile* t = listPayload<TitleTile>(n);
        // The same upper limits as the masks used at creation, 511 and 255.
        EXPECT_LE(t->x >> 16, 511);
        EXPECT_LE(t->y >> 16, 255);
    }
}

} // namespace
