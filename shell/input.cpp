// Keyboard bits, joystick bits and their edges.
#include "shell/input.h"

#include "platform/joystick.h"
#include "platform/keys.h"

// Turns key and joystick state into one word of held bits, then into pressed and released edges.
// readInput rebuilds padHeld from scratch, and padDeriveEdges compares it with padPrevious, so it
// has to run once after each readInput. Running it twice on the same word would wipe the edges.
PadBits keyBits;
PadBits padHeld;
PadBits padPressed;
PadBits padReleased;
PadBits padPrevious;
uint8_t joystickPresent = 1;

PadBits padBitOfKey(uint32_t virtualKey) {
    switch (virtualKey) {
    case KEY_UP:
        return PAD_UP;
    case KEY_DOWN:
        return PAD_DOWN;
    case KEY_LEFT:
        return PAD_LEFT;
    case KEY_RIGHT:
        return PAD_RIGHT;
    case KEY_SHIFT:
        return PAD_SHIFT;
    case KEY_Z:
        return PAD_Z;
    case KEY_X:
        return PAD_X;
    case KEY_CONTROL:
        return PAD_CTRL;
    default:
        return 0;
    }
}

void joystickProbe() {
    if (!joystickPresent) return;
    PlatformJoystickState state;
    if (platformJoystickRead(&state) != 0) joystickPresent = 0;
}

static PadBits joystickBits() {
    PlatformJoystickState state;
    // A failed read counts as nothing held; joystickPresent stays set, so the next frame tries
    // again.
    if (platformJoystickRead(&state) != 0) return 0;
    // The shift puts bit 0, button 1, on PAD_SHIFT, bit 4.
    PadBits bits = state.buttons << 4;
    if (state.y < 10000) bits |= PAD_UP;
    if (state.y > 50000) bits |= PAD_DOWN;
    if (state.x < 10000) bits |= PAD_LEFT;
    if (state.x > 50000) bits |= PAD_RIGHT;
    return bits;
}

void readInput() {
    padHeld = keyBits;
    if (joystickPresent) padHeld |= joystickBits();
}

void padDeriveEdges() {
    // With previous 0110 and held 0101, changed is 0011, released 0010 and pressed 0001.
    PadBits changed = padHeld ^ padPrevious;
    padReleased = padPrevious & changed;
    padPressed = padHeld & changed;
    padPrevious = padHeld;
}

void inputReset() {
    keyBits = padHeld = padPressed = padReleased = padPrevious = 0;
    joystickPresent = 1;
}
