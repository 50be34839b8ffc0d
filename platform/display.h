// Presenting the 640×480 RGB 5-6-5 back buffer in the game window.
#pragma once
#include <cstdint>

// Sets up presenting into the window made by platformWindowCreate. Returns 0 on success,
// 1 when no renderer can be had, 4 when the frame texture cannot be made.
int platformDisplayOpen(int windowed);
// Converts and shows one frame (pitch in pixels). Waits for the vertical blank when vsync
// is non-zero. Returns 0 when shown, 1 on failure, 2 when the display had been lost and
// was restored (the frame is not shown; the next present shows normally).
int platformDisplayPresent(const uint16_t* pixels, int pitch, int width, int height, int vsync);
// The same for a frame of 32-bit pixels 0x00RRGGBB (the top byte is ignored), of any size: the
// window shows it at 1×. Returns as platformDisplayPresent does.
int platformDisplayPresentXrgb(const uint32_t* pixels, int pitch, int width, int height, int vsync);
void platformDisplayClose();
