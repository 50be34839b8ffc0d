// Screen transitions: how many frames each runs and what it returns, and the pixels of a few.
#include "graphics/transitions.h"

#include "presentation_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace presentation_fixture;

class Transitions : public PresentationTest {};

// Runs the installed transition until it finishes; the frame count includes the last frame.
struct TransitionRun {
    int frames = 0;
    int result = 0;
};
TransitionRun runTransition(int limit = 5000) {
    TransitionRun run;
    TransitionFunction proc = transitionProc;
    while (run.frames < limit && transitionProc != nullptr) {
        if (transitionProc != proc) ADD_FAILURE() << "the procedure changed itself on frame " << run.frames;
        run.result = transitionProc();
        run.frames++;
        if (run.result != 0) break;
    }
    return run;
}

struct CountCase {
    const char* name;
    void (*start)();
    int frames;
    int result;
};

const CountCase countCases[] = {
    {"fadeOut from 0", [] { transitionLevel = 0, transitionProc = fadeOut; }, 41, 2},
    {"fadeIn from 0x10000", [] { transitionLevel = 0x10000, transitionProc = fadeIn; }, 41, 1},
    {"waitFade from 0x10000", [] { transitionLevel = 0x10000, transitionProc = waitFade; }, 61, 1},
    {"squaresIn from 0", [] { transitionCounter = 0, transitionProc = squaresIn; }, 43, 2},
    {"squaresOut from 0", [] { transitionCounter = 0, transitionProc = squaresOut; }, 43, 1},
    {"pictureIn of picture 1", [] { transitionPictureStart(1); }, 91, 2},
    {"pictureOut from 90",
     [] { transitionCounter = 90, transitionLevel = 0x10000, transitionProc = pictureOut; }, 91, 1},
    {"noiseIn from 0", [] { transitionCounter = 0, transitionProc = noiseIn; }, 65, 2},
    {"noiseOut from 256", [] { transitionCounter = 256, transitionProc = noiseOut; }, 65, 1},
    {"slideIn from 640", [] { transitionCounter = 640, transitionProc = slideIn; }, 41, 2},
    {"slideOut from 640", [] { transitionCounter = 640, transitionProc = slideOut; }, 41, 1},
    {"colourRamp from 0",
     [] { transitionCounter = 0, transitionLevel = 0x10000, transitionProc = colourRamp; }, 71, 2},
    {"shrink", [] { shrinkStart(); }, 161, 1},
    {"grid from 0", [] { transitionCounter = 0, transitionProc = grid; }, 141, 2},
    {"shatter", [] { shatterStart(); }, 282, 1},
    {"doorsClose from 0", [] { transitionCounter = 0, transitionProc = doorsClose; }, 33, 2},
    {"doorsOpen from 92", [] { transitionCounter = 92, transitionProc = doorsOpen; }, 93, 1},
    {"frameLines from 0", [] { transitionCounter = 0, transitionProc = frameLines; }, 71, 2},
    {"crumble", [] { crumbleStart(); }, 110, 1},
    {"switchOff", [] { switchOffStart(); }, 61, 2},
};

TEST_F(Transitions, EachRunsItsFramesAndClearsItself) {
    for (const CountCase& c : countCases) {
        SCOPED_TRACE(c.name);
        c.start();
        ASSERT_NE(transitionProc, nullptr);
        TransitionRun run = runTransition();
        EXPECT_EQ(run.frames, c.frames);
        EXPECT_EQ(run.result, c.result);
        EXPECT_EQ(transitionProc, nullptr);
        effectsClear();
    }
}

// A starter installed as the transition takes its snapshot on its own frame and hands over.
TEST_F(Transitions, InstalledStarterSpendsOneFrameThenRuns) {
    transitionProc = switchOffStart;
    EXPECT_EQ(transitionProc(), 0);
    EXPECT_EQ(transitionProc, switchOff);
    EXPECT_EQ(runTransition().frames, 61);
}

