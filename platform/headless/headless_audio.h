// Control of the headless sound device: tests and the headless runner pull the mix themselves.
#pragma once
#include <cstdint>

// Mixes the next `frames` stereo frames at 44100 Hz into stereoOut (interleaved left, right; may be
// null) and advances every playing buffer by that much. Without a device the output is silence but
// the buffers still advance.
void headlessAudioMix(int16_t* stereoOut, int frames);
// Advances the mix by real milliseconds, keeping the fractional frame between calls; for a virtual
// clock that wants sounds to end on time. The mixed frames are dropped.
void headlessAudioAdvance(uint32_t milliseconds);
// Whether the next platformAudioOpen finds a device (initially yes); for testing the silent path.
void headlessAudioSetDeviceAvailable(int available);
// 1 between a successful platformAudioOpen and platformAudioClose.
int headlessAudioDeviceOpen();
