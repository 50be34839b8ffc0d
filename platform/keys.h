// Virtual-key codes of the keys the game reads, as the shell's key messages carry them.
#pragma once

enum : unsigned {
    KEY_SHIFT = 16,   // left and right alike
    KEY_CONTROL = 17, // left and right alike
    KEY_LEFT = 37,
    KEY_UP = 38,
    KEY_RIGHT = 39,
    KEY_DOWN = 40,
    KEY_X = 88,
    KEY_Z = 90,
};