TEST_F(Transitions, WithoutPicturesTheyStillFinish) {
    transitionsRelease();
    surfaceRelease(&backBuffer);
    for (const CountCase& c : countCases) {
        SCOPED_TRACE(c.name);
        c.start();
        TransitionRun run = runTransition();
        EXPECT_EQ(run.frames, c.frames);
        EXPECT_EQ(run.result, c.result);
        effectsClear();
    }
}

TEST_F(Transitions, FadeBlendsTheColourAtTheLevel) {
    transitionColour = 0xFFFF;
    transitionLevel = 0;
    fadeOut();
    EXPECT_EQ(pixel(backBuffer, 320, 240), screenColour); // level 0 draws nothing
    transitionLevel = 0x10000;
    fadeIn();
    EXPECT_EQ(pixel(backBuffer, 0, 0), 0xFFFF);
    EXPECT_EQ(pixel(backBuffer, 639, 479), 0xFFFF);
}

// The tile at (32, 32): squaresIn fills its corner square of side s + 1 (s = counter / 2);
// squaresOut fills from k = counter / 2 − 10 to the next tile's corner.
TEST_F(Transitions, SquaresFillEachTileFromItsCorner) {
    transitionColour = 0xFFFF;
    transitionCounter = 20;
    squaresIn();
    EXPECT_EQ(pixel(backBuffer, 32, 32), 0xFFFF);
    EXPECT_EQ(pixel(backBuffer, 42, 42), 0xFFFF);
    EXPECT_EQ(pixel(backBuffer, 43, 32), screenColour);
    EXPECT_EQ(pixel(backBuffer, 32, 43), screenColour);
    EXPECT_EQ(pixel(backBuffer, 31, 31), screenColour);
    EXPECT_EQ(pixel(backBuffer, 618, 458), 0xFFFF); // the last tile

    fillSolid(backBuffer, screenColour);
    transitionCounter = 30;
    squaresOut();
    EXPECT_EQ(pixel(backBuffer, 36, 36), screenColour);
    EXPECT_EQ(pixel(backBuffer, 37, 37), 0xFFFF);
    EXPECT_EQ(pixel(backBuffer, 64, 64), 0xFFFF);
    EXPECT_EQ(pixel(backBuffer, 4, 4), screenColour);
    EXPECT_EQ(pixel(backBuffer, 5, 5), 0xFFFF);
}

TEST_F(Transitions, SlidesDrawTheColumnsOfTheChosenPicture) {
    transitionRow = 480;
    transitionCounter = 600;
    slideIn();
    EXPECT_EQ(pixel(backBuffer, 599, 10), screenColour);
    EXPECT_EQ(pixel(backBuffer, 600, 10), bgColour(0, 480));
    EXPECT_EQ(pixel(backBuffer, 639, 479), bgColour(39, 480));
    EXPECT_EQ(transitionCounter, 584);

    fillSolid(backBuffer, screenColour);
    transitionCounter = 100;
    slideOut();
    EXPECT_EQ(pixel(backBuffer, 0, 0), bgColour(540, 480));
    EXPECT_EQ(pixel(backBuffer, 99, 479), bgColour(639, 480));
    EXPECT_EQ(pixel(backBuffer, 100, 0), screenColour);
}

TEST_F(Transitions, PictureRowPastTheSheetDrawsNothing) {
    transitionPictureStart(2); // the sheet holds pictures 0 and 1
    transitionLevel = 0x10000;
    pictureIn();
    EXPECT_EQ(pixel(backBuffer, 10, 10), screenColour);
    transitionPictureStart(1);
    transitionLevel = 0x10000;
    pictureIn();
    EXPECT_EQ(pixel(backBuffer, 10, 10), bgColour(10, 480));
}

