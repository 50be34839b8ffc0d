// The portable mixer behind platform/audio.h: the buffer list and the mixing both backends share.
// A backend only moves mixed frames to its output (the SDL callback, the headless capture).
#pragma once
#include <cstdint>

// Mixes every playing buffer into `frames` stereo frames at 44100 Hz (interleaved left, right) and
// advances them by that much. stereoOut may be null to advance the buffers without output, as a
// missing device does in real time. Called from the output thread; takes the buffer list's lock.
void mixerMix(int16_t* stereoOut, int frames);
