// The talk sub-scene: the script walk a step at a time, its commands, the waits for the key, the
// end of a talk and of the stage, glyph drawing, the music fade, the name plates with their bursts
// and banners, and the trigger lines (fired once, back again after the stage is set up anew).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "graphics/blit_cells.h"
#include "graphics/clip.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "resources/archive.h"
#include "shell/input.h"
#include "stage/stage_globals.h"
#include "stage/talk.h"

namespace {

class TalkScript : public ::testing::Test {
  protected:
    void SetUp() override {
        setClipRect(640, 480);
        ASSERT_EQ(surfaceCreate(&talkCanvas, 512, 96), 0);
        ASSERT_EQ(surfaceCreate(&talkFont, 256, 3552), 0);
        // The cell of 'A' (index 33: column 1, row 2) is solid.
        for (int y = 32; y < 48; y++)
            for (int x = 16; x < 32; x++) talkFont->pixels[y * talkFont->pitch + x] = 0xFFFF;
        padPressed = padHeld = 0;
        stageEventFlags = 0;
        player = Player{};
        player.hp = 4;
    }
    void TearDown() override {
        talkRelease();
        padPressed = padHeld = 0;
        stagePhase = PhaseStageTitle;
    }
    void script(const char* text) {
        std::free(talkScript);
        talkScript = strdup(text);
        talkCursor = 0;
        startTalk();
    }
    uint16_t canvasAt(int x, int y) const { return talkCanvas->pixels[y * talkCanvas->pitch + x]; }
};

TEST_F(TalkScript, OneGlyphLineBreakOrCarriageReturnAStep) {
    script("AB\r\nA");
    EXPECT_EQ(stagePhase, PhaseTalk);
    struct Step {
        int32_t cursor, x, y;
    };
    const Step after[] = {{1, 16, 0}, {2, 32, 0}, {3, 32, 0}, {4, 0, 16}, {5, 16, 16}};
    for (const Step& s : after) {
        EXPECT_EQ(talkScriptStep(), 0);
        EXPECT_EQ(talkCursor, s.cursor);
        EXPECT_EQ(talkX, s.x);
        EXPECT_EQ(talkY, s.y);
    }
    // 'A' is drawn in the talk colour; the canvas starts white.
    EXPECT_EQ(canvasAt(0, 0), 0x18C3);
    EXPECT_EQ(canvasAt(15, 15), 0x18C3);
    EXPECT_EQ(canvasAt(16, 16), 0xFFFF); // 'B' has no ink in this font
    EXPECT_EQ(canvasAt(5, 20), 0x18C3);
}

TEST_F(TalkScript, TheWaitHoldsUntilZIsPressedOrCtrlHeld) {
    for (PadBits* pad : {&padPressed, &padHeld}) {
        script("A@\nA");
        talkScriptStep();
        for (int i = 0; i < 5; i++) EXPECT_EQ(talkScriptStep(), 0);
        EXPECT_EQ(talkCursor, 1);
        *pad = pad == &padPressed ? PAD_Z : PAD_CTRL;
        EXPECT_EQ(talkScriptStep(), 0);
        *pad = 0;
        EXPECT_EQ(talkCursor, 2);
        EXPECT_EQ(talkX, 0);
        EXPECT_EQ(talkY, -16);
        talkScriptStep(); // the line break after the wait brings the pen to the top line
        EXPECT_EQ(talkY, 0);
    }
    // Other keys do not pass it.
    script("@A");
    padPressed = PAD_X | PAD_SHIFT;
    padHeld = PAD_RIGHT;
    talkScriptStep();
    EXPECT_EQ(talkCursor, 0);
}

TEST_F(TalkScript, EndOfTalkMovesOnAndEndOfStageStays) {
    script("A!#A!/A");
    talkScriptStep();
    EXPECT_EQ(talkScriptStep(), 1);
    EXPECT_EQ(talkCursor, 3);
    // The next talk begins where the last one ended, with the pen and style reset.
    talkGlyphSize = 48;
    startTalk();
    EXPECT_EQ(talkGlyphSize, 16);
    EXPECT_EQ(talkScriptStep(), 0);
    EXPECT_EQ(talkScriptStep(), 2);
    EXPECT_EQ(talkCursor, 4);
    EXPECT_EQ(talkScriptStep(), 2);
    EXPECT_EQ(talkCursor, 4);
}

TEST_F(TalkScript, CommandsTakeOneStepEach) {
    struct Case {
        const char* text;
        int32_t cursor;
        bool (*holds)();
    };
    const Case cases[] = {
        {"!@E", 3, [] { return talkGlyphSize == 32; }},
        {"!@H", 3, [] { return talkGlyphSize == 96; }},
        {"!@b", 3, [] { return talkColour == 0xF800 && talkGlyphSize == 16; }},
        {"!@d", 3, [] { return talkColour == 0x001F; }},
        {"!|C", 3, [] { return stageEventFlags == 4u; }},
        {"!|M", 3, [] { return stageEventFlags == 1u << 12; }},
        {"!$B", 3, [] { return talkGlyphMode == 3; }},
        {"!$a", 3, [] { return talkGlyphMode == 28; }},
        {"!$?", 3, [] { return talkGlyphMode == 0; }},
        {"!,a", 3, [] { return talkWait == 120; }},
        {"!,b", 3, [] { return talkWait == 60; }},
        {"!,f", 3, [] { return talkWait == 110; }},
        {"!,c", 3, [] { return (player.state & FacingLeft) != 0; }},
        {"!,g", 3, [] { return cameraX == 8; }},
        {"!-3", 3, [] { return player.talkPose == 3 && player.talkPoseFrames == 130; }},
        {"!-E", 3, [] { return player.talkPoseFrames == 0; }}, // a boss that is not there
        {"!\"1k", 4, [] { return stageEventFlags == 1u; }},
        {"!\"tz", 4, [] { return stageEventFlags == 0u; }}, // a letter the stage lacks
        // A command character the game does not know is skipped with its '!'.
        {"!QA", 2, [] { return talkX == 0; }},
        {"!!A", 2, [] { return talkX == 0; }},
    };
    for (const Case& c : cases) {
        stageEventFlags = 0;
        cameraX = 0;
        player = Player{};
        script(c.text);
        EXPECT_EQ(talkScriptStep(), 0) << c.text;
        EXPECT_EQ(talkCursor, c.cursor) << c.text;
        EXPECT_TRUE(c.holds()) << c.text;
    }
    // Clearing a flag, and a window picture the sheet does not have.
    stageEventFlags = 0xFF;
    script("!~A!=C");
    talkScriptStep();
    EXPECT_EQ(stageEventFlags, 0xFEu);
    talkScriptStep();
    EXPECT_EQ(talkCursor, 6);
    EXPECT_EQ(canvasAt(0, 0), 0xFFFF);
}

TEST_F(TalkScript, ACommandCutOffByTheEndOfTheScriptEndsTheTalk) {
    for (const char* text : {"!", "!@", "!\"", "!\"1"}) {
        script(text);
        int result = 0;
        for (int i = 0; i < 4 && result == 0; i++) result = talkScriptStep();
        EXPECT_EQ(result, 1) << text;
        EXPECT_EQ(talkScript[talkCursor], 0) << text;
    }
}

TEST_F(TalkScript, BytesWithoutACellDrawNothingAndMarksLandOnTheGlyphBefore) {
    script("\x85\x01\xE5" "A\xDE");
    for (int i = 0; i < 3; i++) talkScriptStep();
    EXPECT_EQ(talkCursor, 3);
    EXPECT_EQ(talkX, 0);
    for (int x = 0; x < 512; x++) ASSERT_EQ(canvasAt(x, 8), 0xFFFF);
    talkScriptStep();
    EXPECT_EQ(talkX, 16);
    talkScriptStep(); // the mark steps back onto the 'A' and forward again
    EXPECT_EQ(talkX, 16);
    EXPECT_EQ(talkCursor, 5);
}

TEST_F(TalkScript, TheWindowPictureReplacesTheCanvas) {
    ASSERT_EQ(surfaceCreate(&talkWindowSheet, 512, 192), 0);
    for (int y = 96; y < 192; y++)
        for (int x = 0; x < 512; x++) talkWindowSheet->pixels[y * talkWindowSheet->pitch + x] = 0x1234;
    script("A!=B");
    talkScriptStep();
    EXPECT_EQ(canvasAt(0, 0), 0x18C3);
    talkScriptStep();
    EXPECT_EQ(canvasAt(0, 0), 0x1234);
    EXPECT_EQ(canvasAt(511, 95), 0x1234);
}

TEST_F(TalkScript, TheMusicFadesOneStepATalkStepDownToOne) {
    script("A");
    talkWait = 1000; // the script waits, the fade goes on
    stageMusicVolume = 5;
    musicFadeStage = 1;
    for (int32_t expected : {4, 3, 2, 1}) {
        EXPECT_EQ(talkStep(), 0);
        EXPECT_EQ(stageMusicVolume, expected);
        EXPECT_EQ(musicFadeStage, 1);
    }
    talkStep();
    EXPECT_EQ(stageMusicVolume, 1);
    EXPECT_EQ(musicFadeStage, 0);
    // A music volume of 0 has nothing to fade.
    stageMusicVolume = 0;
    musicFadeSecond = 1;
    talkStep();
    EXPECT_EQ(musicFadeSecond, 0);
    EXPECT_EQ(stageMusicVolume, 0);
}

TEST_F(TalkScript, TheWindowOpensInOneHundredTwentyStepsOnceThePlayerStands) {
    script("A");
    player.vy = 0x10000;
    for (int i = 0; i < 150; i++) {
        player.vy = 0x10000; // still falling
        talkStep();
    }
    EXPECT_EQ(talkOpenCounter, 119);
    EXPECT_EQ(talkCursor, 0);
    player.vy = 0;
    talkStep();
    EXPECT_EQ(talkOpenCounter, 120);
    talkStep();
    EXPECT_EQ(talkCursor, 1);
}

int countEffects(uint8_t kind, int variant) {
    int n = 0;
    for (ObjectNode* node = talkEffects.first(); node != nullptr; node = node->next) {
        const TalkEffect* e = listPayload<TalkEffect>(node);
        if (e->kind == kind && (variant < 0 || e->variant == variant)) n++;
    }
    return n;
}

const TalkEffect* effectOf(uint8_t kind, int variant) {
    for (ObjectNode* node = talkEffects.first(); node != nullptr; node = node->next) {
        const TalkEffect* e = listPayload<TalkEffect>(node);
        if (e->kind == kind && e->variant == variant) return e;
    }
    return nullptr;
}

TEST_F(TalkScript, TheNamePlateFliesInBurstsAndSendsTwoBanners) {
    talkAddNamePlate(5, 100, 200);
    const TalkEffect* plate = effectOf(TalkPlate, 0);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->x, 612 << 16);
    EXPECT_EQ(plate->y, 712 << 16);
    for (int i = 0; i < 15; i++) talkEffectsUpdate();
    EXPECT_EQ(plate->x, 132 << 16);
    talkEffectsUpdate();
    plate = effectOf(TalkPlate, 3);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->x, 100 << 16);
    EXPECT_EQ(plate->y, 200 << 16);
    // Right and left at 4 … 32, down and up at 4 … 28.
    EXPECT_EQ(countEffects(TalkPlate, 1), 30);
    for (int i = 0; i < 16; i++) talkEffectsUpdate();
    EXPECT_EQ(countEffects(TalkPlate, 2), 30);
    int32_t farthest = 0;
    for (ObjectNode* node = talkEffects.first(); node != nullptr; node = node->next) {
        const TalkEffect* e = listPayload<TalkEffect>(node);
        if (e->variant == 2) farthest = std::max(farthest, (e->x >> 16) - 100);
    }
    EXPECT_EQ(farthest, 32 * 15);
    // The banners: one from the right on the plate's row, one from the top in its column.
    EXPECT_EQ(countEffects(TalkBanner, -1), 2);
    const TalkEffect* across = effectOf(TalkBanner, 0);
    const TalkEffect* down = effectOf(TalkBanner, 1);
    ASSERT_TRUE(across != nullptr && down != nullptr);
    EXPECT_EQ(across->y, 200 << 16);
    EXPECT_EQ(down->x, 100 << 16);
    for (int i = 0; i < 10; i++) talkEffectsUpdate();
    EXPECT_EQ(across->x, (640 - 4 * 16 - 7 * 2) << 16);
    EXPECT_EQ(down->y, (4 * 16 + 7 * 1) << 16);
    // Everything has faded and gone a few seconds later.
    for (int i = 0; i < 400; i++) talkEffectsUpdate();
    EXPECT_EQ(talkEffects.first(), nullptr);
}