// The counter runs 90 … 60 before the level starts to fall: 31 frames at the start level.
TEST_F(Transitions, PictureOutHoldsItsLevelForThirtyOneFrames) {
    transitionCounter = 90;
    transitionLevel = 0x10000;
    transitionProc = pictureOut;
    for (int i = 0; i < 31; i++)
        pictureOut();
    EXPECT_EQ(transitionLevel, 0x10000);
    pictureOut();
    EXPECT_EQ(transitionLevel, 0x10000 - 0x444);
}

// Started at 92 the doors stay shut for 61 frames; on the 62nd each stands 10 pixels open (and
// the four-pixel copies leave the two columns beyond the clipped width uncovered).
TEST_F(Transitions, DoorsOpenStayShutThenOpen) {
    transitionCounter = 92;
    transitionProc = doorsOpen;
    for (int frame = 1; frame <= 61; frame++) {
        fillSolid(backBuffer, screenColour);
        ASSERT_EQ(doorsOpen(), 0);
        ASSERT_EQ(pixel(backBuffer, 0, 240), leftDoor) << frame;
        ASSERT_EQ(pixel(backBuffer, 319, 240), leftDoor) << frame;
        ASSERT_EQ(pixel(backBuffer, 320, 240), rightDoor) << frame;
        ASSERT_EQ(pixel(backBuffer, 639, 240), rightDoor) << frame;
    }
    fillSolid(backBuffer, screenColour);
    doorsOpen();
    EXPECT_EQ(pixel(backBuffer, 307, 0), leftDoor);
    EXPECT_EQ(pixel(backBuffer, 308, 0), screenColour);
    EXPECT_EQ(pixel(backBuffer, 329, 479), screenColour);
    EXPECT_EQ(pixel(backBuffer, 330, 479), rightDoor);
    EXPECT_EQ(pixel(backBuffer, 637, 479), rightDoor);
    EXPECT_EQ(pixel(backBuffer, 638, 479), screenColour);
}

// The lit area of the screen (pixels not 0) as x, y, width, height.
struct Box {
    int x, y, w, h;
    bool operator==(const Box&) const = default;
};
Box litBox(Surface* s) {
    int x1 = 640, y1 = 480, x2 = -1, y2 = -1;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++)
            if (pixel(s, x, y) != 0) {
                x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
            }
    return x2 < 0 ? Box{0, 0, 0, 0} : Box{x1, y1, x2 - x1 + 1, y2 - y1 + 1};
}

TEST_F(Transitions, SwitchOffNarrowsToALineThenADot) {
    struct {
        int counter;
        Box lit;
    } cases[] = {{0, {0, 0, 640, 480}},   {10, {0, 160, 640, 160}}, {15, {0, 238, 640, 4}},
                 {36, {32, 238, 576, 4}}, {44, {288, 238, 64, 4}},  {60, {318, 238, 4, 4}}};
    fillSolid(backBuffer, 0x07E0);
    switchOffStart();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        fillSolid(backBuffer, screenColour);
        transitionCounter = c.counter;
        switchOff();
        EXPECT_EQ(litBox(backBuffer), c.lit);
        EXPECT_EQ(pixel(backBuffer, c.lit.x, c.lit.y), 0x07E0);
    }
}

TEST_F(Transitions, ShrinkDrawsTheSnapshotSmaller) {
    fillSolid(backBuffer, 0x07E0);
    shrinkStart();
    fillSolid(backBuffer, 0);
    transitionCounter = 80; // b = 40
    shrink();
    EXPECT_EQ(litBox(backBuffer), (Box{160, 120, 320, 240}));
}

// Black in the old picture becomes the snapshot's 0x0841, so the keyed copies still cover it.
TEST_F(Transitions, SnapshotsCoverTransparentBlack) {
    fillSolid(backBuffer, 0);
    pixel(backBuffer, 5, 5) = 0xFFFF;
    shrinkStart();
    EXPECT_EQ(pixel(changeSnapshot, 0, 0), 0x0841);
    EXPECT_EQ(pixel(changeSnapshot, 5, 5), 0xFFFF);
    shatterStart();
    EXPECT_EQ(pixel(changeSnapshot, 634, 5), 0xFFFF); // mirrored
    EXPECT_EQ(pixel(changeSnapshot, 5, 5), 0x0841);
}

