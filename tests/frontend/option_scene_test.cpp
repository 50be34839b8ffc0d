// The option scene: the volume rows and their limits, the dot's moves, limits and burst, the
// loader's start state and tiling, and the settings write when the scene is left.
#include "frontend/option.h"
#include "graphics/effects.h"
#include "graphics/surface.h"
#include "platform/audio.h"
#include "platform/headless/headless_audio.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/loader.h"
#include "shell/settings.h"
#include "sound/menu_sounds.h"
#include "sound/music.h"
#include "sound/sound.h"
#include "stage/popup.h"
#include "title_fixture.h"

#include <fstream>
#include <iterator>

namespace {

using namespace title_fixture;

// Calls the scene's parts one at a time: optionVolumeStep on padPressed, optionDotStep on padHeld,
// optionDotTest on a made-up screen, and optionLoader, optionFrame and optionRelease where
// loading, drawing or saving matters. They share the cursor behind optionCursor and the global
// volumes bgmVolume and seVolume. The step tests point optionCursor at the fixture's own cursor;
// the others use one from the loader or from new, which optionRelease takes over. Sparks are
// counted by walking effectList.
int effectCount() {
    int n = 0;
    for (ObjectNode* node = effectList.first(); node != nullptr; node = node->next)
        n++;
    return n;
}

// The cursor is a plain member so that a test can set its row and dot directly. Keys and effects
// are global and are cleared again after each test.
class OptionScene : public DataFolderTest {
  protected:
    OptionCursor cursor{};
    void SetUp() override {
        DataFolderTest::SetUp();
        // The first value carries sixteen fraction bits, so 440 * 65536 stands for 440.
        cursor = {440 * 65536, optionMusicRow, 0, optionDotStartX, optionDotStartY};
        optionCursor = &cursor;
        padPressed = padHeld = 0;
    }
    void TearDown() override {
        // The member dies with the fixture, so a pointer to it must not outlive the test. Tests
        // that used another cursor have already had it released.
        if (optionCursor == &cursor) optionCursor = nullptr;
        padPressed = padHeld = 0;
        effectsClear();
        DataFolderTest::TearDown();
    }
    std::vector<char> settingsBytes() {
        std::ifstream in(data("5.bzo"), std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    }
};

// Left and right change the volume by 5 and stop at 0 and 100, so 3 goes to 0 and 98 to 100. One
// key acts per frame: a row change comes first and uses the frame up, then left, then right. Left
// at 0 changes nothing and does not use the frame up, which lets right raise 0 to 5.
TEST_F(OptionScene, VolumeRowsMoveAndStopAtTheirLimits) {
    struct Case {
        const char* what;
        int32_t row, volume;
        PadBits pressed;
        int32_t rowAfter, volumeAfter;
    } cases[] = {
        {"five to zero", optionMusicRow, 5, PAD_LEFT, optionMusicRow, 0},
        {"three to zero", optionMusicRow, 3, PAD_LEFT, optionMusicRow, 0},
        {"zero stays", optionMusicRow, 0, PAD_LEFT, optionMusicRow, 0},
        {"ninety-five to a hundred", optionMusicRow, 95, PAD_RIGHT, optionMusicRow, 100},
        {"ninety-eight to a hundred", optionMusicRow, 98, PAD_RIGHT, optionMusicRow, 100},
        {"a hundred stays", optionMusicRow, 100, PAD_RIGHT, optionMusicRow, 100},
        {"left before right", optionMusicRow, 50, PAD_LEFT | PAD_RIGHT, optionMusicRow, 45},
        {"left at zero lets right raise it", optionMusicRow, 0, PAD_LEFT | PAD_RIGHT, optionMusicRow, 5},
        {"down changes the row, left ignored", optionMusicRow, 50, PAD_DOWN | PAD_LEFT, optionEffectRow, 50},
        {"up on the music row does nothing", optionMusicRow, 50, PAD_UP, optionMusicRow, 50},
        {"effects: right", optionEffectRow, 50, PAD_RIGHT, optionEffectRow, 55},
        {"effects: five to zero", optionEffectRow, 5, PAD_LEFT, optionEffectRow, 0},
        {"up changes the row, right ignored", optionEffectRow, 50, PAD_UP | PAD_RIGHT, optionMusicRow, 50},
        {"down on the effect row does nothing", optionEffectRow, 50, PAD_DOWN, optionEffectRow, 50},
    };
    for (const Case& c : cases) {
        cursor.row = c.row;
        // Both volumes get 60 before the starting row's own is set, so a step that touched the
        // wrong one would no longer leave 60 there.
        bgmVolume = seVolume = 60;
        int32_t* volume = c.row == optionMusicRow ? &bgmVolume : &seVolume;
        int32_t* other = c.row == optionMusicRow ? &seVolume : &bgmVolume;
        *volume = c.volume;
        // The phase advances once per step whatever the keys did, even at a limit.
        int32_t phase = cursor.phase;
        padPressed = c.pressed;
        optionVolumeStep();
        EXPECT_EQ(cursor.row, c.rowAfter) << c.what;
        EXPECT_EQ(*volume, c.volumeAfter) << c.what;
        EXPECT_EQ(*other, 60) << c.what;
        EXPECT_EQ(cursor.phase, phase + 1) << c.what;
    }
}

// Follows the volumes down to the clips: the music takes bgmVolume and the five menu clips take
// seVolume, each turned from percent into the device's scale by soundVolumeFromPercent.
TEST_F(OptionScene, TheRunningMusicAndTheMenuSoundsTakeEachVolumeAtOnce) {
    ASSERT_EQ(soundInit(), 0);
    ASSERT_EQ(archiveOpen(&systemArchive, "data/1.bzo"), 0);
    ASSERT_EQ(menuSoundsLoad(), 0);
    ASSERT_EQ(soundLoadFile("data/3/skovb00.oto", &stageMusic), 0);
    soundPlayLooping(stageMusic);
    bgmVolume = 50;
    seVolume = 50;
    padPressed = PAD_LEFT;
    optionVolumeStep();
    EXPECT_EQ(platformSoundGetVolume(stageMusic), soundVolumeFromPercent(45));
    EXPECT_EQ(soundIsPlaying(menuDecision), 0); // the music row plays no sample

    padPressed = PAD_DOWN; // to the effect row: its sample starts from the next frame on
    optionVolumeStep();
    EXPECT_EQ(soundIsPlaying(menuDecision), 0);
    padPressed = PAD_RIGHT;
    optionVolumeStep();
    EXPECT_EQ(soundIsPlaying(menuDecision), 1);
    for (SoundClip clip : {menuCancel, menuCursor[0], menuCursor[1], menuCursor[2], menuDecision})
        EXPECT_EQ(platformSoundGetVolume(clip), soundVolumeFromPercent(55));
    EXPECT_EQ(platformSoundGetVolume(stageMusic), soundVolumeFromPercent(45)); // the music keeps its own
    // While the row stays chosen the sample goes on rather than starting over.
    headlessAudioMix(nullptr, 100);
    // The mix took the clip off 0, where a restart would go unnoticed. Nothing is mixed during the
    // next step, so an equal position afterwards means that the clip was left running.
    uint32_t position = platformSoundGetPosition(menuDecision);
    EXPECT_GT(position, 0u);
    padPressed = 0;
    optionVolumeStep();
    EXPECT_EQ(platformSoundGetPosition(menuDecision), position);
    EXPECT_EQ(soundIsPlaying(menuDecision), 1);

    // The clips are released while the sound system is still up, before soundShutdown.
    stageMusicRelease();
    menuSoundsRelease();
    archiveClose(&systemArchive);
    soundShutdown();
    bgmVolume = seVolume = 0;
}

// The limits are 640 - 4 = 636 and 480 - 4 = 476. Held keys count here, unlike on the volume rows,
// so the dot moves in each frame a direction stays down. The order is up, down, left, right, and
// only one of them acts, so it never moves diagonally.
TEST_F(OptionScene, TheDotMovesOnePixelForTheFirstHeldDirectionWithinTheScreen) {
    struct Case {
        const char* what;
        int32_t x, y;
        PadBits held;
        int32_t xAfter, yAfter;
    } cases[] = {
        {"up", 100, 100, PAD_UP, 100, 99},
        {"up before the others", 100, 100, PAD_UP | PAD_DOWN | PAD_LEFT, 100, 99},
        {"down before left and right", 100, 100, PAD_DOWN | PAD_RIGHT, 100, 101},
        {"left before right", 100, 100, PAD_LEFT | PAD_RIGHT, 99, 100},
        {"the top-left corner", 0, 0, PAD_UP, 0, 0},
        {"the left edge", 0, 50, PAD_LEFT, 0, 50},
        {"the right edge", 636, 50, PAD_RIGHT, 636, 50},
        {"the bottom edge", 50, 476, PAD_DOWN, 50, 476},
        {"nothing held", 7, 8, 0, 7, 8},
    };
    for (const Case& c : cases) {
        cursor.dotX = c.x;
        cursor.dotY = c.y;
        padHeld = c.held;
        optionDotStep();
        EXPECT_EQ(cursor.dotX, c.xAfter) << c.what;
        EXPECT_EQ(cursor.dotY, c.yAfter) << c.what;
    }
}

TEST_F(OptionScene, RedUnderTheDotBurstsItIntoSixteenSparksAndSendsItBack) {
    std::vector<uint16_t> screen(640 * 480, 0x0841);
    cursor.dotX = 200;
    cursor.dotY = 100;
    optionDotTest(screen.data(), 640); // nothing there: it stays
    EXPECT_EQ(cursor.dotX, 200);
    EXPECT_EQ(effectCount(), 0);
    // Row 102, column 202: two below and two to the right of the dot's position.
    screen[(100 + 2) * 640 + 200 + 2] = 0xF800; // the last of the four pixels it looks at
    optionDotTest(screen.data(), 640);
    EXPECT_EQ(cursor.dotX, optionDotStartX);
    EXPECT_EQ(cursor.dotY, optionDotStartY);
    EXPECT_EQ(effectCount(), 16);
    // Red next to the dot, outside the four pixels, does nothing.
    effectsClear();
    // Well away from the first red pixel, which is still in the buffer at (202, 102).
    cursor.dotX = 300;
    cursor.dotY = 300;
    screen[(300 + 3) * 640 + 300 + 3] = 0xF800;
    // One pixel to the right of the dot's position is not among the four, so the test looks at
    // separate points and not at a solid block.
    screen[(300 + 0) * 640 + 300 + 1] = 0xF800;
    optionDotTest(screen.data(), 640);
    EXPECT_EQ(cursor.dotX, 300);
    EXPECT_EQ(effectCount(), 0);
}

TEST_F(OptionScene, TheLoaderStartsTheCursorAndTilesTheBackgroundByTheGameRandom) {
    ASSERT_EQ(archiveOpen(&gameArchive, "data/2.bzo"), 0);
    // Null first, so the check after the loader proves that it made a cursor of its own.
    optionCursor = nullptr;
    std::vector<std::vector<uint16_t>> backgrounds;
    for (uint32_t seed : {1u, 2u}) {
        gameRandomSeed(seed);
        ASSERT_EQ(optionLoader(), 0);
        ASSERT_FALSE(loaderThread.failed.load());
        ASSERT_NE(optionCursor, nullptr);
        EXPECT_EQ(optionCursor->x, 440 * 65536);
        EXPECT_EQ(optionCursor->row, optionMusicRow);
        EXPECT_EQ(optionCursor->phase, 0);
        EXPECT_EQ(optionCursor->dotX, 14);
        EXPECT_EQ(optionCursor->dotY, 238);
        EXPECT_EQ(popupCount, 0);
        // Copied out now, because optionRelease lets the picture go. The pitch counts pixels, so
        // this takes all 480 rows.
        backgrounds.emplace_back(optionBg->pixels, optionBg->pixels + optionBg->pitch * 480);
        // Leaving writes the settings and hands over to the title.
        ASSERT_EQ(optionRelease(), 0);
        EXPECT_EQ(optionBg, nullptr);
        EXPECT_EQ(popupFont, nullptr);
    }
    EXPECT_NE(backgrounds[0], backgrounds[1]);
}

TEST_F(OptionScene, AVolumeOutOfRangeInTheSettingsFileShowsTheNearestItCanShow) {
    ASSERT_EQ(archiveOpen(&gameArchive, "data/2.bzo"), 0);
    optionCursor = nullptr;
    ASSERT_EQ(optionLoader(), 0);
    ASSERT_EQ(surfaceCreate(&backBuffer, 640, 480), 0);
    // The music row as drawn with the music volume at `volume`, the frame otherwise the same.
    auto musicRow = [&](int32_t volume) {
        bgmVolume = volume;
        // The phase and the dot go back to their start values, so that two rows can differ only by
        // the volume.
        optionCursor->phase = 0;
        optionCursor->dotX = optionDotStartX;
        optionCursor->dotY = optionDotStartY;
        EXPECT_EQ(optionFrame(), 0);
        std::vector<uint16_t> row;
        for (int y = optionMusicRow; y < optionMusicRow + 34; y++)
            row.insert(row.end(), backBuffer->pixels + y * backBuffer->pitch + 556,
                       backBuffer->pixels + y * backBuffer->pitch + 606);
        return row;
    };
    seVolume = 50;
    // Zero and a hundred have to differ, or the equalities below would also hold for a region that
    // shows no volume at all. Values below 0 are drawn as 0 and 1234 as 999.
    std::vector<uint16_t> zero = musicRow(0), hundred = musicRow(100), full = musicRow(999);
    EXPECT_NE(zero, hundred);
    EXPECT_EQ(musicRow(-5), zero); // the file is not checked: a negative volume plays silent
    EXPECT_EQ(musicRow(-123456), zero);
    EXPECT_EQ(musicRow(1234), full);
    surfaceRelease(&backBuffer);
    ASSERT_EQ(optionRelease(), 0);
    bgmVolume = seVolume = 0;
}

TEST_F(OptionScene, LeavingWritesTheSettingsOrSaysWhyNot) {
    // Made with new because optionRelease takes the cursor over and leaves the pointer null; the
    // fixture's member must not be handed to it.
    optionCursor = new OptionCursor(cursor);
    vsyncWait = 1;
    seVolume = 35;
    bgmVolume = 100;
    ASSERT_EQ(optionRelease(), 0);
    EXPECT_EQ(optionSaveResult, 0);
    EXPECT_EQ(SceneProc, titleStart);
    EXPECT_EQ(sceneRelease, nullptr);
    EXPECT_EQ(optionCursor, nullptr);
    // Three 32-bit little-endian values in file order: vsyncWait 1, seVolume 35, bgmVolume 100.
    std::vector<char> expected = {1, 0, 0, 0, 35, 0, 0, 0, 100, 0, 0, 0};
    EXPECT_EQ(settingsBytes(), expected);

    // The settings file's place taken by a folder: the write fails, the game goes on.
    fs::remove(data("5.bzo"));
    // The inner folder keeps 5.bzo from being empty, so a file cannot simply replace it.
    fs::create_directories(data("5.bzo") / "in-the-way");
    optionCursor = new OptionCursor(cursor);
    // Cleared so that titleStart below can only come from this second release.
    SceneProc = nullptr;
    testing::internal::CaptureStderr();
    ASSERT_EQ(optionRelease(), 0);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(optionSaveResult, 1);
    EXPECT_NE(said.find("cannot write the settings file"), std::string::npos) << said;
    EXPECT_EQ(SceneProc, titleStart);
    EXPECT_EQ(bgmVolume, 100); // still in force for this run
    seVolume = bgmVolume = 0;
}

} // namespace
