// The stage clear: the bonus arithmetic, the chime, the Ctrl speed-up, the end of a replay's tally
// and the replay save dialog of a live run.
#include "clear_fixture.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "records/replay_scene.h"
#include "stage/stage_clear.h"
#include "stage/stage_sounds.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

using namespace clear_fixture;

// Runs the stage clear phase by hand, frame by frame, and compares the score, the clear counter,
// the closing transition and the replay file at chosen counter values. clearWith sets the player's
// figures and starts the phase; runTo then steps frames until the counter or a transition stops
// it. Both work on the game's globals, so a leftover transition or overflow flag must be cleared
// before the next tally. Only the factor is checked without a stage: 12345 × 1.5 gives 18517.5 and
// is cut to 18517, −7.5 is cut towards zero to −7, and 3,000,000,000 is held at INT32_MAX.
TEST(ClearFactor, TheDifficultyFactorsAreSinglePrecisionAndTruncate) {
    EXPECT_EQ(clearScaledScore(12345, DifficultyEasy), 9876);
    EXPECT_EQ(clearScaledScore(12345, DifficultyNormal), 12345);
    EXPECT_EQ(clearScaledScore(5000, DifficultyHard), 6000);
    EXPECT_EQ(clearScaledScore(5, DifficultyHard), 6);
    EXPECT_EQ(clearScaledScore(12345, DifficultyImpossible), 18517);
    EXPECT_EQ(clearScaledScore(-5, DifficultyImpossible), -7);
    EXPECT_EQ(clearScaledScore(2000000000, DifficultyImpossible), INT32_MAX);
}

class StageClear : public TutorialStage {
  protected:
    // The figures go in before startStageClear, and the counter must be 0 afterwards, since runTo
    // counts from there. A failed ASSERT leaves only this helper, not the test that called it.
    void clearWith(int32_t score, int32_t grazes, int32_t hp, int32_t time, int32_t reflects) {
        player.score = score;
        player.grazeCount = grazes;
        player.hp = hp;
        player.timeLeft = time;
        player.reflectStock = reflects;
        startStageClear();
        ASSERT_EQ(stagePhase, PhaseStageClear);
        ASSERT_EQ(clearCounter, 0);
    }
    // Frames until the counter reaches t (or the limit).
    int runTo(int32_t t, PadBits held = 0, int limit = 1000) {
        int n = 0;
        // A counter already at t runs no frame, and a set transitionProc ends the loop early. The
        // limit keeps a counter that has stopped, such as a live tally at 599, from looping
        // forever.
        while (clearCounter < t && n < limit && transitionProc == nullptr) {
            frame(0, held);
            n++;
        }
        return n;
    }
};

TEST_F(StageClear, TheBonusesAddUpThenTheFactorApplies) {
    struct Case {
        Difficulty level;
        int32_t afterBonuses, final;
    } cases[] = {{DifficultyEasy, 5000, 4000}, {DifficultyNormal, 5000, 5000},
                 {DifficultyHard, 5000, 6000}, {DifficultyImpossible, 5000, 7500}};
    replayPlayback = 1; // no dialog: the tally runs to its end
    for (const Case& c : cases) {
        difficulty = c.level;
        // The case before ended with fadeOut set; with it still there runTo would return at once
        // and the score would stay at 1000.
        transitionProc = nullptr;
        clearWith(1000, 7, 4, 3000, 2); // 1000 + 700 + 200 + 3000 + 100
        // One frame short of the factor: at 249 every bonus is in, and at 250 the sum is scaled,
        // 5000 × 0.8 = 4000 at Easy.
        runTo(249);
        EXPECT_EQ(player.score, c.afterBonuses) << c.level;
        runTo(250);
        EXPECT_EQ(player.score, c.final) << c.level;
        runTo(600);
        EXPECT_EQ(clearCounter, 600);
        EXPECT_EQ(transitionProc, fadeOut); // the replay's tally ends at 600 without the dialog
        EXPECT_EQ(stageExitRequest, ExitNone);
    }
}

TEST_F(StageClear, CtrlRunsTenStepsAFrameAndEveryEventOnce) {
    replayPlayback = 1;
    clearWith(0, 3, 2, 100, 1);
    // Ten steps a frame reach 250 in 25 frames. A bonus skipped or paid twice within a frame's ten
    // steps would change the sum of 550, which the factor turns into 440.
    EXPECT_EQ(runTo(250, PAD_CTRL), 25);
    EXPECT_EQ(player.score, (int32_t)((300 + 100 + 100 + 50) * (double)0.8f));
}

