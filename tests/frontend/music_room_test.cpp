// The music room: the cursor's limits, decide starting, stopping and switching tracks, the bars
// and strips that move only while music plays, a missing track, and the release that leaves the
// title to start its own music again.
#include "frontend/music_room.h"
#include "frontend/title_menu.h"
#include "graphics/transitions.h"
#include "platform/audio.h"
#include "platform/headless/headless_audio.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/loader.h"
#include "shell/settings.h"
#include "sound/music.h"
#include "sound/sound.h"
#include "title_fixture.h"

namespace {

using namespace title_fixture;

// Loads the room with musicRoomLoader before each test and then plays it by hand, one
// musicRoomStep per frame with the keys in padPressed. What a step did is read back from globals:
// the cursor, the playing track, the stageMusic clip, the bars and the strips. Sound goes to the
// headless device, where headlessAudioMix moves the play position on. As all of this state is
// global, TearDown has to put it back for the next test.
class MusicRoom : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // All seventeen tracks beside the title music the fixture links.
        fs::path generated = fs::path(VANTOR_DATA_ROOT) / "data" / "3";
        // Track 0 is left out because its link is already there, and create_symlink throws when
        // the name exists.
        for (int k = 1; k < musicRoomTracks; k++) {
            char path[32];
            musicRoomTrackPath(k, path, sizeof path);
            fs::create_symlink(generated / fs::path(path).filename(), root / path);
        }
        ASSERT_EQ(soundInit(), 0);
        ASSERT_EQ(archiveOpen(&gameArchive, "data/2.bzo"), 0);
        bgmVolume = 50;
        padPressed = 0;
        // Has to come before the loader, which draws the colours: the first test seeds with 7
        // again to replay those draws.
        gameRandomSeed(7);
        ASSERT_EQ(musicRoomLoader(), 0);
        ASSERT_FALSE(loaderThread.failed.load());
    }
    void TearDown() override {
        padPressed = 0;
        transitionProc = nullptr;
        // A test that has left the room itself has a null list here, and the release must not run
        // twice. The clip is released before soundShutdown, while the sound system is still up.
        if (musicRoomBarList != nullptr) musicRoomRelease();
        stageMusicRelease();
        soundShutdown();
        bgmVolume = 0;
        DataFolderTest::TearDown();
    }
    int step(PadBits pressed) {
        padPressed = pressed;
        int result = musicRoomStep();
        padPressed = 0;
        return result;
    }
    // Rows count downwards, so a top of 480, one past the last row 479, means that nothing of the
    // bar is in view.
    bool barsAtRest() const {
        for (int i = 0; i < musicRoomBars; i++)
            if (musicRoomBarList[i].top != 480) return false;
        return true;
    }
};

TEST_F(MusicRoom, StartsSilentWithTheBarsAtRest) {
    EXPECT_EQ(trackCursor, 0);
    EXPECT_EQ(playingTrack, 255);
    EXPECT_EQ(stripUpperX, 0);
    EXPECT_EQ(stripLowerX, 320);
    for (int i = 0; i < musicRoomBars; i++)
        EXPECT_EQ(musicRoomBarList[i].x, 2 + 16 * i);
    EXPECT_TRUE(barsAtRest());
    // The colours are the first three draws of the game random.
    gameRandomSeed(7);
    uint16_t red = (uint16_t)(gameRandomNext() & 255), green = (uint16_t)(gameRandomNext() & 255);
    EXPECT_EQ(meterRed, red);
    EXPECT_EQ(meterGreen, green);
}

// Tracks run from 0 to 16 and the cursor stays put at either end rather than wrapping round.
TEST_F(MusicRoom, TheCursorStopsAtTheFirstAndLastTrack) {
    struct Case {
        const char* what;
        int8_t from;
        PadBits pressed;
        int8_t to;
    } cases[] = {
        {"up at 0", 0, PAD_UP, 0},
        {"down", 0, PAD_DOWN, 1},
        {"down at 16", 16, PAD_DOWN, 16},
        {"up", 16, PAD_UP, 15},
        {"up before down", 5, PAD_UP | PAD_DOWN, 4},
    };
    for (const Case& c : cases) {
        trackCursor = c.from;
        ASSERT_EQ(step(c.pressed), 0);
        EXPECT_EQ(trackCursor, c.to) << c.what;
    }
}

