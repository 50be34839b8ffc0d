// The loading screen: bouncers from GameRandom and their edges, the snake's walk and steering,
// the background copy and the drawing.
#include "graphics/loading_screen.h"

#include "presentation_fixture.h"

#include <algorithm>
#include <vector>

namespace {

using namespace presentation_fixture;

class LoadingScreen : public PresentationTest {};

std::vector<LoadBouncer> bouncers() {
    std::vector<LoadBouncer> out;
    for (ObjectNode* n = loadBouncerList.first(); n != nullptr; n = n->next)
        out.push_back(*listPayload<LoadBouncer>(n));
    return out;
}

LoadSnakeSegment* head() {
    LoadSnakeSegment* last = nullptr;
    for (ObjectNode* n = loadSnakeList.first(); n != nullptr; n = n->next)
        last = listPayload<LoadSnakeSegment>(n);
    return last;
}

TEST_F(LoadingScreen, BouncersComeFromSixDrawsEach) {
    gameRandomSeed(2024);
    ReferenceRandom ref(2024);
    loadingScreenStart(LoadingBouncers, 0);
    std::vector<LoadBouncer> expected;
    for (int i = 0; i < 12; i++) {
        int r[6];
        for (int& v : r)
            v = ref.next();
        expected.push_back({r[0] & 511, r[1] & 255, 3 + r[2] % 5 - r[3] % 5, r[4] % 5 - r[5] % 5 - 3, i, 0});
    }
    std::vector<LoadBouncer> got = bouncers();
    ASSERT_EQ(got.size(), 12u);
    for (int i = 0; i < 12; i++) {
        const LoadBouncer& e = expected[11 - i]; // newest first
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].x, e.x);
        EXPECT_EQ(got[i].y, e.y);
        EXPECT_EQ(got[i].vx, e.vx);
        EXPECT_EQ(got[i].vy, e.vy);
        EXPECT_EQ(got[i].icon, e.icon);
        EXPECT_EQ(got[i].age, 0);
    }
    EXPECT_EQ(gameRandomNext(), ref.next());
    EXPECT_EQ(loadSnakeList.first(), nullptr);
}

