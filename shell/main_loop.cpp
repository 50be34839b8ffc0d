// The window procedure, the frame and the message loop.
#include "shell/main_loop.h"

#include "graphics/display.h"
#include "graphics/surface.h"
#include "platform/window.h"
#include "shell/input.h"
#include "shell/loader.h"
#include "shell/pacing.h"
#include "shell/scene.h"
#include "shell/settings.h"

// Runs the game on one thread: the loop handles waiting window events first, runs a frame only
// when none waits and the window is active, and otherwise blocks until an event comes. A frame
// ends by requesting a paint, and the paint event presents the back buffer. A close event or a
// scene's non-zero result destroys the window, which sets the flag that ends the loop.
uint32_t windowActive;
int windowedMode;

bool mainWindowOpen;
// Posted by the destruction message; the loop leaves when it sees it.
static bool quitPosted;

static void onDestroy() {
    if (loaderRunning()) loaderRequestStop();
    quitPosted = true;
}

void windowProc(const PlatformEvent& event) {
    switch (event.kind) {
    // The window system sends key-ups for the keys held before it reports a lost focus, so no key
    // stays down in keyBits while the player is in another window.
    case PLATFORM_EVENT_ACTIVATE:
        // Only the low 16 bits count: 0x10000 gives 0, so no frames run.
        windowActive = event.active & 0xFFFF;
        break;
    case PLATFORM_EVENT_PAINT:
        presentFrame(backBuffer, vsyncWait);
        break;
    case PLATFORM_EVENT_KEY_DOWN:
        keyBits |= padBitOfKey(event.key);
        break;
    case PLATFORM_EVENT_KEY_UP:
        keyBits &= ~padBitOfKey(event.key);
        break;
    // What the default window procedure does with a close request.
    case PLATFORM_EVENT_CLOSE:
        destroyMainWindow();
        break;
    default:
        break;
    }
}

void destroyMainWindow() {
    if (!mainWindowOpen) return;
    // Cleared first, so a repeated call returns at once.
    mainWindowOpen = false;
    onDestroy();
    platformWindowDestroy();
}

int runFrame() {
    readInput();
    padDeriveEdges();
    int result = SceneProc();
    if (result != 0) {
        // Leaves before pacing and painting, which need the window.
        destroyMainWindow();
        return result;
    }
    waitFrame();
    drawFrameRate();
    platformWindowInvalidate();
    return 0;
}

void messageLoopReset() {
    quitPosted = false;
    windowActive = 0;
}

void messageLoop() {
    for (;;) {
        if (quitPosted) break;
        PlatformEvent event;
        if (platformEventPeek(&event)) {
            windowProc(event);
        } else if (windowActive != 0) {
            runFrame();
        } else {
            platformEventWait();
        }
    }
}
