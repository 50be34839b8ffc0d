// The stage events of the talk scripts on real boss modules: spawning, placing (a coordinate of 0
// keeps the boss's own), starting and stopping a fight, turning, and the player and camera moves;
// every event of a boss that is not there does nothing.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "bosses/boss.h"
#include "bosses/boss_module.h"
#include "objects/player.h"
#include "resources/archive.h"
#include "sound/sound.h"
#include "stage/screen_overlays.h"
#include "stage/stage_globals.h"
#include "stage/talk.h"

namespace {

// Each test opens the archive, loads a stage, then drives talkStageEvent with the stage's digit
// and an event's letter and reads the outcome from the bosses and the globals. SetUp puts player,
// flags, camera and difficulty back to known values, since those globals outlive a test.
class TalkEvents : public ::testing::Test {
  protected:
    // SetUp only records whether the archive opened; each test asserts it before load(), so an
    // unreadable archive fails there and no modules are loaded.
    bool open = false;
    void SetUp() override {
        soundInit();
        open = archiveOpen(&gameArchive, (std::string(VANTOR_DATA_ROOT) + "/data/2.bzo").c_str()) == 0;
        player = Player{};
        stageEventFlags = 0;
        cameraX = cameraY = 0;
        difficulty = DifficultyEasy;
    }
    // The bosses are freed while the archive is still open. The difficulty goes back to easy
    // because one test raises it.
    void TearDown() override {
        freeStageBosses();
        archiveClose(&gameArchive);
        stageNo = 9;
        difficulty = DifficultyEasy;
    }
    // Swaps in the modules of a stage and resets them. Player, camera and event flags are left
    // alone, so a test that loads a second stage resets those itself where it needs to, and
    // fetches its Boss pointers again with bossOf.
    void load(int32_t stage) {
        freeStageBosses(); // the modules of the stage loaded before
        stageNo = stage;
        ASSERT_EQ(loadStageBosses(), 0);
        resetStageBosses();
    }
};

// Whole map pixels to the 16.16 form of boss and player positions: px(3648) is 3648 * 65536 =
// 239075328. The pixel value must stay below 32768 to fit; the largest used here is 25408.
constexpr int32_t px(int32_t v) {
    return v << 16;
}

TEST_F(TalkEvents, StageTwoStartsAndStopsTheMoneyThrowersFight) {
    ASSERT_TRUE(open);
    load(2);
    // Before the spawn every boss event is skipped.
    talkStageEvent('2', 'c');
    // Still null, so neither loading the modules nor the skipped 'c' creates the boss; 'a' does.
    EXPECT_EQ(bossOf(49), nullptr);
    talkStageEvent('2', 'a');
    Boss* boss = bossOf(49);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->x, px(3648));
    EXPECT_NE(boss->flags & BossFrozen, 0);
    talkStageEvent('2', 'b');
    EXPECT_NE(boss->flags & BossFacingLeft, 0);
    // The same event that did nothing above now places both fighters, thaws the boss and marks the
    // fight as on.
    talkStageEvent('2', 'c');
    EXPECT_EQ(player.x, px(4672));
    EXPECT_EQ(player.y, px(448));
    EXPECT_EQ(boss->x, px(4928));
    EXPECT_EQ(boss->y, px(448));
    EXPECT_EQ(boss->action, 2);
    EXPECT_EQ(boss->flags & BossFrozen, 0);
    EXPECT_NE(boss->flags & BossFighting, 0);
    talkStageEvent('2', 'd');
    // The camera counts whole pixels, not 16.16: the player's column 4672 less 180 gives 4492.
    EXPECT_EQ(cameraX, 4672 - 180);
    // Both fighters end 1280 pixels further right, so the gap of 256 between them stays, and the
    // two fight flags swap back.
    talkStageEvent('2', 'e');
    EXPECT_EQ(player.x, px(4672 + 1280));
    EXPECT_EQ(boss->x, px(4928 + 1280));
    EXPECT_NE(boss->flags & BossFrozen, 0);
    EXPECT_EQ(boss->flags & BossFighting, 0);
    EXPECT_EQ(cameraX, 4672 + 1280 - 180);
}

TEST_F(TalkEvents, OnImpossibleTheCameraFollowsTheBossAndAFlagIsSet) {
    ASSERT_TRUE(open);
    load(2);
    // 'c' is left out on purpose here: the player stays at 0, so a camera at 3648 - 180 = 3468 can
    // only come from the boss's spawn column.
    difficulty = DifficultyImpossible;
    talkStageEvent('2', 'a');
    talkStageEvent('2', 'd');
    EXPECT_EQ(cameraX, 3648 - 180);
    EXPECT_EQ(stageEventFlags, 1u);
    talkStageEvent('2', 'e');
    EXPECT_EQ(stageEventFlags, 0u);
}

