// Frame pacing at 4266/256 ms a frame, and the frame-rate counter with its readout.
#pragma once
#include <cstdint>

// Set by pacingReset at start-up and never changed after.
extern uint32_t frameInterval; // 1/256 ms a frame: 4266 (about 60.009 frames a second)
// Bits 8-23: the deadline's millisecond modulo 65536; bits 0-7: a fraction of 1/256 ms.
extern uint32_t nextFrameTime;
extern uint32_t fpsTime;  // ms at which the running second began
extern uint32_t fpsCount; // frames counted in the running second
extern uint32_t fpsValue; // frames of the last completed second

// Start-up: interval 4266, counters 0, reference time now, deadline 0.
void pacingReset();
// Sleeps 1 ms at a time until the next deadline; a frame that fell behind restarts the
// deadline from now, so lost frames are never caught up.
void waitFrame();
// Counts this frame and returns the rate to show. Called once a frame, by the readout only.
uint32_t frameRate();
// Draws the label and the rate in the lower-left corner of the back buffer.
void drawFrameRate();
