// The window procedure, one frame of the game, and the message loop.
#pragma once
#include <cstdint>

struct PlatformEvent;

// Main thread; reset by gameMain at start.
extern uint32_t windowActive; // frames run only while non-zero
extern int windowedMode;      // 1 when the player declined full screen
extern bool mainWindowOpen;   // between creation and destruction of the window

// Handles one window message (an event of the platform layer).
void windowProc(const PlatformEvent& event);
// Destroys the main window: the destruction message runs first, as window systems do.
void destroyMainWindow();
// Input, edges, the scene, pacing, the readout and a paint request. Returns the scene's result.
int runFrame();
// Start-up: no quit message posted, window inactive.
void messageLoopReset();
// Runs until the quit message.
void messageLoop();