TEST_F(TalkEvents, ACoordinateOfZeroLeavesTheBossWhereItIs) {
    ASSERT_TRUE(open);
    load(1);
    talkStageEvent('1', 'a');
    talkStageEvent('1', 'c');
    Boss* guard = bossOf(47);
    Boss* walker = bossOf(48);
    ASSERT_TRUE(guard != nullptr && walker != nullptr);
    talkStageEvent('1', 's'); // the map's corner: both coordinates 0
    EXPECT_EQ(guard->x, px(5760));
    EXPECT_EQ(guard->y, px(512));
    // This one is a step from where he stands, 64 left and 4 up, while 'i' below names a fixed
    // column.
    talkStageEvent('1', 'g');
    EXPECT_EQ(walker->x, px(5888 - 64));
    EXPECT_EQ(walker->y, px(512 - 4));
    talkStageEvent('1', 'i');
    EXPECT_EQ(walker->x, px(9088));
    talkStageEvent('1', 'm');
    EXPECT_EQ(stageEventFlags, 4u);
    // Stage 3: the changer to a fixed place, its speed and its grey look.
    load(3);
    talkStageEvent('3', 'a');
    Boss* changer = bossOf(17);
    ASSERT_NE(changer, nullptr);
    // Moved away from his spawn column first, so that 768 has to come from the event.
    changer->x = 0;
    talkStageEvent('3', 'f');
    EXPECT_EQ(changer->x, px(768));
    talkStageEvent('3', 'c');
    EXPECT_EQ(changer->vx, px(7));
    talkStageEvent('3', 'j');
    EXPECT_NE(changer->flags & BossAltDraw, 0);
}

TEST_F(TalkEvents, StageSevenSetsTheChaseAndTheSwordsmansFight) {
    ASSERT_TRUE(open);
    load(7);
    talkStageEvent('7', 'a');
    talkStageEvent('7', 'b');
    Boss* sword = bossOf(52);
    Boss* chaser = bossOf(3);
    ASSERT_TRUE(sword != nullptr && chaser != nullptr);
    talkStageEvent('7', 'j');
    EXPECT_EQ(chaser->x, px(23552));
    EXPECT_EQ(chaser->action, 9);
    // Masking with both bits checks them in one comparison: BossFrozen must be clear and 8 set.
    // After 'l' the same mask expects the reverse.
    EXPECT_EQ(chaser->flags & (BossFrozen | 8), 8);
    talkStageEvent('7', 'p');
    EXPECT_EQ(cameraX, 23552 - 290);
    EXPECT_EQ(cameraY, 12480 - 300);
    talkStageEvent('7', 'l');
    EXPECT_EQ(chaser->flags & (BossFrozen | 8), BossFrozen);
    EXPECT_EQ(stageEventFlags, 1u);
    talkStageEvent('7', 'n');
    EXPECT_EQ(sword->x, px(24768));
    EXPECT_EQ(sword->y, px(64));
    EXPECT_EQ(sword->action, 2);
    // Of the three masked bits BossFrozen must be clear and the other two set; other flags are not
    // looked at.
    EXPECT_EQ(sword->flags & (BossFrozen | BossFighting | BossFacingLeft), BossFighting | BossFacingLeft);
}