// Only the first edge crossed turns the icon, in the order left, top, right, bottom; from age
// 200 on nothing turns it, and at 300 it is gone.
TEST_F(LoadingScreen, BouncersTurnAtTheFirstEdgeCrossed) {
    struct {
        LoadBouncer start, after;
    } cases[] = {
        {{-5, -5, -3, -3, 0, 0}, {0, -8, 3, -3, 0, 1}},     {{610, 450, 3, 3, 0, 0}, {608, 453, -3, 3, 0, 1}},
        {{10, -2, 0, -1, 0, 0}, {10, 0, 0, 1, 0, 1}},       {{100, 460, 0, 2, 0, 0}, {100, 448, 0, -2, 0, 1}},
        {{610, 460, 0, 0, 0, 0}, {608, 460, 0, 0, 0, 1}},   {{-5, 10, -3, 0, 0, 198}, {0, 10, 3, 0, 0, 199}},
        {{-5, 10, -3, 0, 0, 199}, {-8, 10, -3, 0, 0, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.x * 1000 + c.start.age);
        listFreeAll(&loadBouncerList);
        listPushFront(&loadBouncerList, c.start);
        loadingScreenUpdate();
        LoadBouncer b = bouncers().at(0);
        EXPECT_EQ(b.x, c.after.x);
        EXPECT_EQ(b.y, c.after.y);
        EXPECT_EQ(b.vx, c.after.vx);
        EXPECT_EQ(b.vy, c.after.vy);
        EXPECT_EQ(b.age, c.after.age);
    }
    listFreeAll(&loadBouncerList);
    listPushFront(&loadBouncerList, LoadBouncer{0, 0, 1, 1, 0, 298});
    loadingScreenUpdate();
    EXPECT_EQ(bouncers().size(), 1u);
    loadingScreenUpdate();
    EXPECT_TRUE(bouncers().empty());
}

TEST_F(LoadingScreen, SnakeStartsInARowAndFollowsItsHead) {
    loadingScreenStart(LoadingSnake, 0);
    std::vector<LoadSnakeSegment> segments;
    for (ObjectNode* n = loadSnakeList.first(); n != nullptr; n = n->next)
        segments.push_back(*listPayload<LoadSnakeSegment>(n));
    ASSERT_EQ(segments.size(), 9u);
    for (int k = 0; k < 9; k++) {
        int i = 8 - k; // the tail first
        EXPECT_EQ(segments[k].segment, i);
        EXPECT_EQ(segments[k].x, (256 + 32 * i) << 16);
        EXPECT_EQ(segments[k].y, 256 << 16);
        EXPECT_EQ(segments[k].direction, PAD_LEFT);
        EXPECT_EQ(segments[k].leader == nullptr, i == 0);
        if (i > 0) {
            EXPECT_EQ(segments[k].leader->segment, i - 1);
        }
    }
    loadingScreenUpdate(); // frame 0 steps
    EXPECT_EQ(head()->x, 224 << 16);
    for (ObjectNode* n = loadSnakeList.first(); n != nullptr; n = n->next) {
        LoadSnakeSegment* s = listPayload<LoadSnakeSegment>(n);
        if (s->leader != nullptr) {
            EXPECT_EQ(s->x, (256 + 32 * (s->segment - 1)) << 16);
        }
    }
    for (int f = 1; f < 16; f++)
        loadingScreenUpdate();
    EXPECT_EQ(head()->x, 224 << 16); // still until the 16th frame
    loadingScreenUpdate();
    EXPECT_EQ(head()->x, 192 << 16);
}

// Left alone the head turns round once it has left the screen (32 pixels out at most).
TEST_F(LoadingScreen, SnakeTurnsAtTheEdgesByItself) {
    loadingScreenStart(LoadingSnake, 0);
    int minX = 1 << 30, maxX = -(1 << 30), turns = 0;
    PadBits direction = PAD_LEFT;
    for (int f = 0; f < 16 * 200; f++) {
        loadingScreenUpdate();
        minX = std::min(minX, head()->x >> 16);
        maxX = std::max(maxX, head()->x >> 16);
        ASSERT_EQ(head()->y, 256 << 16);
        if (head()->direction != direction) turns++, direction = head()->direction;
    }
    EXPECT_EQ(minX, -32);
    EXPECT_EQ(maxX, 672);
    EXPECT_GE(turns, 4);
}

// A held arrow sets the direction again every frame, so the head can be steered off the screen;
// the first arrow in the order up, down, left, right wins.
TEST_F(LoadingScreen, SnakeCanBeSteeredOffTheScreen) {
    loadingScreenStart(LoadingSnake, 0);
    padHeld = PAD_LEFT | PAD_Z;
    for (int f = 0; f < 16 * 20; f++)
        loadingScreenUpdate();
    EXPECT_EQ(head()->x, (256 - 20 * 32) << 16);
    EXPECT_EQ(head()->direction, PAD_LEFT);

    padHeld = PAD_UP | PAD_RIGHT;
    for (int f = 0; f < 16 * 12; f++)
        loadingScreenUpdate();
    EXPECT_EQ(head()->y, (256 - 12 * 32) << 16);
    EXPECT_EQ(head()->x, (256 - 20 * 32) << 16);

    padHeld = 0; // let go: one more step up, off the top, turns it round
    for (int f = 0; f < 16; f++)
        loadingScreenUpdate();
    EXPECT_EQ(head()->direction, PAD_DOWN);
    EXPECT_EQ(head()->y, (256 - 13 * 32) << 16);
    for (int f = 0; f < 16; f++)
        loadingScreenUpdate();
    EXPECT_EQ(head()->y, (256 - 12 * 32) << 16);
}

TEST_F(LoadingScreen, StartCopiesTheBackgroundAndOtherKindsShowItAlone) {
    loadingScreenStart(LoadingBouncers, 0);
    loadingScreenStart(3, 1);
    EXPECT_EQ(loadBouncerList.first(), nullptr);
    EXPECT_EQ(loadSnakeList.first(), nullptr);
    EXPECT_EQ(pixel(loadBackground, 100, 37), waitColour(100, 37));
    fill(backBuffer, [](int x, int y) { return (uint16_t)(x + y + 1); });
    loadingScreenStart(3, 0);
    EXPECT_EQ(pixel(loadBackground, 639, 479), 639 + 479 + 1);
    fillSolid(backBuffer, 0);
    loadingScreenDraw(backBuffer->pixels, backBuffer->pitch);
    EXPECT_EQ(pixel(backBuffer, 10, 20), 31);
}

TEST_F(LoadingScreen, DrawShowsIconsOverTheBackground) {
    loadingScreenStart(LoadingBouncers, 1);
    loadingScreenDraw(backBuffer->pixels, backBuffer->pitch);
    for (const LoadBouncer& b : bouncers()) {
        SCOPED_TRACE(b.icon);
        // A later icon may lie on top; the newest is drawn first, so the oldest shows.
        bool covered = false;
        for (const LoadBouncer& o : bouncers())
            if (o.icon < b.icon && std::abs(o.x - b.x) < 32 && std::abs(o.y - b.y) < 32) covered = true;
        if (!covered) {
            EXPECT_EQ(pixel(backBuffer, b.x + 16, b.y + 16), iconColour(b.icon));
        }
    }
}

// The head's cell and the body's strip alternate every four frames; a follower shows its strip
// 12 pixels below its centre and its letter over it.
TEST_F(LoadingScreen, DrawShowsTheSnake) {
    loadingScreenStart(LoadingSnake, 1);
    loadingScreenDraw(backBuffer->pixels, backBuffer->pitch);
    EXPECT_EQ(pixel(backBuffer, 256, 256), headColour[0]);
    EXPECT_EQ(pixel(backBuffer, 240, 240), headColour[0]);
    EXPECT_EQ(pixel(backBuffer, 280, 250), letterColour(1));
    EXPECT_EQ(pixel(backBuffer, 300, 266), stripColour[0]);
    EXPECT_EQ(pixel(backBuffer, 300, 263), waitColour(300, 263));
    EXPECT_EQ(pixel(backBuffer, 10, 10), waitColour(10, 10));
    for (int f = 0; f < 4; f++)
        loadingScreenUpdate();
    loadingScreenDraw(backBuffer->pixels, backBuffer->pitch);
    EXPECT_EQ(pixel(backBuffer, 224, 256), headColour[1]);
    EXPECT_EQ(pixel(backBuffer, 268, 266), stripColour[1]); // segment 1 now at x 256
}

} // namespace