TEST_F(TalkScript, APlateCommandHoldsTheScriptAndAimsAtTheSpeakerOnTheScreen) {
    struct Case {
        const char* text;
        int16_t picture;
        int32_t targetX, targetY; // screen pixels
    };
    // The player stands at (300, 200) under a camera at (100, 50); boss 049 is not there.
    const Case cases[] = {{"!%a", 0, 200, 150}, {"!%b", 1, 200, 150}, {"!%e", 4, -100, -50}};
    for (const Case& c : cases) {
        talkReset();
        cameraX = 100, cameraY = 50;
        player.x = 300 << 16, player.y = 200 << 16;
        script(c.text);
        EXPECT_EQ(talkScriptStep(), 0);
        EXPECT_EQ(talkCursor, 3);
        EXPECT_EQ(talkWait, 180) << c.text;
        const TalkEffect* plate = effectOf(TalkPlate, 0);
        ASSERT_NE(plate, nullptr) << c.text;
        EXPECT_EQ(plate->picture, c.picture) << c.text;
        EXPECT_EQ(plate->targetX, c.targetX << 16) << c.text;
        EXPECT_EQ(plate->targetY, c.targetY << 16) << c.text;
    }
    cameraX = cameraY = 0;
}

TEST_F(TalkScript, FlashesRiseForThirtyFramesAndLastSixty) {
    talkAddFlash(TalkFlashBack);
    const TalkEffect* flash = effectOf(TalkFlashBack, 0);
    for (int i = 0; i < 30; i++) talkEffectsUpdate();
    EXPECT_EQ(flash->alpha, 30 * 2184);
    for (int i = 0; i < 29; i++) talkEffectsUpdate();
    EXPECT_EQ(flash->alpha, 2184);
    talkEffectsUpdate();
    EXPECT_EQ(talkEffects.first(), nullptr);
}

