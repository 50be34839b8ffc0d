// The display: presenting the back buffer in the game window.
#pragma once

struct Surface;

// Set by displayInit for the whole run.
extern int displayWindowed; // 1 in windowed mode, 0 full screen
extern int displayBits;     // bits per pixel the game draws with: always 16

// Returns 0 on success, otherwise the number of the failing step.
int displayInit(int windowed);
// Shows source in the main window, after the vertical blank when vsync is non-zero. Returns 0
// on success, 1 on failure or without a display, 2 when a lost display was restored.
int presentFrame(Surface* source, int vsync);
void displayShutdown();