TEST_F(MusicRoom, DecideStartsStopsAndSwitchesTracks) {
    trackCursor = 3;
    ASSERT_EQ(step(PAD_Z), 0);
    EXPECT_EQ(playingTrack, 3);
    ASSERT_NE(stageMusic, nullptr);
    EXPECT_EQ(soundIsPlaying(stageMusic), 1);
    headlessAudioMix(nullptr, 44100);
    EXPECT_GT(platformSoundGetPosition(stageMusic), 0u);
    ASSERT_EQ(step(PAD_Z), 0); // the same track again: it stops
    EXPECT_EQ(playingTrack, 255);
    EXPECT_EQ(stageMusic, nullptr);
    ASSERT_EQ(step(PAD_Z), 0);
    // Moves track 3 off its start, so that position 0 after the switch can only come from a fresh
    // start.
    headlessAudioMix(nullptr, 44100);
    ASSERT_EQ(step(PAD_DOWN), 0);
    ASSERT_EQ(step(PAD_Z), 0); // another track: from its start
    EXPECT_EQ(playingTrack, 4);
    ASSERT_NE(stageMusic, nullptr);
    EXPECT_EQ(soundIsPlaying(stageMusic), 1);
    EXPECT_EQ(platformSoundGetPosition(stageMusic), 0u);
    // Cancel with decide in the same frame: decide only.
    ASSERT_EQ(step(PAD_Z | PAD_X), 0);
    EXPECT_EQ(transitionProc, nullptr);
    // In the frame before, decide stopped track 4 and the cancel was dropped. Pressed alone,
    // cancel starts the grid transition.
    ASSERT_EQ(step(PAD_X), 0);
    EXPECT_EQ(transitionProc, grid);
    EXPECT_EQ(transitionCounter, 0);
}

TEST_F(MusicRoom, BarsAndStripsMoveOnlyWhileMusicPlays) {
    for (int i = 0; i < 100; i++)
        ASSERT_EQ(step(0), 0);
    EXPECT_TRUE(barsAtRest());
    EXPECT_EQ(stripUpperX, 0);
    EXPECT_EQ(stripLowerX, 320);

    ASSERT_EQ(step(PAD_Z), 0);
    bool rose = false;
    int32_t highest = 480;
    // Counting starts at 1 because the deciding frame already moved the strips. That makes 100
    // frames of 2 pixels: the upper strip goes from 0 to 200, the lower one from 320 to 120.
    for (int i = 1; i < 100; i++) {
        ASSERT_EQ(step(0), 0);
        for (int b = 0; b < musicRoomBars; b++) {
            rose = rose || musicRoomBarList[b].top < 480;
            highest = std::min(highest, musicRoomBarList[b].top);
        }
    }
    EXPECT_TRUE(rose);
    EXPECT_GE(highest, 122); // never above 120, then sinking 2
    EXPECT_EQ(stripUpperX, (2 * 100) % 322);
    EXPECT_EQ(stripLowerX, 320 - 2 * 100);

    ASSERT_EQ(step(PAD_Z), 0); // stop: the bars sink back in at most 180 frames
    // The longest way down is from 120 to 480 at 2 rows a frame: 360 / 2 = 180.
    for (int i = 0; i < 180; i++)
        ASSERT_EQ(step(0), 0);
    EXPECT_TRUE(barsAtRest());
    int32_t upper = stripUpperX;
    ASSERT_EQ(step(0), 0);
    EXPECT_EQ(stripUpperX, upper);
}

TEST_F(MusicRoom, AMissingTrackEndsTheFrame) {
    // Only the link in the test's folder goes; the generated track behind it stays for the other
    // tests.
    fs::remove(root / "data/3/skovb09.oto");
    trackCursor = 9;
    testing::internal::CaptureStderr();
    EXPECT_EQ(step(PAD_Z), 1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("data/3/skovb09.oto"), std::string::npos) << said;
    EXPECT_EQ(stageMusic, nullptr);
}

TEST_F(MusicRoom, LeavingStopsTheTrackAndTheTitleStartsItsOwnMusic) {
    trackCursor = 6;
    ASSERT_EQ(step(PAD_Z), 0);
    ASSERT_EQ(musicRoomRelease(), 0);
    EXPECT_EQ(stageMusic, nullptr);
    EXPECT_EQ(musicRoomBarList, nullptr);
    EXPECT_EQ(SceneProc, titleStart);
    // Stands in for the scene change: titleStart learns that the music room came before it and is
    // then called directly.
    previousScene = musicRoomStart;
    ASSERT_EQ(titleStart(), 0);
    ASSERT_NE(stageMusic, nullptr);
    EXPECT_EQ(soundIsPlaying(stageMusic), 1);
    EXPECT_EQ(platformSoundGetPosition(stageMusic), 0u);
    EXPECT_EQ(transitionProc, shatter);
    titleChoice = -1;
    ASSERT_EQ(titleRelease(), 0);
    transitionProc = nullptr;
}

} // namespace
