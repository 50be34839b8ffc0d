// The pause and game-over menus in the tutorial: each choice to its exit request, transition and
// next scene, the resume paths and the music, and the game-over picture's draws.
#include "clear_fixture.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "records/ranking.h"
#include "stage/game_over.h"
#include "stage/pause.h"
#include "tests/shell/game_random_draws.h"

#include <vector>

namespace {

using namespace clear_fixture;

// Drives the pause and game-over menus frame by frame with chosen keys and follows each choice
// from cursor to question, exit request, transition and StageExit. Both fixtures build on the
// tutorial stage; open() and die() bring up their menu and check that the phase changed. The menus
// keep their state in globals, as do the scene, the transition and the exit request, so tests that
// loop over several endings put these back between rounds. stageNextScene, which turns a request
// into the next scene, is also checked on its own with a table.
class PauseMenu : public TutorialStage {
  protected:
    void open() {
        padPressed = PAD_SHIFT;
        startPause();
        padPressed = 0;
        ASSERT_EQ(stagePhase, PhasePause);
    }
};

TEST_F(PauseMenu, EachEndingChoiceIsConfirmedAndLeadsToItsExit) {
    struct Case {
        int downs;
        int32_t exit;
        TransitionFunction transition;
        SceneFunction next;
    } cases[] = {{1, ExitRetry, doorsClose, StageSetup},
                 {2, ExitToTitle, slideIn, titleStart},
                 {3, ExitToRanking, doorsClose, rankingStart}};
    // The last round ended in StageExit, so scene and phase are set back before the menu can open
    // again.
    for (const Case& c : cases) {
        SceneProc = StageFrame;
        stagePhase = PhaseAction;
        open();
        // Four entries, 0 to 3: five presses would pass the end if the cursor wrapped, and the
        // five presses back would pass the start likewise.
        for (int i = 0; i < 5; i++) frame(PAD_DOWN); // held at the last entry
        EXPECT_EQ(pauseCursor, 3);
        for (int i = 0; i < 5; i++) frame(i % 2 ? PAD_LEFT : PAD_UP); // Left moves up as well
        EXPECT_EQ(pauseCursor, 0);
        // The keys alternate, so reaching entry 2 takes Down and then Right, which proves that
        // Right moves down as well.
        for (int i = 0; i < c.downs; i++) frame(i % 2 ? PAD_RIGHT : PAD_DOWN);
        ASSERT_EQ(pauseCursor, c.downs);
        frame(PAD_Z);
        EXPECT_EQ(pauseConfirm, 1);
        // The first Z only asks the question; nothing is requested until yes is confirmed.
        EXPECT_EQ(stageExitRequest, ExitNone);
        frame(PAD_LEFT); // no
        frame(PAD_Z);    // no: back to choosing
        EXPECT_EQ(pauseConfirm, 0);
        frame(PAD_Z);
        EXPECT_EQ(pauseNo, 1); // the answer stays where it was
        frame(PAD_RIGHT);      // yes again
        EXPECT_EQ(pauseNo, 0);
        frame(PAD_Z);
        EXPECT_EQ(stageExitRequest, c.exit) << c.downs;
        EXPECT_EQ(transitionProc, c.transition) << c.downs;
        EXPECT_LT(framesToExit(), 100);
        EXPECT_EQ(SceneProc, StageExit);
        EXPECT_EQ(stageNextScene(stageExitRequest, 9, 0), c.next) << c.downs;
        // A request or transition left over would carry into the next round.
        transitionProc = nullptr;
        stageExitRequest = ExitNone;
    }
}

TEST_F(PauseMenu, ShiftResumesInBothStatesAndXOnlyWhileChoosing) {
    open();
    frame(PAD_X);
    EXPECT_EQ(stagePhase, PhaseAction);
    open();
    frame(PAD_SHIFT);
    EXPECT_EQ(stagePhase, PhaseAction);
    open();
    frame(PAD_DOWN);
    frame(PAD_Z);
    ASSERT_EQ(pauseConfirm, 1);
    frame(PAD_X); // cancels the question only
    EXPECT_EQ(stagePhase, PhasePause);
    EXPECT_EQ(pauseConfirm, 0);
    // The cursor is still on entry 1, so Z asks again, and Shift then has to resume from within
    // the question.
    frame(PAD_Z);
    frame(PAD_SHIFT);
    EXPECT_EQ(stagePhase, PhaseAction);
    open();
    // The cursor stood on entry 1 when the menu last closed. Z resumes here only because opening
    // puts it back to 0.
    frame(PAD_Z); // resume is entry 0
    EXPECT_EQ(stagePhase, PhaseAction);
    EXPECT_EQ(stageExitRequest, ExitNone);
    EXPECT_EQ(transitionProc, nullptr);
}

TEST_F(PauseMenu, TheMusicStopsWhereItStandsAndTheChannelInUseGoesOn) {
    // The tutorial has no second music: a short silent one stands in (the release frees it).
    PlatformSoundFormat format{2, 44100, 16};
    // Four seconds of silence: 44100 frames × 4 bytes (two 16-bit channels) × 4.
    std::vector<uint8_t> silence(44100 * 4 * 4, 0);
    secondMusic = platformSoundCreate(&format, silence.data(), silence.size());
    ASSERT_NE(secondMusic, nullptr);
    ASSERT_NE(stageMusic, nullptr);
    for (int32_t channel : {1, 2}) {
        SCOPED_TRACE(channel);
        SoundClip playing = channel == 1 ? stageMusic : secondMusic;
        SoundClip other = channel == 1 ? secondMusic : stageMusic;
        musicChannel = channel;
        soundStop(other);
        // Starting halfway lets a rewind show up as a smaller position, and leaves the silent clip
        // two seconds before it loops. The mask rounds down to a whole four-byte frame.
        uint32_t middle = platformSoundGetSize(playing) / 2 & ~3u;
        platformSoundSetPosition(playing, middle);
        soundPlayLooping(playing);
        stagePhase = PhaseAction;
        open();
        EXPECT_EQ(soundIsPlaying(stageMusic), 0);
        EXPECT_EQ(soundIsPlaying(secondMusic), 0);
        uint32_t stopped = platformSoundGetPosition(playing);
        EXPECT_GE(stopped, middle); // not rewound
        frame(PAD_SHIFT);
        ASSERT_EQ(stagePhase, PhaseAction);
        EXPECT_EQ(soundIsPlaying(playing), 1);
        EXPECT_EQ(platformSoundIsLooping(playing), 1);
        EXPECT_EQ(soundIsPlaying(other), 0);
        EXPECT_GE(platformSoundGetPosition(playing), stopped); // on from where it stopped
    }
    soundStop(stageMusic);
    soundStop(secondMusic);
}

// A Shift that is merely held must not open the menu; startPause goes by padPressed, the keys that
// went down this frame.
TEST_F(PauseMenu, NoPauseWithoutAShiftPressThisFrame) {
    padPressed = 0;
    padHeld = PAD_SHIFT;
    startPause();
    EXPECT_EQ(stagePhase, PhaseAction);
}

// Playback outranks the rest: each such row leads to the title, whatever the choice or stage.
// Otherwise stage 8 goes to the ending for both no request and the ranking, while a retry there
// still sets the stage up again.
TEST(StageExits, ChoicesLeadToTheirScenesAndStageEightToTheEnding) {
    SceneFunction savedEnding = stageEndingScene;
    stageEndingScene = titleFrame; // any procedure stands in for the ending's start
    struct Case {
        int32_t exit, stage, playback;
        SceneFunction next;
    } cases[] = {
        {ExitNone, 9, 0, rankingStart},     {ExitToRanking, 3, 0, rankingStart}, {ExitNone, 8, 0, titleFrame},
        {ExitToRanking, 8, 0, titleFrame},  {ExitRetry, 8, 0, StageSetup},       {ExitContinue, 1, 0, StageSetup},
        {ExitToTitle, 2, 0, titleStart},    {ExitNone, 9, 1, titleStart},        {ExitRetry, 9, 1, titleStart},
        {ExitContinue, 9, 1, titleStart},   {ExitToRanking, 8, 1, titleStart},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stageNextScene(c.exit, c.stage, c.playback), c.next) << c.exit << " " << c.stage << " " << c.playback;
    // The ending scene is global. The checks above are EXPECTs, so a failed row still reaches this
    // line.
    stageEndingScene = savedEnding;
}

class GameOver : public TutorialStage {
  protected:
    // 23 is the highest stun count at which the game-over phase may start; the first test shows
    // that 24 still waits.
    void die() {
        player.hp = 0;
        player.stunFrames = 23;
        checkGameOver();
        ASSERT_EQ(stagePhase, PhaseGameOver);
    }
};

TEST_F(GameOver, WaitsForTheKnockBackThenDrawsTheLettersStyle) {
    player.hp = 0;
    player.stunFrames = 24;
    checkGameOver();
    EXPECT_EQ(stagePhase, PhaseAction);
    // The style is the next random number's low three bits. It is drawn ahead here and the
    // generator put back, so die() draws the same number.
    GameRandomState before = gameRandom;
    int style = gameRandomNext() & 7;
    gameRandom = before;
    die();
    int letters = 0;
    for (ObjectNode* n = overPieces.first(); n != nullptr; n = n->next) {
        const OverPiece& p = *listPayload<OverPiece>(n);
        EXPECT_EQ(p.index, 7 - letters); // the newest, the last letter, first
        EXPECT_EQ(p.x >> 16, 96 + 64 * p.index);
        // Draws 0 and 1 are styles of their own; 2 to 7 share OverScaled and keep the number as
        // motion, so a draw of 5 gives OverScaled with motion 5.
        EXPECT_EQ(p.style, style <= 1 ? style : OverScaled);
        if (style >= 2) EXPECT_EQ(p.motion, style);
        letters++;
    }
    EXPECT_EQ(letters, 8);
    // One style draw, then three (styles 0 and 1) and four more per letter.
    EXPECT_EQ(drawsBetween(before, gameRandom, 100), 1 + 8 * (style <= 1 ? 7 : 4));
}

TEST_F(GameOver, ContinueAndTitleAreConfirmedWithUpAndDown) {
    struct Case {
        bool down;
        int32_t exit;
        TransitionFunction transition;
    } cases[] = {{false, ExitContinue, frameLines}, {true, ExitToTitle, fadeOut}};
    for (const Case& c : cases) {
        SceneProc = StageFrame;
        stagePhase = PhaseAction;
        die();
        if (c.down) frame(PAD_DOWN);
        frame(PAD_Z);
        ASSERT_EQ(overConfirm, 1);
        frame(PAD_DOWN); // no
        frame(PAD_Z);    // no cancels
        EXPECT_EQ(overConfirm, 0);
        // Asking again keeps the earlier no, so Left and Right would show if they changed it, and
        // Up is needed to get back to yes.
        frame(PAD_Z);
        frame(PAD_LEFT | PAD_RIGHT); // not the keys of this question
        EXPECT_EQ(overNo, 1);
        frame(PAD_UP);
        EXPECT_EQ(overNo, 0);
        frame(PAD_Z);
        EXPECT_EQ(stageExitRequest, c.exit);
        EXPECT_EQ(transitionProc, c.transition);
        EXPECT_LT(framesToExit(), 100);
        EXPECT_EQ(soundIsPlaying(overMusic), 0);
        transitionProc = nullptr;
        stageExitRequest = ExitNone;
    }
}

// Both columns show their highlighted entry under red, the yes/no column too while the choice is
// still being made.
TEST_F(GameOver, EachColumnHighlightsItsEntryWhileChoosing) {
    die();
    ASSERT_EQ(overConfirm, 0);
    std::vector<uint16_t> yes(640 * 480), no(640 * 480);
    // Only overNo changes between the two draws, so a difference at the probed pixels comes from
    // the highlight.
    overNo = 0;
    overDraw(yes.data(), 640);
    overNo = 1;
    overDraw(no.data(), 640);
    // The top five bits of a 5-6-5 pixel are its red.
    auto red = [](uint16_t pixel) { return pixel >> 11; };
    const int x = 606, yesRow = 352 + 16, noRow = 400 + 16;
    EXPECT_GT(red(yes[yesRow * 640 + x]), red(no[yesRow * 640 + x]));
    EXPECT_GT(red(no[noRow * 640 + x]), red(yes[noRow * 640 + x]));
}

TEST_F(GameOver, SparksComeEveryThirtySecondFrameAndBurnIntoTheSnapshot) {
    die();
    for (int f = 0; f < 31; f++) frame();
    int sparks = 0;
    for (ObjectNode* n = overPieces.first(); n != nullptr; n = n->next)
        sparks += listPayload<OverPiece>(n)->style == OverSpark;
    EXPECT_EQ(sparks, 0);
    frame();
    ASSERT_EQ(overClock, 32);
    // New pieces go to the front of the list, so the spark stands before the letters.
    OverPiece& spark = *listPayload<OverPiece>(overPieces.first());
    ASSERT_EQ(spark.style, OverSpark);
    EXPECT_EQ(spark.scale, 0);
    // The timer is copied now because the piece may be gone from the list before the loop ends.
    int life = spark.timer;
    for (int f = 0; f <= life; f++) frame();
    // The spark (and any later one still burning) is gone once its timer ran out.
    for (ObjectNode* n = overPieces.first(); n != nullptr; n = n->next) {
        const OverPiece& p = *listPayload<OverPiece>(n);
        // Another spark may have started meanwhile, so sparks may remain, but none whose timer has
        // run below 0.
        if (p.style == OverSpark) EXPECT_GE(p.timer, 0);
    }
}

} // namespace
