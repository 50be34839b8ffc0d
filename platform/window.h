// The game window and its event queue, delivered as the shell's window messages.
#pragma once
#include <cstdint>

enum PlatformEventKind {
    PLATFORM_EVENT_KEY_DOWN, // key = virtual-key code (platform/keys.h); auto-repeat sends it again
    PLATFORM_EVENT_KEY_UP,
    PLATFORM_EVENT_ACTIVATE, // active = 1 when the window gained the focus, 0 when it lost it
    PLATFORM_EVENT_PAINT,    // the client area needs presenting
    PLATFORM_EVENT_CLOSE,    // the user asked to close the window
};

struct PlatformEvent {
    int kind;
    uint32_t key;
    uint32_t active;
};

// Creates the hidden window with a client area of width×height at (x, y) in screen
// coordinates; full screen when windowed is 0. Returns 0 on success.
int platformWindowCreate(const char* caption, int x, int y, int width, int height, int windowed);
// Outer size of the window, frame and caption included.
void platformWindowOuterSize(int* width, int* height);
// Moves the window so that its outer top-left corner is at (x, y).
void platformWindowMove(int x, int y);
void platformWindowShow();
void platformWindowDestroy();
// Size of the primary screen in pixels.
void platformScreenSize(int* width, int* height);
// Bits per pixel the game sees on the desktop: 16, since every present converts.
int platformDesktopBits();

// Takes the next event off the queue: 1 when one was taken, 0 when the queue is empty.
// A pending paint is delivered only when no other event waits, as window systems do.
int platformEventPeek(PlatformEvent* event);
// Blocks until an event is waiting.
void platformEventWait();
// Asks for a paint event for the whole client area.
void platformWindowInvalidate();