TEST_F(TalkEvents, MovesByAFewPixelsKeepTheFractionsAndOnlyAnExactZeroStays) {
    ASSERT_TRUE(open);
    load(1);
    talkStageEvent('1', 'c');
    Boss* walker = bossOf(48);
    ASSERT_NE(walker, nullptr);
    struct Case {
        int32_t x, y; // 16.16 before the move
        char event;
        int32_t wantX, wantY;
    };
    // The first row starts at 5888.5, 512.25 and steps 64 left and 4 up to 5824.5, 508.25. In the
    // third, 64.5 - 64 leaves 0.5, which is not zero, so the boss moves. In the fourth, 64 - 64 is
    // exactly 0, so x stays at 64 while y still goes to 508: each coordinate is judged on its own.
    const Case cases[] = {
        {px(5888) + 0x8000, px(512) + 0x4000, 'g', px(5824) + 0x8000, px(508) + 0x4000},
        {px(5888) + 0x8000, px(512) + 0x4000, 'j', px(5952) + 0x8000, px(508) + 0x4000},
        // Half a pixel from the corner is not the corner; exactly the corner keeps the boss.
        {px(64) + 0x8000, px(512), 'g', 0x8000, px(508)},
        {px(64), px(512), 'g', px(64), px(508)},
    };
    // One boss serves all the rows, so both coordinates are overwritten before each event.
    for (const Case& c : cases) {
        walker->x = c.x;
        walker->y = c.y;
        talkStageEvent('1', c.event);
        EXPECT_EQ(walker->x, c.wantX) << c.event << " from " << c.x;
        EXPECT_EQ(walker->y, c.wantY) << c.event << " from " << c.x;
    }
    // Stage 3: the sage and the changer dropped 512 pixels keep their columns to the fraction.
    load(3);
    talkStageEvent('3', 'a');
    talkStageEvent('3', 'b');
    Boss* sage = bossOf(16);
    Boss* changer = bossOf(17);
    ASSERT_TRUE(sage != nullptr && changer != nullptr);
    sage->x = px(7744) + 0x3333;
    changer->x = px(1024) + 0x7777;
    changer->y = px(384) + 0x1111;
    talkStageEvent('3', 'h');
    EXPECT_EQ(sage->x, px(7744) + 0x3333);
    // The test never sets the sage's y, so this also relies on the spawn row of 384.
    EXPECT_EQ(sage->y, px(384 + 512));
    talkStageEvent('3', 'i');
    EXPECT_EQ(changer->x, px(1024) + 0x7777);
    EXPECT_EQ(changer->y, px(384 + 512) + 0x1111);
}

TEST_F(TalkEvents, TheCaptainsWarningIsHisEventAndHisOwnSoundIsTheCall) {
    ASSERT_TRUE(open);
    load(0);
    talkStageEvent('0', 'a');
    ASSERT_NE(bossOf(51), nullptr);
    BossModule* captain = bossModule(51);
    // The call goes first, while the warning must still be silent; in the other order the warning
    // could still be playing and the EXPECT_FALSE would fail.
    talkStageEvent('0', 'e');
    EXPECT_TRUE(soundIsPlaying(captain->sounds[1][0])); // kiteki, the call
    EXPECT_FALSE(soundIsPlaying(captain->sounds[0][0]));
    talkStageEvent('0', 'd');
    EXPECT_TRUE(soundIsPlaying(captain->sounds[0][0])); // keiteki, the warning
}

// Zero cannot play this part, because it is a real expected value: stage 3's 'g' puts the player
// and the camera at column 0.
constexpr int32_t any = INT32_MIN; // a value a case does not check

