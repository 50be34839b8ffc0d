// Joystick 1: two axes and a button word.
#pragma once
#include <cstdint>

struct PlatformJoystickState {
    uint32_t x, y;    // 0 … 65535, 32768 at rest
    uint32_t buttons; // bit i = button i + 1
};

// Reads joystick 1, opening it on first use. Returns 0 on success, 1 when there is none.
int platformJoystickRead(PlatformJoystickState* state);
