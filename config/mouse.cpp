// Reading the mouse through the platform layer.
#include "config/mouse.h"

#include "platform/mouse.h"

namespace oru::input {

// Turns each reading of the platform's mouse into held, pressed and released masks by comparing
// the buttons with those of the previous call.
void Mouse::update(int mode) {
    PlatformMouseState state;
    platformMouseRead(&state);
    if (mode == 0) {
        cursorX = state.screenX;
        cursorY = state.screenY;
    } else if (mode == 1) {
        cursorX = state.x;
        cursorY = state.y;
    }
    held = 0;
    if (state.buttons & PLATFORM_MOUSE_LEFT) held |= left;
    if (state.buttons & PLATFORM_MOUSE_RIGHT) held |= right;
    if (state.buttons & PLATFORM_MOUSE_MIDDLE) held |= middle;
    changed = previous ^ held;
    pressed = held & ~previous;
    released = previous & ~held;
    previous = held;
    // The frame loop calls this after the scene's update, so a wheel message lasts through that
    // update first.
    wheelDelta = 0;
}

} // namespace oru::input
