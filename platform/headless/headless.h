// Control of the headless backend: scripted input, virtual time, captured frames.
// Used by the headless runner and the tests; the game itself never includes it.
#pragma once
#include "platform/joystick.h"
#include "platform/message_box.h"
#include "platform/window.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// An event delivered before the frame with the given number runs (frames count from 0). While the
// window is inactive no frames run: the next event then arrives after pauseMilliseconds of
// virtual time, whatever its frame number. Losing the focus (PLATFORM_EVENT_ACTIVATE with active
// 0) first delivers a key-up for every key held, as the window system does.
struct HeadlessEvent {
    uint32_t frame;
    PlatformEvent event;
    uint32_t pauseMilliseconds;
};

// A key going down or up before the given frame.
inline HeadlessEvent headlessKeyEvent(uint32_t frame, uint32_t virtualKey, bool down) {
    return HeadlessEvent{
        frame, PlatformEvent{down ? PLATFORM_EVENT_KEY_DOWN : PLATFORM_EVENT_KEY_UP, virtualKey, 0}, 0};
}

struct HeadlessShot {
    uint32_t frame;   // the picture presented after this frame ran
    std::string path; // PNG file
};

struct HeadlessConfig {
    uint32_t frameLimit = 0; // after this many presented frames the window is closed; 0: never
    int fullScreenAnswer = PLATFORM_ANSWER_NO; // the answer to every Yes/No box
    int desktopBits = 16;
    bool windowFails = false;
    // A loader thread ends before frames go on, so runs repeat; tests of concurrency turn it off.
    bool deterministicThreads = true;
    bool joystickPresent = false;
    PlatformJoystickState joystick{32768, 32768, 0};
    uint32_t startMilliseconds = 1000;     // the virtual clock at start
    uint64_t calendarSeconds = 1798761600; // 2027-01-01 00:00:00 UTC, so runs repeat exactly
    std::vector<HeadlessEvent> events;     // in frame order
    std::vector<HeadlessShot> shots;
    std::vector<uint32_t> keptFrames; // frames whose presented picture is kept in the results
};

// Resets the backend to the given configuration (virtual clock, queues, captured state).
void headlessConfigure(const HeadlessConfig& config);
// Changes the joystick's reading from now on.
void headlessSetJoystick(bool present, const PlatformJoystickState& state);

struct HeadlessResults {
    uint32_t framesPresented = 0;
    uint32_t invalidations = 0;            // frames that ran to their end
    std::vector<uint16_t> lastFrame;       // 640×480 pixels, rows packed
    std::vector<std::string> messageBoxes; // "caption: text" of every box shown
    bool windowCreated = false;
    bool windowShown = false;
    int shotFailures = 0;
    // The pictures of the configured keptFrames, by frame number, each as lastFrame.
    std::map<uint32_t, std::vector<uint16_t>> keptFrames;
};
const HeadlessResults& headlessResults();
// FNV-1a over the rows of the last presented frame (0 pixels when none was presented).
uint64_t headlessLastFrameHash();

// The last 32-bit frame presented (0x00RRGGBB, rows packed) and its size; empty when none was.
const std::vector<uint32_t>& headlessLastFrameXrgb(int* width, int* height);

// The 64-bit hash of width×height pixels read through pitch.
uint64_t headlessFrameHash(const uint16_t* pixels, int pitch, int width, int height);
