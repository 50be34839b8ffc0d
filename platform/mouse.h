// The mouse over the window: position, three buttons and the wheel (read by the configuration tool).
#pragma once
#include <cstdint>

enum : uint32_t {
    PLATFORM_MOUSE_LEFT = 1,
    PLATFORM_MOUSE_RIGHT = 2,
    PLATFORM_MOUSE_MIDDLE = 4,
};

struct PlatformMouseState {
    int x, y;             // client coordinates of the window; outside it while a button drags beyond the edge
    int screenX, screenY; // the same point in screen coordinates
    uint32_t buttons;     // PLATFORM_MOUSE_* bits held
};

// The mouse as it stands. A button pressed and released since the last read shows as held once,
// so a click shorter than a frame is never lost.
void platformMouseRead(PlatformMouseState* state);
// Wheel movement since the last call, 120 a notch, positive away from the user; then 0 again.
int platformMouseTakeWheel();
