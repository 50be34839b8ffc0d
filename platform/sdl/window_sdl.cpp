// The game window and its events on SDL2.
#include "platform/display.h"
#include "platform/keys.h"
#include "platform/sdl/sdl_state.h"
#include "platform/window.h"

#include <cstdio>
#include <deque>

SDL_Window* sdlWindow;
bool sdlRenderReset;

// Events already translated and waiting; a requested paint waits behind them.
static std::deque<PlatformEvent> pendingEvents;
static bool paintPending;
// Where the client area was asked to be; X servers may ignore moves of a window not yet shown.
static int requestedX, requestedY;

bool sdlEnsure(Uint32 flags) {
    if (SDL_WasInit(flags) == flags) return true;
    if (SDL_InitSubSystem(flags) != 0) {
        std::fprintf(stderr, "vantor: SDL could not start (%s)\n", SDL_GetError());
        return false;
    }
    return true;
}

int platformWindowCreate(const char* caption, int x, int y, int width, int height, int windowed) {
    if (!sdlEnsure(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) return 1;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (!windowed) {
        // Full screen covers the desktop at its own mode; made at the desktop's size as well, so
        // that it still covers the screen where no window manager honours the request.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        x = y = 0;
        platformScreenSize(&width, &height);
    }
    sdlWindow = SDL_CreateWindow(caption, x, y, width, height, flags);
    requestedX = x;
    requestedY = y;
    if (sdlWindow == nullptr) {
        std::fprintf(stderr, "vantor: cannot create the window (%s)\n", SDL_GetError());
        return 1;
    }
    pendingEvents.clear();
    paintPending = false;
    return 0;
}

void platformWindowOuterSize(int* width, int* height) {
    int top = 0, left = 0, bottom = 0, right = 0, w = 0, h = 0;
    SDL_GetWindowSize(sdlWindow, &w, &h);
    if (SDL_GetWindowBordersSize(sdlWindow, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    *width = w + left + right;
    *height = h + top + bottom;
}

void platformWindowMove(int x, int y) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(sdlWindow, &top, &left, &bottom, &right) != 0) top = left = 0;
    // SDL places the client area; the caller gives the outer corner.
    requestedX = x + left;
    requestedY = y + top;
    SDL_SetWindowPosition(sdlWindow, requestedX, requestedY);
}

void platformWindowShow() {
    SDL_ShowWindow(sdlWindow);
    if (!(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP))
        SDL_SetWindowPosition(sdlWindow, requestedX, requestedY);
    SDL_RaiseWindow(sdlWindow);
    // A shown window is the active one, as on the desktops the game was made for; without a
    // window manager no focus event would ever arrive.
    pendingEvents.push_back(PlatformEvent{PLATFORM_EVENT_ACTIVATE, 0, 1});
}

void platformWindowDestroy() {
    if (sdlWindow == nullptr) return;
    // The renderer and its texture belong to the window: they go first.
    platformDisplayClose();
    SDL_DestroyWindow(sdlWindow);
    sdlWindow = nullptr;
}

void platformScreenSize(int* width, int* height) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        *width = mode.w;
        *height = mode.h;
    } else {
        *width = 640;
        *height = 480;
    }
}

int platformDesktopBits() {
    return 16;
}

static uint32_t virtualKeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_UP:
        return KEY_UP;
    case SDLK_DOWN:
        return KEY_DOWN;
    case SDLK_LEFT:
        return KEY_LEFT;
    case SDLK_RIGHT:
        return KEY_RIGHT;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return KEY_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return KEY_CONTROL;
    case SDLK_z:
        return KEY_Z;
    case SDLK_x:
        return KEY_X;
    default:
        return 0;
    }
}

static void translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        uint32_t key = virtualKeyOf(e.key.keysym.sym);
        if (key == 0) return;
        int kind = e.type == SDL_KEYDOWN ? PLATFORM_EVENT_KEY_DOWN : PLATFORM_EVENT_KEY_UP;
        pendingEvents.push_back(PlatformEvent{kind, key, 0});
        return;
    }
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            pendingEvents.push_back(PlatformEvent{PLATFORM_EVENT_ACTIVATE, 0, 1});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            pendingEvents.push_back(PlatformEvent{PLATFORM_EVENT_ACTIVATE, 0, 0});
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            paintPending = true;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            pendingEvents.push_back(PlatformEvent{PLATFORM_EVENT_CLOSE, 0, 0});
            break;
        default:
            break;
        }
        return;
    case SDL_QUIT:
        pendingEvents.push_back(PlatformEvent{PLATFORM_EVENT_CLOSE, 0, 0});
        return;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        sdlMouseEvent(e);
        return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        sdlRenderReset = true;
        return;
    default:
        return;
    }
}

int platformEventPeek(PlatformEvent* event) {
    if (pendingEvents.empty() && SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e;
        while (pendingEvents.empty() && SDL_PollEvent(&e))
            translate(e);
    }
    if (!pendingEvents.empty()) {
        *event = pendingEvents.front();
        pendingEvents.pop_front();
        return 1;
    }
    if (paintPending) {
        paintPending = false;
        *event = PlatformEvent{PLATFORM_EVENT_PAINT, 0, 0};
        return 1;
    }
    return 0;
}

void platformEventWait() {
    if (!pendingEvents.empty() || paintPending) return;
    SDL_WaitEvent(nullptr);
}

void platformWindowInvalidate() {
    paintPending = true;
}
