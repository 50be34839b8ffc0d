// Sound clips: whole sounds in memory played by the sound device; volumes in percent.
#pragma once
#include <cstddef>
#include <cstdint>

struct ClipFormat;
struct PlatformSoundBuffer;

// One sound buffer holding a whole sound; null = not loaded. Owned by the module that created it.
using SoundClip = PlatformSoundBuffer*;

// Set by soundInit: 1 when a device plays the mix, 0 when the game runs silently.
extern int soundDeviceOpen;

// Opens the sound device at 44100 Hz, 16-bit stereo, with the master volume at full. A missing device
// is no failure: the game carries on without sound (the device layer says so on stderr). Returns 0.
int soundInit();
// Closes the device; called after the menu sounds are released. Clips still alive stay valid.
void soundShutdown();

// Creates a clip from a clip block of `size` bytes (clip_block.h), copying its samples. Returns 0 on
// success, 1 when the block is malformed, does not fit in `size` or holds a format the device refuses;
// the clip is left untouched then.
int soundClipCreate(SoundClip* clip, const uint8_t* block, size_t size);
// The same from PCM bytes in `format` (decoded music).
int soundClipFromPcm(SoundClip* clip, const uint8_t* pcm, size_t length, const ClipFormat& format);
// Null test, release, set to null.
void soundClipRelease(SoundClip* clip);

// Hundredths of a decibel for a volume in percent: clamped to 0 … 100, 0 is −10000 (silence), otherwise
// a straight line in decibels, trunc(percent / 100 × 10000 − 10000) with the ratio in single precision.
int32_t soundVolumeFromPercent(int32_t percent);
// Applies soundVolumeFromPercent to a clip; a null clip means the master volume.
void soundSetVolume(SoundClip clip, int32_t percent);

// 1 when the clip exists and is playing, else 0.
int soundIsPlaying(SoundClip clip);
// Plays once from where the clip stands; at its end it stops and stands at position 0 again.
void soundPlay(SoundClip clip);
// Rewinds to position 0 and plays once: the usual way a scene fires an effect.
void soundRestart(SoundClip clip);
// Plays looping from where the clip stands (music).
void soundPlayLooping(SoundClip clip);
// Stops where it stands.
void soundStop(SoundClip clip);
// Back to position 0; a playing clip goes on from there.
void soundRewind(SoundClip clip);
