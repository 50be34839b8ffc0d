// The headless backend: a virtual clock that sleeping advances, scripted events, captured frames.
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/message_box.h"
#include "platform/program.h"

#include <algorithm>
#include <atomic>
#include <bitset>
#include <cstdio>
#include <ctime>
#include <deque>
#include <stb_image_write.h>
#include <unistd.h>

static HeadlessConfig config;
static HeadlessResults results;
static std::deque<HeadlessEvent> scriptedEvents;
static std::deque<PlatformEvent> immediateEvents; // activation on show, close at the limit
// Keys the window has seen go down and not come up. Losing the focus releases them all: the
// window system sends their key-ups just before the focus event, as SDL does, so that no key
// stays stuck after the player switches to another window.
static std::bitset<256> keysDown;
// Sleeping on a loader thread advances it too.
static std::atomic<uint32_t> virtualNow;
// One flag, not a count: several invalidations before the next peek give a single paint event.
static bool paintPending;
static bool closeSent;
static bool displayOpen;
static std::vector<uint32_t> lastFrameXrgb; // 32-bit frames (the configuration tool's), at their own size
static int lastFrameXrgbWidth, lastFrameXrgbHeight;

void headlessConfigure(const HeadlessConfig& newConfig) {
    config = newConfig;
    results = HeadlessResults();
    scriptedEvents.assign(config.events.begin(), config.events.end());
    immediateEvents.clear();
    keysDown.reset();
    virtualNow = config.startMilliseconds;
    paintPending = false;
    closeSent = false;
    displayOpen = false;
    lastFrameXrgb.clear();
    lastFrameXrgbWidth = lastFrameXrgbHeight = 0;
}

void headlessSetJoystick(bool present, const PlatformJoystickState& state) {
    config.joystickPresent = present;
    config.joystick = state;
}

const HeadlessResults& headlessResults() {
    return results;
}

// Covers 16-bit frames only. With none presented the size is 0 × 0, so the null pointer is never
// read and the result is the hash's start value.
uint64_t headlessLastFrameHash() {
    if (results.lastFrame.empty()) return headlessFrameHash(nullptr, 0, 0, 0);
    return headlessFrameHash(results.lastFrame.data(), 640, 640, 480);
}

// Takes each pixel's low byte first, so the result does not depend on the host's byte order.
// Pixels between width and pitch are skipped: the same picture hashes alike at any pitch.
uint64_t headlessFrameHash(const uint16_t* pixels, int pitch, int width, int height) {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            uint16_t p = pixels[(size_t)y * pitch + x];
            hash = (hash ^ (p & 0xFF)) * 0x100000001B3ull;
            hash = (hash ^ (p >> 8)) * 0x100000001B3ull;
        }
    return hash;
}

// Window and events.

int platformWindowCreate(const char*, int, int, int, int, int) {
    if (config.windowFails) return 1;
    results.windowCreated = true;
    return 0;
}
void platformWindowOuterSize(int* width, int* height) {
    *width = 646;
    *height = 505;
}
void platformWindowMove(int, int) {}
void platformWindowShow() {
    results.windowShown = true;
    immediateEvents.push_back(PlatformEvent{PLATFORM_EVENT_ACTIVATE, 0, 1});
}
void platformWindowDestroy() {
    results.windowCreated = false;
}
void platformScreenSize(int* width, int* height) {
    *width = 1920;
    *height = 1080;
}
int platformDesktopBits() {
    return config.desktopBits;
}

// Queues a scripted event the way the window system delivers it.
static void deliverScripted(const PlatformEvent& event) {
    bool key = event.kind == PLATFORM_EVENT_KEY_DOWN || event.kind == PLATFORM_EVENT_KEY_UP;
    if (key && event.key < keysDown.size()) keysDown[event.key] = event.kind == PLATFORM_EVENT_KEY_DOWN;
    if (event.kind == PLATFORM_EVENT_ACTIVATE && event.active == 0) {
        for (uint32_t k = 0; k < keysDown.size(); k++)
            if (keysDown[k]) immediateEvents.push_back(PlatformEvent{PLATFORM_EVENT_KEY_UP, k, 0});
        keysDown.reset();
    }
    immediateEvents.push_back(event);
}

static bool limitReached() {
    return config.frameLimit != 0 && results.framesPresented >= config.frameLimit;
}

int platformEventPeek(PlatformEvent* event) {
    if (!closeSent && limitReached()) {
        closeSent = true;
        immediateEvents.push_back(PlatformEvent{PLATFORM_EVENT_CLOSE, 0, 0});
    }
    if (!immediateEvents.empty()) {
        *event = immediateEvents.front();
        immediateEvents.pop_front();
        return 1;
    }
    // Frames are counted by the game's invalidations, or by the presents of a program that
    // presents without invalidating (the configuration tool); the game never presents more often.
    uint32_t framesRun = std::max(results.invalidations, results.framesPresented);
    if (!scriptedEvents.empty() && scriptedEvents.front().frame <= framesRun) {
        deliverScripted(scriptedEvents.front().event);
        scriptedEvents.pop_front();
        *event = immediateEvents.front();
        immediateEvents.pop_front();
        return 1;
    }
    if (paintPending) {
        paintPending = false;
        *event = PlatformEvent{PLATFORM_EVENT_PAINT, 0, 0};
        return 1;
    }
    return 0;
}