TEST_F(StageClear, TheChimeRingsAtTheTallysThreeMoments) {
    replayPlayback = 1;
    clearWith(0, 0, 0, 0, 0);
    SoundClip chime = stageSounds[StageSoundKirakira];
    ASSERT_NE(chime, nullptr);
    const int32_t moments[] = {1, 280, 450};
    for (int32_t t : moments) {
        SCOPED_TRACE(t);
        // For t = 1 this is runTo(0), which runs no frame. Stopping the chime next makes sure that
        // any ringing seen at t was started by that very frame.
        runTo(t - 1);
        soundStop(chime);
        runTo(t - 1);
        EXPECT_EQ(soundIsPlaying(chime), 0);
        runTo(t);
        EXPECT_EQ(soundIsPlaying(chime), 1);
        soundStop(chime);
        runTo(t + 1);
        EXPECT_EQ(soundIsPlaying(chime), 0); // once, not every frame after
    }
    // A chime still ringing is left to ring on, not started again.
    clearWith(0, 0, 0, 0, 0);
    runTo(279);
    // The division comes before the mask: half the size, rounded down to a multiple of 4 bytes, so
    // that the position falls on a whole frame of 16-bit stereo. Half of 10 is 5, which becomes 4.
    uint32_t middle = platformSoundGetSize(chime) / 2 & ~3u;
    platformSoundSetPosition(chime, middle);
    soundPlay(chime);
    runTo(280);
    // A restart would have put the position back near 0, below the middle.
    EXPECT_GE(platformSoundGetPosition(chime), middle);
    soundStop(chime);
}

TEST_F(StageClear, ALiveRunWaitsAtTheDialogAndSavesIntoTheChosenSlot) {
    clearWith(100, 0, 4, 0, 0);
    // 59 frames of ten steps reach 590, and the 60th stops at 599 although it has steps left.
    EXPECT_EQ(runTo(599, PAD_CTRL), 60);
    for (int i = 0; i < 5; i++) frame(0, PAD_CTRL);
    EXPECT_EQ(clearCounter, 599); // a live tally stops there
    EXPECT_EQ(transitionProc, nullptr);
    frame(PAD_DOWN | PAD_UP); // only Up acts: still "OK"
    EXPECT_EQ(saveChoice, 0);
    // With Ctrl the frame runs ten steps. If each of them saw the press, the later ones would
    // confirm a slot as well, and the closing transition would already be set.
    frame(PAD_Z, PAD_CTRL); // Ctrl does not carry the press into the slot page
    EXPECT_EQ(savePage, 1);
    EXPECT_EQ(transitionProc, nullptr);
    // The slot page begins at slot 0, so two presses of Down lead to slot 2, whose bytes are read
    // below.
    frame(PAD_DOWN);
    frame(PAD_DOWN);
    frame(PAD_Z);
    EXPECT_EQ(transitionProc, fadeOut);
    std::ifstream in("data/7/kovreplay.dat", std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(file.size(), (size_t)replayFileBytes);
    const uint8_t* slot = file.data() + 2 * replaySlotBytes;
    EXPECT_NE(slot[0] | slot[1] << 8, 0);                 // dated
    EXPECT_EQ(slot[16], 9);                              // the tutorial
    EXPECT_EQ(slot[24] | slot[25] << 8, (300 * 4) / 5);  // (100 + 200) × 0.8
    EXPECT_EQ(file[0] | file[1] << 8, 0);                 // slot 0 stays empty
    EXPECT_LT(framesToExit(), 60);
    EXPECT_EQ(stageNextScene(stageExitRequest, stageNo, replayPlayback), stageRankingScene);
}

TEST_F(StageClear, NoDialogAfterAnOverflowAndNoSaveOnNo) {
    recordingOverflow = 1;
    clearWith(0, 0, 0, 0, 0);
    runTo(599, PAD_CTRL);
    EXPECT_EQ(clearCounter, 599);
    EXPECT_EQ(transitionProc, fadeOut);
    // Without this the second tally would not run a single frame, as runTo stops on a set
    // transition.
    transitionProc = nullptr;
    recordingOverflow = 0;
    clearWith(0, 0, 0, 0, 0);
    runTo(599, PAD_CTRL);
    frame(PAD_DOWN);
    frame(PAD_Z); // "No!!"
    EXPECT_EQ(transitionProc, fadeOut);
    std::ifstream in("data/7/kovreplay.dat", std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int k = 0; k < replaySlotCount; k++) EXPECT_EQ(file[(size_t)k * replaySlotBytes], 0) << k;
}

} // namespace
