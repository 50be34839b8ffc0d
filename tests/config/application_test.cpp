// The tool's frame: the entry and its exit codes, the window procedure and message pump, the
// mouse, the frame keeper, and whole runs on the headless backend.
#include "config/application.h"
#include "config/fps.h"
#include "config/game.h"
#include "config/mouse.h"
#include "config/settings_screen.h"
#include "config_fixture.h"
#include "platform/clock.h"
#include "platform/mouse.h"

#include <cstdlib>
#include <sys/wait.h>

namespace {

using namespace oru;
using config_fixture::readSettings;
using config_fixture::writeSettings;

// A step sets the state of the buttons, so a click takes two of them: one with the button down and
// a later one with buttons 0.
HeadlessMouseStep at(uint32_t frame, int x, int y, uint32_t buttons) {
    return HeadlessMouseStep{frame, x, y, buttons, 0};
}

class ToolRun : public config_fixture::ToolFolder {
  protected:
    // The test must have constructed its Game before calling this, because applicationMain works
    // on an application object that already exists. The configuration and the mouse script have to
    // be in place before the entry starts, as it returns only when the run is over.
    int run(const HeadlessConfig& config, const std::vector<HeadlessMouseStep>& mouse) {
        headlessConfigure(config);
        headlessMouseScript(mouse);
        return system::applicationMain();
    }
};

// The folder gets settings but no archive, so the first picture fails to load. The run must end
// before any frame is presented and must leave the settings file with the values written here.
TEST_F(ToolRun, WithoutItsArchiveTheToolShowsTheMissingPictureAndEndsWithMinusOne) {
    writeSettings(settingsPath(), {1, 50, 50});
    Game game;
    HeadlessConfig config;
    config.frameLimit = 10;
    EXPECT_EQ(run(config, {}), -1);
    const HeadlessResults& results = headlessResults();
    ASSERT_EQ(results.messageBoxes.size(), 1u);
    EXPECT_EQ(results.messageBoxes[0], "例外のため強制終了: 画像の読込に失敗しました\n4/font00.png");
    EXPECT_EQ(results.framesPresented, 0u);
    EXPECT_EQ(readSettings(settingsPath()), (std::vector<int32_t>{1, 50, 50}));
}

// No Game is constructed, so the entry has nothing to run and must answer with one message box and
// −1.
TEST_F(ToolRun, WithoutAnApplicationObjectTheEntrySaysSo) {
    HeadlessConfig config;
    EXPECT_EQ(run(config, {}), -1);
    ASSERT_EQ(headlessResults().messageBoxes.size(), 1u);
    EXPECT_EQ(headlessResults().messageBoxes[0],
              "例外のため強制終了: アプリケーションの実体が作成されていませんよ");
}

// The archive is absent here too, yet the message is about the window: the window is made before
// the first picture is loaded.
TEST_F(ToolRun, AWindowThatCannotBeMadeIsReported) {
    Game game;
    HeadlessConfig config;
    config.windowFails = true;
    EXPECT_EQ(run(config, {}), -1);
    EXPECT_EQ(headlessResults().messageBoxes.at(0), "例外のため強制終了: CreateWindow失敗");
}

TEST_F(ToolRun, ClickingPlusThenSaveWritesTheFileAndEndsTheRun) {
    copyArchive();
    writeSettings(settingsPath(), {0, 40, 60});
    Game game;
    HeadlessConfig config;
    config.frameLimit = 200; // a safety net: the save ends the run long before
    // The press at frame 5 on the plus button raises the third setting by one step of 5, from 60
    // to 65, and frame 6 lets go. The press at frame 10 is on the save button; it needs no release
    // step, since the press itself ends the run.
    int code = run(config, {at(5, 216, 56, PLATFORM_MOUSE_LEFT), at(6, 216, 56, 0),
                            at(10, 60, 200, PLATFORM_MOUSE_LEFT)});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readSettings(settingsPath()), (std::vector<int32_t>{0, 40, 65}));
    EXPECT_EQ(headlessResults().framesPresented, 10u);
    EXPECT_TRUE(headlessResults().messageBoxes.empty());
    // The frames were the screen's: 256×256 with the background drawn.
    int w = 0, h = 0;
    const std::vector<uint32_t>& frame = headlessLastFrameXrgb(&w, &h);
    EXPECT_EQ(w, 256);
    EXPECT_EQ(h, 256);
    int lit = 0;
    // The mask drops the unused top byte of each XRGB pixel. Of the 65536 pixels more than 60000
    // must be other than black, which leaves room for dark spots in the picture but not for a
    // missing background.
    for (uint32_t p : frame)
        lit += (p & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 60000);
}

