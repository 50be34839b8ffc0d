// The pad words: the game's only input, built from the keyboard and joystick 1 each frame.
#pragma once
#include <cstdint>

typedef uint32_t PadBits;
enum : PadBits {
    PAD_UP = 1u << 0,
    PAD_DOWN = 1u << 1,
    PAD_LEFT = 1u << 2,
    PAD_RIGHT = 1u << 3,
    PAD_SHIFT = 1u << 4, // or joystick button 1
    PAD_Z = 1u << 5,     // or button 2: decide
    PAD_X = 1u << 6,     // or button 3: cancel
    PAD_CTRL = 1u << 7,  // or button 4
};

// Main thread only. keyBits changes on key messages; the others once a frame before the scene.
extern PadBits keyBits;
extern PadBits padHeld;
extern PadBits padPressed;
extern PadBits padReleased;
extern PadBits padPrevious;
extern uint8_t joystickPresent; // 1 until the start-up probe finds no joystick

// The pad bit of a virtual-key code, 0 for keys the game ignores.
PadBits padBitOfKey(uint32_t virtualKey);
// Probes joystick 1 once at start-up; joystickPresent stays 1 only if the read worked.
void joystickProbe();
// padHeld = keyBits OR the joystick's bits.
void readInput();
// Derives padPressed and padReleased from padHeld and the previous frame's word.
void padDeriveEdges();
// Forgets every key and pad bit (start-up).
void inputReset();
