// Control of the headless mouse: a script of positions and buttons by frame, or direct settings.
// Used by the tests; the tool itself reads the mouse only through platform/mouse.h.
#pragma once
#include <cstdint>
#include <vector>

// From the first read after `frame` frames were presented, the mouse stands at (x, y) with the
// buttons held (PLATFORM_MOUSE_* bits); the step's wheel movement is delivered once.
struct HeadlessMouseStep {
    uint32_t frame;
    int x, y;
    uint32_t buttons;
    int wheel; // 120 a notch
};

// Puts the mouse at rest at (0, 0), no button, no wheel, and replaces the script (steps in frame order).
void headlessMouseScript(const std::vector<HeadlessMouseStep>& steps);
// Moves the mouse and sets its buttons at once (tests that drive a scene frame by frame).
void headlessMouseSet(int x, int y, uint32_t buttons);
// Adds wheel movement for the next take.
void headlessMouseAddWheel(int delta);