// The same click on plus as in the save test, but with no save after it: the run ends at the frame
// limit, the new value 65 lives only in the screen object and the file keeps 60.
TEST_F(ToolRun, ClosingTheWindowLeavesTheFileAlone) {
    copyArchive();
    writeSettings(settingsPath(), {0, 40, 60});
    Game game;
    HeadlessConfig config;
    config.frameLimit = 30;
    EXPECT_EQ(run(config, {at(5, 216, 56, PLATFORM_MOUSE_LEFT), at(6, 216, 56, 0)}), 0);
    EXPECT_EQ(headlessResults().framesPresented, 30u);
    EXPECT_EQ(readSettings(settingsPath()), (std::vector<int32_t>{0, 40, 60}));
    EXPECT_FALSE(headlessResults().windowCreated); // taken down when the run ended
    // The scene can still be read after the run because game, which holds the scene manager, lives
    // until the end of the test. The cast is unchecked and relies on the settings screen being the
    // current scene.
    auto* screen = static_cast<config::Config*>(game.sceneManager()->currentScene());
    EXPECT_EQ(screen->bgmVolume, 65);
    EXPECT_EQ(screen->frameCounter, 30);
}

TEST_F(ToolRun, NoFramesRunWhileTheWindowIsInactive) {
    copyArchive();
    Game game;
    HeadlessConfig config;
    config.frameLimit = 40;
    // The window goes inactive at frame 10 and active again with the next event, which carries the
    // 60000 ms that pass in between.
    config.events = {HeadlessEvent{10, PlatformEvent{PLATFORM_EVENT_ACTIVATE, 0, 0}, 0},
                     HeadlessEvent{11, PlatformEvent{PLATFORM_EVENT_ACTIVATE, 0, 1}, 60000}};
    uint32_t before = 0;
    // The steps of run() are written out here so that the clock can be read after
    // headlessConfigure and before the entry starts.
    headlessConfigure(config);
    before = platformMilliseconds();
    headlessMouseScript({});
    EXPECT_EQ(system::applicationMain(), 0);
    auto* screen = static_cast<config::Config*>(game.sceneManager()->currentScene());
    EXPECT_EQ(screen->frameCounter, 40); // every update was a presented frame
    // 40 frames of 16.7 ms and the minute spent in the background.
    uint32_t elapsed = platformMilliseconds() - before;
    // The bounds allow one frame either way, with 16.7 ms cut to 16 below and rounded to 17 above:
    // 60624 to 60697 ms, around an expected 60667 or so.
    EXPECT_GE(elapsed, 60000u + 39 * 16);
    EXPECT_LE(elapsed, 60000u + 41 * 17);
}

// A handler that records what reaches it and consumes the messages it is told to.
struct Recorder : system::IWindowEvent, system::IMouseEvent {
    // Shared between recorders and not owned, so one log shows how many of them a message reached.
    std::vector<uint32_t>* log;
    uint32_t consumes;
    std::vector<int> wheels;
    Recorder(std::vector<uint32_t>* l, uint32_t c) : log(l), consumes(c) {}
    int handle(system::Window*, uint32_t message, uintptr_t, intptr_t) override {
        log->push_back(message);
        // A nonzero result consumes the message, and the handlers after this one do not see it.
        return message == consumes;
    }
    void onMouseMessage(uint32_t message, uintptr_t wParam, intptr_t) override {
        // The wheel distance is the signed high word of wParam. Without the cast to int16_t a turn
        // of −240 would read as 65296.
        if (message == system::WM_MOUSEWHEEL) wheels.push_back((int16_t)(wParam >> 16));
    }
};

TEST(ToolWindow, HandlersRunInOrderAndCloseLeadsToTheQuitMessage) {
    HeadlessConfig config;
    headlessConfigure(config);
    headlessMouseScript({});
    system::Window window;
    system::windowCreate(&window, "test", 256, 256);
    std::vector<uint32_t> log;
    // Kept in a variable because the test reads its wheels later and deletes it itself; the window
    // knows it only through the MouseEvent.
    Recorder* mouse = new Recorder(&log, 0);
    // The order of adding is the order of handling. DestroyEvent stands before both recorders,
    // which is why WM_DESTROY never shows up in the log.
    system::windowAddHandler(&window, new system::DestroyEvent());
    system::windowAddHandler(&window, new system::MouseEvent(mouse));
    // This recorder consumes WM_PAINT and the next one consumes nothing the test sends, so a
    // message that passes both is logged twice and a consumed one once.
    system::windowAddHandler(&window, new Recorder(&log, system::WM_PAINT));
    system::windowAddHandler(&window, new Recorder(&log, 0));
    system::windowShow(&window); // activates the window
    EXPECT_TRUE(system::pumpMessages());
    EXPECT_TRUE(window.active);
    // The low word 1 says activated and the high word 1 says minimised; the minimised state wins
    // and the window counts as inactive.
    system::windowProcedure(&window, system::WM_ACTIVATE, 1u | (1u << 16), 0); // minimised
    EXPECT_FALSE(window.active);
    log.clear();
    system::windowProcedure(&window, system::WM_PAINT, 0, 0);
    EXPECT_EQ(log, (std::vector<uint32_t>{system::WM_PAINT})); // consumed by the first recorder
    headlessMouseAddWheel(-240);
    EXPECT_TRUE(system::pumpMessages());
    EXPECT_EQ(mouse->wheels, (std::vector<int>{-240}));
    log.clear();
    system::windowProcedure(&window, system::WM_CLOSE, 0, 0);
    EXPECT_EQ(window.handle, 0);
    // WM_CLOSE went past every handler; WM_DESTROY stopped at DestroyEvent, which posted the quit.
    EXPECT_EQ(log, (std::vector<uint32_t>{system::WM_CLOSE, system::WM_CLOSE}));
    // The pump returns false once it meets the quit message, and the exit code can be read after
    // that.
    EXPECT_FALSE(system::pumpMessages());
    EXPECT_EQ(system::quitExitCode(), 0);
    system::windowRelease(&window);
    EXPECT_TRUE(window.handlers.empty());
    delete mouse;
}

