// The window object, its handlers and the message pump on the platform layer.
#include "config/window_frame.h"

#include "config/application.h"
#include "platform/mouse.h"
#include "platform/window.h"

namespace oru::system {

namespace {

// The window the pump delivers to: the one open window, as GWL_USERDATA would hold it.
Window* registeredWindow;
// The quit message: posted by DestroyEvent, taken by the pump.
bool quitPosted;
// Outlives quitPosted, which the pump clears when it takes the message, so the code can still be
// read after pumpMessages has returned false.
int quitCode;

// Works from the outer size, frame included. On a 1920-pixel-wide screen a window 646 wide goes to
// x = 960 - 323 = 637; one larger than the screen gets a negative position.
void centreOnScreen() {
    int screenWidth = 0, screenHeight = 0, outerWidth = 0, outerHeight = 0;
    platformScreenSize(&screenWidth, &screenHeight);
    platformWindowOuterSize(&outerWidth, &outerHeight);
    platformWindowMove((screenWidth >> 1) - (outerWidth >> 1), (screenHeight >> 1) - (outerHeight >> 1));
}

void dispatch(const PlatformEvent& event) {
    Window* window = registeredWindow;
    if (window == nullptr) return;
    switch (event.kind) {
    case PLATFORM_EVENT_KEY_DOWN:
        windowProcedure(window, WM_KEYDOWN, event.key, 0);
        break;
    case PLATFORM_EVENT_KEY_UP:
        windowProcedure(window, WM_KEYUP, event.key, 0);
        break;
    case PLATFORM_EVENT_ACTIVATE:
        windowProcedure(window, WM_ACTIVATE, event.active ? 1 : 0, 0);
        break;
    case PLATFORM_EVENT_PAINT:
        windowProcedure(window, WM_PAINT, 0, 0);
        break;
    case PLATFORM_EVENT_CLOSE:
        windowProcedure(window, WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
}

} // namespace

// Consumes the message, so handlers later in the list do not see WM_DESTROY.
int DestroyEvent::handle(Window*, uint32_t message, uintptr_t, intptr_t) {
    if (message != WM_DESTROY) return 0;
    postQuitMessage(0);
    return 1;
}

int PaintEvent::handle(Window*, uint32_t message, uintptr_t, intptr_t) {
    if (message != WM_PAINT) return 0;
    target->paint(nullptr);
    return 1;
}

int MouseEvent::handle(Window*, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    target->onMouseMessage(message, wParam, lParam);
    return 0;
}

void windowCreate(Window* window, const char* caption, int clientWidth, int clientHeight) {
    // Throws before any field or the registration changes, so a failed creation leaves both as
    // they were.
    if (platformWindowCreate(caption, 0, 0, clientWidth, clientHeight, 1) != 0)
        throw Exception("CreateWindow失敗");
    window->handle = 1;
    window->platformWindowOpen = true;
    window->active = false;
    window->clientWidth = clientWidth;
    window->clientHeight = clientHeight;
    registeredWindow = window;
    // A quit message left over from an earlier window would otherwise end the first pump.
    quitPosted = false;
    quitCode = 0;
    centreOnScreen();
}

void windowAddHandler(Window* window, IWindowEvent* handler) {
    window->handlers.push_back(handler);
}

void windowShow(Window* window) {
    if (window->platformWindowOpen) platformWindowShow();
}

intptr_t windowProcedure(Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (window == nullptr) return 0;
    if (message == WM_ACTIVATE) {
        // The high word overrides the low one: 0x00010001, activated but minimised, ends as
        // inactive. This runs before the walk, so handlers already see the new state.
        window->active = (wParam & 0xFFFF) != 0;
        if ((wParam >> 16) & 0xFFFF) window->active = false;
    }
    // A handler must not call windowRelease from here, since that deletes the list being walked.
    for (IWindowEvent* handler : window->handlers)
        if (handler->handle(window, message, wParam, lParam) != 0) return 0;
    // Reached only when no handler consumed the message, so a handler can keep the window open by
    // returning non-zero for WM_CLOSE.
    if (message == WM_CLOSE) windowDestroy(window);
    return 0;
}

void windowDestroy(Window* window) {
    // A repeated call after the handle is cleared sends no second WM_DESTROY.
    if (window->handle == 0) return;
    windowProcedure(window, WM_DESTROY, 0, 0);
    window->handle = 0;
    window->active = false;
}

// Sends no WM_DESTROY itself, so DestroyEvent posts a quit only if windowDestroy ran before.
void windowRelease(Window* window) {
    for (IWindowEvent* handler : window->handlers)
        delete handler;
    window->handlers.clear();
    window->handle = 0;
    if (window->platformWindowOpen) platformWindowDestroy();
    window->platformWindowOpen = false;
    if (registeredWindow == window) registeredWindow = nullptr;
}

bool pumpMessages() {
    PlatformEvent event;
    for (;;) {
        // Checked before each event, so nothing more is delivered once a handler has posted the
        // quit. Clearing the flag reports the quit once.
        if (quitPosted) {
            quitPosted = false;
            return false;
        }
        if (!platformEventPeek(&event)) break;
        dispatch(event);
    }
    // The wheel turned since the last pump, as one message carrying the whole movement.
    int wheel = platformMouseTakeWheel();
    if (wheel != 0 && registeredWindow != nullptr) {
        // Without the limits the 16-bit cast would turn 40000 into -25536. A movement of -120
        // travels as 0xFF88 in the high word.
        if (wheel > 32767) wheel = 32767;
        if (wheel < -32768) wheel = -32768;
        windowProcedure(registeredWindow, WM_MOUSEWHEEL, (uintptr_t)(uint16_t)wheel << 16, 0);
    }
    // A handler may have posted the quit in answer to the wheel message, after the loop's last
    // check.
    if (quitPosted) {
        quitPosted = false;
        return false;
    }
    return true;
}

void waitMessage() {
    platformEventWait();
}

// Only records the request; the pump acts on it at its next check. A second post before then
// replaces the code.
void postQuitMessage(int exitCode) {
    quitPosted = true;
    quitCode = exitCode;
}

int quitExitCode() {
    return quitCode;
}

} // namespace oru::system