// No frames run while the window waits, so the next scripted event comes after its pause; with
// none left the window is closed, so an inactive run always ends.
void platformEventWait() {
    if (!immediateEvents.empty() || paintPending) return;
    if (!scriptedEvents.empty()) {
        HeadlessEvent next = scriptedEvents.front();
        scriptedEvents.pop_front();
        virtualNow += next.pauseMilliseconds;
        deliverScripted(next.event);
        return;
    }
    closeSent = true;
    immediateEvents.push_back(PlatformEvent{PLATFORM_EVENT_CLOSE, 0, 0});
}

void platformWindowInvalidate() {
    results.invalidations++;
    paintPending = true;
}

// Display.

int platformDisplayOpen(int) {
    displayOpen = true;
    return 0;
}

// Expects lastFrame to hold a full 640×480 frame. Copying the top bits into the low ones stretches
// each channel to the full range: red 31 gives 248 | 7 = 255, red 16 gives 128 | 4 = 132, and 0
// stays 0.
static void saveShot(const std::string& path) {
    std::vector<uint8_t> rgb(640 * 480 * 3);
    for (size_t i = 0; i < results.lastFrame.size(); i++) {
        uint32_t p = results.lastFrame[i], r = p >> 11, g = (p >> 5) & 63, b = p & 31;
        rgb[i * 3 + 0] = (uint8_t)((r << 3) | (r >> 2));
        rgb[i * 3 + 1] = (uint8_t)((g << 2) | (g >> 4));
        rgb[i * 3 + 2] = (uint8_t)((b << 3) | (b >> 2));
    }
    if (!stbi_write_png(path.c_str(), 640, 480, 3, rgb.data(), 640 * 3)) {
        std::fprintf(stderr, "vantor-headless: cannot write %s\n", path.c_str());
        results.shotFailures++;
    }
}

int platformDisplayPresent(const uint16_t* pixels, int pitch, int width, int height, int) {
    if (!displayOpen || width != 640 || height != 480) return 1;
    results.lastFrame.resize(640 * 480);
    for (int y = 0; y < 480; y++)
        std::copy(pixels + (size_t)y * pitch, pixels + (size_t)y * pitch + 640,
                  results.lastFrame.begin() + y * 640);
    for (const HeadlessShot& shot : config.shots)
        if (shot.frame == results.framesPresented) saveShot(shot.path);
    for (uint32_t frame : config.keptFrames)
        if (frame == results.framesPresented) results.keptFrames[frame] = results.lastFrame;
    results.framesPresented++;
    return 0;
}

// Shares framesPresented with the 16-bit present, so the frame limit works here too, but it takes
// no shots and leaves lastFrame alone.
int platformDisplayPresentXrgb(const uint32_t* pixels, int pitch, int width, int height, int) {
    if (!displayOpen || width <= 0 || height <= 0) return 1;
    lastFrameXrgb.resize((size_t)width * height);
    for (int y = 0; y < height; y++)
        std::copy(pixels + (size_t)y * pitch, pixels + (size_t)y * pitch + width,
                  lastFrameXrgb.begin() + (size_t)y * width);
    lastFrameXrgbWidth = width;
    lastFrameXrgbHeight = height;
    results.framesPresented++;
    return 0;
}

const std::vector<uint32_t>& headlessLastFrameXrgb(int* width, int* height) {
    *width = lastFrameXrgbWidth;
    *height = lastFrameXrgbHeight;
    return lastFrameXrgb;
}

void platformDisplayClose() {
    displayOpen = false;
}

// Clock and calendar.

uint32_t platformMilliseconds() {
    return virtualNow;
}
int platformDeterministicThreads() {
    return config.deterministicThreads;
}
void platformSleep(uint32_t milliseconds) {
    virtualNow += milliseconds;
    headlessAudioAdvance(milliseconds); // sounds end on the virtual clock's time
}
void platformTimerResolutionBegin() {}
void platformTimerResolutionEnd() {}
uint64_t platformCalendarSeconds() {
    // Whole seconds of the virtual clock are added, its start value included: starting at 1000 ms,
    // the first reading is calendarSeconds + 1.
    return config.calendarSeconds + virtualNow / 1000;
}

void platformLocalDateTime(PlatformDateTime* out) {
    std::time_t now = (std::time_t)platformCalendarSeconds();
    std::tm utc{};
    // UTC rather than local time keeps the result independent of the machine's time zone.
    gmtime_r(&now, &utc);
    *out = PlatformDateTime{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_wday,
                            utc.tm_hour,        utc.tm_min,     utc.tm_sec};
}

// Joystick, message boxes, program folder.

int platformJoystickRead(PlatformJoystickState* state) {
    if (!config.joystickPresent) return 1;
    *state = config.joystick;
    return 0;
}

// Never blocks. Every box is recorded, but Yes/No boxes get the configured answer and are not
// printed.
int platformMessageBox(const char* text, const char* caption, int buttons) {
    results.messageBoxes.push_back(std::string(caption) + ": " + text);
    if (buttons == PLATFORM_MESSAGE_YES_NO) return config.fullScreenAnswer;
    std::fprintf(stderr, "vantor: %s: %s\n", caption, text);
    return PLATFORM_ANSWER_OK;
}

std::string platformProgramFolder() {
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return std::string();
    // readlink writes no terminating zero, so the length bounds the string.
    std::string folder(path, (size_t)length);
    size_t slash = folder.rfind('/');
    // A program in the root folder keeps its slash: "/run" gives "/", while "/opt/game/run" gives
    // "/opt/game".
    return slash == std::string::npos ? std::string() : folder.substr(0, slash == 0 ? 1 : slash);
}
