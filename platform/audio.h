// The sound device and sound buffers: whole sounds held in memory, mixed into a 44100 Hz 16-bit stereo
// output.
//
// A buffer is made from PCM in its own format (any rate, 8-bit unsigned or 16-bit signed, mono or stereo)
// and resampled as it is mixed. Duplicates share the samples and play on their own. Volumes are in
// hundredths of a decibel, −10000 (silence) … 0; pan is −10000 (left only) … 10000 (right only).
// Every call is safe from any thread; the mixing runs on the device's own thread. Without a device
// everything works the same, silently, and playing buffers still advance in real time.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int platformAudioRate = 44100; // output frames a second, 2 channels of 16 bits

struct PlatformSoundFormat {
    int channels = 0;              // 1 or 2
    uint32_t samplesPerSecond = 0; // 100 … 200000
    int bitsPerSample = 0;         // 8 (unsigned) or 16 (signed little-endian)
};

struct PlatformSoundBuffer;

// 0 when an output device plays the mix; 1 when there is none, and sounds stay silent.
int platformAudioOpen();
// Stops the output. Buffers stay valid until they are released.
void platformAudioClose();
// Volume of the whole mix, hundredths of a decibel.
void platformAudioSetMasterVolume(int32_t volume);
int32_t platformAudioGetMasterVolume();

// A stopped buffer at position 0, volume 0, pan 0, the format's own rate, holding a copy of size bytes
// (whole frames; a trailing partial frame is dropped). Null when the format is not one listed above or
// the bytes hold no whole frame.
PlatformSoundBuffer* platformSoundCreate(const PlatformSoundFormat* format, const void* bytes, size_t size);
// A new stopped buffer at position 0 sharing the samples of `source`, with its volume, pan and frequency.
PlatformSoundBuffer* platformSoundDuplicate(PlatformSoundBuffer* source);
void platformSoundRelease(PlatformSoundBuffer* buffer);

// Plays from the current position. Once: at the end it stops and returns to position 0.
// Looping: from the end it goes on at the first frame without a gap.
void platformSoundPlay(PlatformSoundBuffer* buffer, int looping);
// Stops where it stands.
void platformSoundStop(PlatformSoundBuffer* buffer);
// Position in bytes of the buffer's own format; set positions are rounded down to a frame and
// clamped to the end.
void platformSoundSetPosition(PlatformSoundBuffer* buffer, uint32_t bytePosition);
uint32_t platformSoundGetPosition(PlatformSoundBuffer* buffer);
// Bytes of sample data.
uint32_t platformSoundGetSize(PlatformSoundBuffer* buffer);
int platformSoundIsPlaying(PlatformSoundBuffer* buffer);
int platformSoundIsLooping(PlatformSoundBuffer* buffer);
// Volume is clamped to −10000 … 0 and applied as a gain of 10^(volume / 2000); −10000 is silence.
void platformSoundSetVolume(PlatformSoundBuffer* buffer, int32_t volume);
int32_t platformSoundGetVolume(PlatformSoundBuffer* buffer);
// Positive pan attenuates the left channel by pan hundredths of a decibel, negative the right.
void platformSoundSetPan(PlatformSoundBuffer* buffer, int32_t pan);
int32_t platformSoundGetPan(PlatformSoundBuffer* buffer);
// Playback rate in samples a second, clamped to 100 … 200000; 0 restores the format's own rate.
void platformSoundSetFrequency(PlatformSoundBuffer* buffer, uint32_t samplesPerSecond);
uint32_t platformSoundGetFrequency(PlatformSoundBuffer* buffer);
// The format the buffer was created with.
PlatformSoundFormat platformSoundGetFormat(PlatformSoundBuffer* buffer);