TEST_F(TalkScript, TriggerListsRunLastFirstAndFireOnce) {
    talkTriggersParse("7,0,0\n0,5,1,9,9,4\n12");
    int32_t kinds[3], n = 0;
    for (ObjectNode* node = talkTriggers.first(); node != nullptr; node = node->next)
        kinds[n++] = listPayload<TalkTrigger>(node)->kind;
    ASSERT_EQ(n, 3); // the last number has no separator and is not stored
    EXPECT_EQ(kinds[0], 4);
    EXPECT_EQ(kinds[2], 0);
    // Column 7 covers x 448 … 511: a sprite from 385 on touches it.
    stagePhase = PhaseAction;
    player.x = 384 << 16, player.y = 0;
    talkTriggerCheck();
    EXPECT_EQ(stagePhase, PhaseAction);
    player.x = 385 << 16;
    talkTriggerCheck();
    EXPECT_EQ(stagePhase, PhaseTalk);
    stagePhase = PhaseAction;
    talkTriggerCheck();
    EXPECT_EQ(stagePhase, PhaseAction);
    // Row 5 fires for a sprite overlapping y 320 … 383; a dead player fires nothing.
    player.y = 300 << 16;
    player.hp = 0;
    talkTriggerCheck();
    EXPECT_EQ(stagePhase, PhaseAction);
    player.hp = 1;
    talkTriggerCheck();
    EXPECT_EQ(stagePhase, PhaseTalk);
}

TEST_F(TalkScript, SettingTheStageUpAgainBringsTheTriggersAndTheScriptBack) {
    ASSERT_EQ(archiveOpen(&gameArchive, (std::string(VANTOR_DATA_ROOT) + "/data/2.bzo").c_str()), 0);
    stageNo = 9;
    ASSERT_EQ(talkSetup(), 0);
    int before = 0;
    for (ObjectNode* node = talkTriggers.first(); node != nullptr; node = node->next) before++;
    EXPECT_GE(before, 2);
    ASSERT_NE(talkScript, nullptr);
    // Walk into the first line, run a talk, then set the stage up again.
    listNodeUnlink(talkTriggers.first());
    talkCursor = 40;
    ASSERT_EQ(talkSetup(), 0);
    int after = 0;
    for (ObjectNode* node = talkTriggers.first(); node != nullptr; node = node->next) after++;
    EXPECT_EQ(after, before);
    EXPECT_EQ(talkCursor, 0);
    // Every talk of the tutorial ends, and the last one ends the stage.
    std::string text = talkScript;
    EXPECT_EQ(text.substr(text.size() - 2), "!/");
    EXPECT_NE(text.find("!#"), std::string::npos);
    archiveClose(&gameArchive);
}

} // namespace