TEST_F(TalkEvents, EveryStagesPlacingsPutTheBossThePlayerAndTheCameraWhereItsScenesSay) {
    ASSERT_TRUE(open);
    // One row: the events to run, then what must hold. Module 0 means no boss is checked, and the
    // flags are compared in every row.
    struct Placing {
        int32_t stage;
        const char* spawns; // events run first
        char event;
        int32_t module, bossX, bossY; // map pixels
        int32_t playerX, playerY;
        int32_t cameraX, cameraY;
        uint32_t flagsBefore, flagsAfter;
    };
    // The starting flags show which bits an event sets, clears and keeps: stage 4's 'h' turns
    // 0x110 into 0x101, setting bit 0, clearing bit 4 and keeping bit 8. Its camera stands 300
    // left of and 370 above the player, 2432 - 300 = 2132 and 1280 - 370 = 910; for 'i' 256 - 370
    // would be negative and the row expects 0.
    const Placing cases[] = {
        {0, "a", 'i', 51, 25408, 1984, any, any, any, any, 0, 0},
        {0, "", 'f', 0, any, any, any, any, any, any, 0x10, 0x11},
        {0, "", 'g', 0, any, any, any, any, any, any, 0x1, 0x1101},
        {0, "", 'h', 0, any, any, any, any, any, any, 0x1101, 0x1},
        {1, "ac", 'i', 48, 9088, 512, any, any, any, any, 0, 0},
        {1, "", 'k', 0, any, any, any, any, any, any, 0x2, 0x3},
        {1, "", 'm', 0, any, any, any, any, any, any, 0x3, 0x5},
        {3, "ab", 'k', 16, 8256, 1408, any, any, any, any, 0, 0},
        {3, "ab", 'l', 17, 256, 1920, any, any, any, any, 0, 0},
        {3, "", 'g', 0, any, any, 0, 512, 0, 512 - 380, 0, 0},
        {4, "a", 'h', 50, 3264, 768, 2432, 1280, 2132, 910, 0x110, 0x101},
        {4, "a", 'i', 50, 8064, 256, 10304, 256, 10004, 0, 0x11, 0x110},
        {4, "", 'g', 0, any, any, any, any, any, any, 0, 0x10},
        {6, "", 'c', 0, any, any, any, any, any, any, 0x1, 0x101},
        {6, "", 'd', 0, any, any, any, any, any, any, 0x101, 0x1},
        {7, "", 'h', 0, any, any, 320, 12544, any, any, 0, 0},
        {7, "", 'm', 0, any, any, 24640, 576, any, any, 0, 0},
        {7, "ab", 'k', 3, 15296, 8768, any, any, any, any, 0, 0},
        {7, "", 'o', 0, any, any, any, any, any, any, 0x1, 0x3},
        {8, "", 'h', 0, any, any, 128, 3712, any, any, 0, 0},
        {8, "", 'j', 0, any, any, any, any, any, any, 0x3, 0x1003},
    };
    for (const Placing& c : cases) {
        // Names the row in a failure by stage and event, such as "4h".
        SCOPED_TRACE(std::string(1, (char)('0' + c.stage)) + c.event);
        load(c.stage);
        player = Player{};
        cameraX = cameraY = 0;
        // Set before the spawns run, so flagsAfter covers the spawn events as well as the one
        // under test.
        stageEventFlags = c.flagsBefore;
        for (const char* e = c.spawns; *e; e++)
            talkStageEvent((char)('0' + c.stage), *e);
        talkStageEvent((char)('0' + c.stage), c.event);
        if (c.module != 0) {
            Boss* b = bossOf(c.module);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->x, px(c.bossX));
            EXPECT_EQ(b->y, px(c.bossY));
        }
        if (c.playerX != any) {
            EXPECT_EQ(player.x, px(c.playerX));
        }
        if (c.playerY != any) {
            EXPECT_EQ(player.y, px(c.playerY));
        }
        if (c.cameraX != any) {
            EXPECT_EQ(cameraX, c.cameraX);
        }
        if (c.cameraY != any) {
            EXPECT_EQ(cameraY, c.cameraY);
        }
        EXPECT_EQ(stageEventFlags, c.flagsAfter);
    }
    // The cameras that follow a placing: on stage 7 and 8 from the player just placed.
    load(7);
    player = Player{};
    talkStageEvent('7', 'h');
    talkStageEvent('7', 'i');
    EXPECT_EQ(cameraX, 320 - 290);
    EXPECT_EQ(cameraY, 12544 - 300);
    load(8);
    stageEventFlags = 0;
    talkStageEvent('8', 'h');
    talkStageEvent('8', 'i');
    // This comes to -162: the camera is not held at the map's left edge here.
    EXPECT_EQ(cameraX, 128 - 290);
    EXPECT_EQ(cameraY, 3712 - 170);
    EXPECT_EQ(stageEventFlags, 3u);
}

TEST_F(TalkEvents, TheHealerTurnsAndSparklesAndTheLastTowerDarkens) {
    ASSERT_TRUE(open);
    load(4);
    player = Player{};
    talkStageEvent('4', 'a');
    talkStageEvent('4', 'b');
    Boss* healer = bossOf(50);
    ASSERT_NE(healer, nullptr);
    EXPECT_NE(healer->flags & BossFacingLeft, 0);
    talkStageEvent('4', 'h');
    EXPECT_NE(player.state & FacingLeft, 0u);
    talkStageEvent('4', 'i');
    EXPECT_EQ(healer->flags & BossFacingLeft, 0);
    // Her attacks: a sparkle within 128 pixels of the player, then of herself.
    BossModule* m = bossModule(50);
    // Emptied so that the count below holds just what 'e' and 'f' add.
    listFreeAll(&m->effects);
    talkStageEvent('4', 'e');
    talkStageEvent('4', 'f');
    int sparkles = 0;
    for (ObjectNode* n = m->effects.first(); n; n = n->next)
        sparkles++;
    EXPECT_EQ(sparkles, 2);
    // Stage 8: the tower's veil, black at 0xA000 over the whole screen for 500 frames.
    screenOverlaysClear();
    load(8);
    talkStageEvent('8', 'g');
    ASSERT_NE(overlayList.first(), nullptr);
    const ScreenOverlay* veil = listPayload<ScreenOverlay>(overlayList.first());
    EXPECT_EQ(veil->kind, OverlayBlend);
    EXPECT_EQ(veil->framesLeft, 500);
    EXPECT_EQ(veil->amount, 0xA000u);
    EXPECT_EQ(veil->colour, 0);
    EXPECT_EQ(veil->c - veil->x, 640);
    EXPECT_EQ(veil->d - veil->y, 480);
    // overlayList is global, so the veil would otherwise stay for later tests.
    screenOverlaysClear();
}

} // namespace