// Bit 1 is the left button, 2 the right and 4 the middle. Each row builds on the one before:
// pressed holds the bits that are new in held, released those that have gone. Going from left and
// middle (5) to right (2) therefore gives pressed 2 and released 5 in a single update.
TEST(ToolMouse, MasksFollowTheButtonsAndTheWheelLastsOneFrame) {
    headlessConfigure(HeadlessConfig());
    headlessMouseScript({});
    input::Mouse mouse;
    struct Step {
        uint32_t buttons;
        uint32_t held, pressed, released;
    } steps[] = {
        {PLATFORM_MOUSE_LEFT, 1, 1, 0},
        {PLATFORM_MOUSE_LEFT | PLATFORM_MOUSE_MIDDLE, 5, 4, 0},
        {PLATFORM_MOUSE_RIGHT, 2, 2, 5},
        {0, 0, 0, 2},
        {0, 0, 0, 0},
    };
    for (const Step& s : steps) {
        headlessMouseSet(30, 40, s.buttons);
        mouse.update(1);
        EXPECT_EQ(mouse.heldMask(), s.held);
        EXPECT_EQ(mouse.pressedMask(), s.pressed);
        EXPECT_EQ(mouse.releasedMask(), s.released);
        // isHeld returns the masked bit itself, so a held middle button gives 4 and not 1.
        EXPECT_EQ(mouse.isHeld(4), s.held & 4);
    }
    EXPECT_EQ(mouse.x(), 30);
    EXPECT_EQ(mouse.y(), 40);
    headlessMouseSet(70, 80, 0);
    mouse.update(2); // another mode leaves the position alone
    EXPECT_EQ(mouse.x(), 30);
    mouse.setWheel(120);
    EXPECT_EQ(mouse.wheel(), 120);
    // The next update in mode 1 clears the wheel and also picks up the position that mode 2 passed
    // over.
    mouse.update(1);
    EXPECT_EQ(mouse.wheel(), 0);
    EXPECT_EQ(mouse.x(), 70);
}

TEST(ToolFps, SixtyFramesTakeOneSecondAndALateFrameIsNotCaughtUp) {
    headlessConfigure(HeadlessConfig());
    game::Fps fps(60);
    fps.wait(); // anchors the deadline on now
    uint32_t start = platformMilliseconds();
    for (int i = 0; i < 60; i++)
        fps.wait();
    uint32_t second = platformMilliseconds() - start;
    // Sixty waits of 16.67 ms make 1000 ms; the millisecond either way is for a clock read in
    // whole milliseconds.
    EXPECT_GE(second, 999u);
    EXPECT_LE(second, 1001u);
    platformSleep(100); // a stall of six frames
    uint32_t late = platformMilliseconds();
    fps.wait();
    // The deadline has long passed, so this wait returns at once. The wait after it must last a
    // whole frame again: the deadline is set anew from the present, and the six lost frames are
    // not made up by a run of short ones.
    EXPECT_LE(platformMilliseconds() - late, 1u);
    late = platformMilliseconds();
    fps.wait();
    uint32_t next = platformMilliseconds() - late;
    EXPECT_GE(next, 16u);
    EXPECT_LE(next, 18u);
}

// The real program, from a folder of its own without data/: the message goes to stderr (no
// display to show it on) and the exit code is -1.
TEST(ToolProgram, WithoutDataTheProgramEndsWithMinusOne) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's folders, and
    // remove_all clears what an earlier process with the same id may have left.
    fs::path folder = fs::temp_directory_path() / ("vantor-config-program-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(VANTOR_CONFIG_PATH, folder / "config");
    // Starting from / means the program's folder is not the current directory. The dummy drivers
    // let SDL start on a machine without a display or sound device.
    std::string command = "cd / && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                          (folder / "config").string() + " 2>" + (folder / "stderr.txt").string();
    int status = std::system(command.c_str());
    // The exit status has a meaning only after a normal exit, so this is asserted first. Of the −1
    // only the low eight bits survive, which read as 255.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 255);
    std::ifstream errors(folder / "stderr.txt");
    std::string text((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
    // Only the sentence about the picture is searched for, since other lines may stand on stderr
    // beside it.
    EXPECT_NE(text.find("画像の読込に失敗しました"), std::string::npos) << text;
    fs::remove_all(folder);
}

} // namespace