// At its first frame every tile is drawn upright at full weight, so the old picture shows as it
// was (to within a column: the cells' centres lie between pixels).
TEST_F(Transitions, ShatterStartsFromTheUprightPicture) {
    auto gradient = [](int x, int y) { return (uint16_t)(((y / 16) << 11) | (x / 16 + 1)); };
    fill(backBuffer, gradient);
    shatterStart();
    fillSolid(backBuffer, 0);
    shatter();
    for (int y = 8; y < 480; y += 37)
        for (int x = 17; x < 639; x += 29) {
            uint16_t p = pixel(backBuffer, x, y);
            EXPECT_TRUE(p == gradient(x - 1, y) || p == gradient(x, y) || p == gradient(x + 1, y))
                << x << "," << y;
        }
}

// The play area crumbles from its bottom row up; each frame's sparks carry the colours of their row.
TEST_F(Transitions, CrumbleTurnsRowsIntoSparks) {
    auto pattern = [](int x, int y) { return (uint16_t)(((y & 7) << 11) | (x + 1)); };
    fill(backBuffer, pattern);
    gameRandomSeed(7);
    crumbleStart();
    crumble();
    for (ObjectNode* n = effectList.first(); n != nullptr; n = n->next)
        ASSERT_EQ(listPayload<EffectParticle>(n)->colour, 0x0841); // the row under the copy
    fillSolid(backBuffer, screenColour);
    crumble(); // snapshot row 436, screen row 468
    int previousX = 640, fresh = 0;
    for (ObjectNode* n = effectList.first(); n != nullptr; n = n->next) {
        const EffectParticle* p = listPayload<EffectParticle>(n);
        if (p->colour == 0x0841) break;
        ASSERT_EQ(p->kind, EffectSpark);
        ASSERT_EQ(p->colour >> 11, 468 & 7);
        int x = (p->colour & 0x3FF) - 1;
        ASSERT_LT(x, previousX); // newest first: right to left
        ASSERT_GE(x, 64);
        previousX = x;
        fresh++;
    }
    EXPECT_GT(fresh, 500); // the rest had a life of 0
    EXPECT_EQ(pixel(backBuffer, 64, 32 + 435), pattern(64, 467));
    EXPECT_EQ(pixel(backBuffer, 623, 32), pattern(623, 32));
    EXPECT_EQ(pixel(backBuffer, 64, 32 + 436), screenColour);
    EXPECT_EQ(pixel(backBuffer, 63, 100), screenColour);
}

TEST_F(Transitions, GridAndFrameLinesGrow) {
    transitionCounter = 200;
    grid();
    EXPECT_EQ(pixel(backBuffer, 64, 136), 0xFFFF);
    EXPECT_EQ(pixel(backBuffer, 64, 137), screenColour);
    EXPECT_EQ(pixel(backBuffer, 152, 48), 0xFFFF);
    EXPECT_EQ(pixel(backBuffer, 153, 48), screenColour);
    EXPECT_EQ(pixel(backBuffer, 192, 100), screenColour); // 200 − 192 = 8: only 8 rows
    EXPECT_EQ(pixel(backBuffer, 192, 8), 0xFFFF);

    fillSolid(backBuffer, screenColour);
    transitionCounter = 480;
    frameLines();
    EXPECT_EQ(pixel(backBuffer, 544, 32), 0xFFFF);
    EXPECT_EQ(pixel(backBuffer, 545, 32), screenColour);
    EXPECT_EQ(pixel(backBuffer, 544, 471), 0xFFFF);
    EXPECT_EQ(pixel(backBuffer, 623, 471), 0xFFFF); // n = 440
    EXPECT_EQ(pixel(backBuffer, 64, 471), 0xFFFF);
}

} // namespace
