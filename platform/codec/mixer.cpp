// Sound buffers and their mixing: the implementation of platform/audio.h shared by every backend.
//
// Samples are converted once, at creation, to 16-bit signed frames and kept immutable behind a
// shared_ptr, so duplicates share them and a release never pulls samples from under the mixer.
// One mutex guards the buffer list and every buffer's playing state; the output thread holds it for
// one mix call (a few microseconds), the game's threads for one field change.
#include "platform/codec/mixer.h"

#include "platform/audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Sound data in the caller's rate and channel count but always 16-bit, so byte positions must be
// worked out from format, not from pcm. frames is at least 1, because platformSoundCreate refuses
// less; mixSpan relies on that for its last index.
struct SampleData {
    PlatformSoundFormat format;
    int channels = 0;
    uint32_t frames = 0;
    std::vector<int16_t> pcm; // frames × channels
};

constexpr int32_t volumeSilence = -10000;
// Being above zero, this minimum also keeps the step in mixBuffer from becoming 0, which it
// divides by.
constexpr uint32_t frequencyMin = 100;
constexpr uint32_t frequencyMax = 200000;
constexpr int32_t unityGain = 65536; // gains are 16.16

} // namespace

// Playing state of one sound. data is set before the buffer is listed and not replaced afterwards,
// so its format and frame count are read without mixerLock; the other fields need the lock once
// the buffer is listed.
struct PlatformSoundBuffer {
    std::shared_ptr<const SampleData> data;
    // The upper half is the frame index, the lower half the fraction. It may equal or pass the end
    // between mixes; mixBuffer sorts that out before reading a sample.
    uint64_t position = 0; // 32.32 frames
    uint32_t frequency = 0;
    int32_t volume = 0;
    int32_t pan = 0;
    int32_t gainLeft = unityGain; // of volume and pan, 16.16
    int32_t gainRight = unityGain;
    bool playing = false;
    bool looping = false;
};

namespace {

// The buffer list and the master volume; live for the whole run.
std::mutex mixerLock;
// Plain pointers: the list does not own the buffers, platformSoundRelease deletes them.
std::vector<PlatformSoundBuffer*> mixerBuffers;
int32_t masterVolume = 0;
// Derived from masterVolume and applied at mix time, so a change reaches each buffer without
// recomputing its gains.
int32_t masterGain = unityGain;

// For example, −600 gives 10^(−0.3) ≈ 0.5012, which is 32846 in 16.16.
int32_t gainOf(int32_t hundredthsDb) {
    if (hundredthsDb <= volumeSilence) return 0;
    if (hundredthsDb >= 0) return unityGain;
    return (int32_t)std::lround(std::pow(10.0, hundredthsDb / 2000.0) * unityGain);
}

// Must follow each change of volume or pan. With volume −500 and pan 1000 the left channel gets
// the gain of −1500 and the right that of −500.
void updateGains(PlatformSoundBuffer* b) {
    if (b->volume <= volumeSilence) {
        b->gainLeft = b->gainRight = 0;
        return;
    }
    b->gainLeft = gainOf(b->volume - std::max(b->pan, 0));
    b->gainRight = gainOf(b->volume - std::max(-b->pan, 0));
}

// Size in the caller's format: 1 for 8-bit mono, 4 for 16-bit stereo.
int bytesPerFrame(const PlatformSoundFormat& f) {
    return f.channels * f.bitsPerSample / 8;
}

// Adds frames of one buffer into acc (stereo int32) from pos with the given step, without reaching past
// the buffer's last frame (the caller splits at the end). Exact: the step is one frame, no interpolation.
template <int Channels, bool Exact>
uint64_t mixSpan(const SampleData& d, bool looping, uint64_t pos, uint64_t step, int32_t* acc, int count,
                 int32_t gl, int32_t gr) {
    const int16_t* s = d.pcm.data();
    uint32_t last = d.frames - 1;
    for (int i = 0; i < count; i++) {
        uint32_t idx = (uint32_t)(pos >> 32);
        int32_t l, r;
        if (Exact) {
            l = s[idx * Channels];
            // With one channel the offset is 0, so left and right read the same sample.
            r = s[idx * Channels + Channels - 1];
        } else {
            // The last frame has no successor: a loop blends into frame 0 so the seam is smooth, a
            // single play holds the last sample.
            uint32_t next = idx < last ? idx + 1 : (looping ? 0 : idx);
            // The largest difference, 65535 × 32767, still fits a signed 32-bit integer. At
            // position 1.5 the fraction is 0x4000, so samples 100 and 200 give 150.
            int32_t frac = (int32_t)((pos >> 17) & 0x7fff); // 15 bits keep the product inside 32 bits
            int32_t l0 = s[idx * Channels], l1 = s[next * Channels];
            int32_t r0 = s[idx * Channels + Channels - 1], r1 = s[next * Channels + Channels - 1];
            l = l0 + (((l1 - l0) * frac) >> 15);
            r = r0 + (((r1 - r0) * frac) >> 15);
        }
        // Gains never exceed unity, so the extreme product −32768 × 65536 just fits 32 bits; a
        // gain above unity would overflow here.
        acc[i * 2] += (l * gl) >> 16;
        acc[i * 2 + 1] += (r * gr) >> 16;
        pos += step;
    }
    return pos;
}

uint64_t mixSpanAny(const SampleData& d, bool looping, uint64_t pos, uint64_t step, int32_t* acc, int count,
                    int32_t gl, int32_t gr) {
    // Needs a 44100 Hz rate and a whole-frame position. A buffer switched to 44100 in mid-frame
    // keeps its fraction and goes on being interpolated.
    bool exact = step == (uint64_t)1 << 32 && (pos & 0xffffffffu) == 0;
    if (d.channels == 1)
        return exact ? mixSpan<1, true>(d, looping, pos, step, acc, count, gl, gr)
                     : mixSpan<1, false>(d, looping, pos, step, acc, count, gl, gr);
    return exact ? mixSpan<2, true>(d, looping, pos, step, acc, count, gl, gr)
                 : mixSpan<2, false>(d, looping, pos, step, acc, count, gl, gr);
}

// Mixes `frames` output frames of one playing buffer, wrapping or stopping at its end.
void mixBuffer(PlatformSoundBuffer* b, int32_t* acc, int frames) {
    const SampleData& d = *b->data;
    uint64_t end = (uint64_t)d.frames << 32;
    // Source frames per output frame in 32.32: 22050 Hz gives 0x80000000, half a frame.
    uint64_t step = ((uint64_t)b->frequency << 32) / platformAudioRate;
    // Two unity gains multiply to 2^32, hence the 64-bit product.
    int32_t gl = (int32_t)(((int64_t)b->gainLeft * masterGain) >> 16);
    int32_t gr = (int32_t)(((int64_t)b->gainRight * masterGain) >> 16);
    int done = 0;
    while (done < frames) {
        // Reached after a span runs out, or at once when the position was set to the very end; a
        // single play then stops without adding a sample.
        if (b->position >= end) {
            if (!b->looping) {
                b->playing = false;
                b->position = 0;
                return;
            }
            // The remainder keeps the overshoot, so the loop stays in time.
            b->position %= end;
        }
        // Rounded up, so the last output frame still starts before the end. With 3 frames left at
        // 88200 Hz the step is 2 and the result 2: frames 0 and 2 are read, the position becomes 4
        // and a 3-frame loop wraps to 1.
        uint64_t left = (end - b->position + step - 1) / step; // output frames before the end
        int count = (int)std::min<uint64_t>(left, (uint64_t)(frames - done));
        // A silent buffer skips the sample work but advances just the same, so it ends or loops on
        // time.
        if (gl == 0 && gr == 0)
            b->position += step * (uint64_t)count;
        else
            b->position = mixSpanAny(d, b->looping, b->position, step, acc + done * 2, count, gl, gr);
        done += count;
    }
    // A single play that ends exactly with this request is stopped now, not at the next mix, so
    // platformSoundIsPlaying does not report it late.
    if (b->position >= end && !b->looping) {
        b->playing = false;
        b->position = 0;
    }
}

// Copies PCM bytes into 16-bit signed frames. 8-bit samples are unsigned around 128.
std::shared_ptr<SampleData> convertSamples(const PlatformSoundFormat& f, const uint8_t* bytes,
                                           uint32_t frames) {
    auto d = std::make_shared<SampleData>();
    d->format = f;
    d->channels = f.channels;
    d->frames = frames;
    size_t count = (size_t)frames * f.channels;
    d->pcm.resize(count);
    // 0 becomes −32768, 128 becomes 0 and 255 becomes 32512. The 16-bit branch joins bytes, low
    // one first, so neither the host's byte order nor the alignment of the input matters.
    if (f.bitsPerSample == 8) {
        for (size_t i = 0; i < count; i++)
            d->pcm[i] = (int16_t)((bytes[i] - 128) * 256);
    } else {
        for (size_t i = 0; i < count; i++)
            d->pcm[i] = (int16_t)(uint16_t)(bytes[i * 2] | bytes[i * 2 + 1] << 8);
    }
    return d;
}

PlatformSoundBuffer* addBuffer(std::shared_ptr<const SampleData> data, uint32_t frequency, int32_t volume,
                               int32_t pan) {
    auto* b = new PlatformSoundBuffer;
    b->data = std::move(data);
    b->frequency = frequency;
    b->volume = volume;
    b->pan = pan;
    updateGains(b);
    // Locked only once the buffer is complete, as the output thread may visit it as soon as it is
    // listed. Callers must not hold mixerLock, which is not recursive.
    std::lock_guard<std::mutex> hold(mixerLock);
    mixerBuffers.push_back(b);
    return b;
}

} // namespace

// Sums in 32 bits, a chunk at a time to bound the stack array, under one lock for the whole call,
// so changes from other threads fall between calls.
void mixerMix(int16_t* stereoOut, int frames) {
    constexpr int chunk = 1024;
    int32_t acc[chunk * 2];
    std::lock_guard<std::mutex> hold(mixerLock);
    for (int done = 0; done < frames; done += chunk) {
        int count = std::min(chunk, frames - done);
        std::memset(acc, 0, sizeof(int32_t) * 2 * (size_t)count);
        for (PlatformSoundBuffer* b : mixerBuffers)
            if (b->playing) mixBuffer(b, acc, count);
        // Skipped only after mixing, so positions have already moved on.
        if (stereoOut == nullptr) continue;
        int16_t* out = stereoOut + done * 2;
        // Limits the finished sum instead of letting it wrap: two samples of 20000 give 32767.
        for (int i = 0; i < count * 2; i++)
            out[i] = (int16_t)std::clamp(acc[i], -32768, 32767);
    }
}

void platformAudioSetMasterVolume(int32_t volume) {
    std::lock_guard<std::mutex> hold(mixerLock);
    masterVolume = std::clamp(volume, volumeSilence, 0);
    masterGain = gainOf(masterVolume);
}

int32_t platformAudioGetMasterVolume() {
    std::lock_guard<std::mutex> hold(mixerLock);
    return masterVolume;
}

PlatformSoundBuffer* platformSoundCreate(const PlatformSoundFormat* format, const void* bytes, size_t size) {
    if (format == nullptr || bytes == nullptr) return nullptr;
    const PlatformSoundFormat& f = *format;
    if (f.channels != 1 && f.channels != 2) return nullptr;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return nullptr;
    if (f.samplesPerSecond < frequencyMin || f.samplesPerSecond > frequencyMax) return nullptr;
    // The checks above leave a divisor of 1, 2 or 4. Ten bytes of 16-bit stereo make 2 frames.
    size_t frames = size / (size_t)bytesPerFrame(f);
    // At up to 4 bytes a frame, this limit keeps byte sizes and sample indices within 32 bits.
    if (frames == 0 || frames > UINT32_MAX / 4) return nullptr;
    auto data = convertSamples(f, static_cast<const uint8_t*>(bytes), (uint32_t)frames);
    return addBuffer(std::move(data), f.samplesPerSecond, 0, 0);
}

PlatformSoundBuffer* platformSoundDuplicate(PlatformSoundBuffer* source) {
    if (source == nullptr) return nullptr;
    std::shared_ptr<const SampleData> data;
    uint32_t frequency;
    int32_t volume, pan;
    {
        // Copies the settings as one consistent set, and lets go before addBuffer takes the same
        // lock.
        std::lock_guard<std::mutex> hold(mixerLock);
        data = source->data;
        frequency = source->frequency;
        volume = source->volume;
        pan = source->pan;
    }
    return addBuffer(std::move(data), frequency, volume, pan);
}

void platformSoundRelease(PlatformSoundBuffer* buffer) {
    if (buffer == nullptr) return;
    {
        std::lock_guard<std::mutex> hold(mixerLock);
        auto it = std::find(mixerBuffers.begin(), mixerBuffers.end(), buffer);
        if (it != mixerBuffers.end()) {
            *it = mixerBuffers.back();
            // Filling the gap with the last entry changes the order, which does not matter to a
            // sum.
            mixerBuffers.pop_back();
        }
    }
    delete buffer; // the samples go with the last buffer that shares them
}

// Leaves the position alone, so calling it on a playing buffer only changes the looping flag.
void platformSoundPlay(PlatformSoundBuffer* buffer, int looping) {
    if (buffer == nullptr) return;
    std::lock_guard<std::mutex> hold(mixerLock);
    buffer->playing = true;
    buffer->looping = looping != 0;
}

void platformSoundStop(PlatformSoundBuffer* buffer) {
    if (buffer == nullptr) return;
    std::lock_guard<std::mutex> hold(mixerLock);
    buffer->playing = false;
}

void platformSoundSetPosition(PlatformSoundBuffer* buffer, uint32_t bytePosition) {
    if (buffer == nullptr) return;
    // In 16-bit stereo, byte 10 becomes frame 2, which reads back as byte 8.
    uint32_t frame =
        std::min(bytePosition / (uint32_t)bytesPerFrame(buffer->data->format), buffer->data->frames);
    std::lock_guard<std::mutex> hold(mixerLock);
    buffer->position = (uint64_t)frame << 32;
}

uint32_t platformSoundGetPosition(PlatformSoundBuffer* buffer) {
    if (buffer == nullptr) return 0;
    std::lock_guard<std::mutex> hold(mixerLock);
    // A looping buffer can stand past its end until the next mix wraps it, hence the limit.
    uint32_t frame = (uint32_t)std::min<uint64_t>(buffer->position >> 32, buffer->data->frames);
    return frame * (uint32_t)bytesPerFrame(buffer->data->format);
}

uint32_t platformSoundGetSize(PlatformSoundBuffer* buffer) {
    if (buffer == nullptr) return 0;
    return buffer->data->frames * (uint32_t)bytesPerFrame(buffer->data->format);
}

int platformSoundIsPlaying(PlatformSoundBuffer* buffer) {
    if (buffer == nullptr) return 0;
    std::lock_guard<std::mutex> hold(mixerLock);
    return buffer->playing ? 1 : 0;
}

int platformSoundIsLooping(PlatformSoundBuffer* buffer) {
    if (buffer == nullptr) return 0;
    std::lock_guard<std::mutex> hold(mixerLock);
    // The looping flag survives a stop, so it counts only while playing.
    return buffer->playing && buffer->looping ? 1 : 0;
}

void platformSoundSetVolume(PlatformSoundBuffer* buffer, int32_t volume) {
    if (buffer == nullptr) return;
    std::lock_guard<std::mutex> hold(mixerLock);
    buffer->volume = std::clamp(volume, volumeSilence, 0);
    updateGains(buffer);
}

int32_t platformSoundGetVolume(PlatformSoundBuffer* buffer) {
    // Null reads as silence here, since 0 would mean full volume.
    if (buffer == nullptr) return volumeSilence;
    std::lock_guard<std::mutex> hold(mixerLock);
    return buffer->volume;
}

void platformSoundSetPan(PlatformSoundBuffer* buffer, int32_t pan) {
    if (buffer == nullptr) return;
    std::lock_guard<std::mutex> hold(mixerLock);
    buffer->pan = std::clamp(pan, -10000, 10000);
    updateGains(buffer);
}

int32_t platformSoundGetPan(PlatformSoundBuffer* buffer) {
    if (buffer == nullptr) return 0;
    std::lock_guard<std::mutex> hold(mixerLock);
    return buffer->pan;
}

void platformSoundSetFrequency(PlatformSoundBuffer* buffer, uint32_t samplesPerSecond) {
    if (buffer == nullptr) return;
    // The format's own rate needs no clamping: platformSoundCreate has already checked its range.
    uint32_t f = samplesPerSecond == 0 ? buffer->data->format.samplesPerSecond
                                       : std::clamp(samplesPerSecond, frequencyMin, frequencyMax);
    std::lock_guard<std::mutex> hold(mixerLock);
    buffer->frequency = f;
}

uint32_t platformSoundGetFrequency(PlatformSoundBuffer* buffer) {
    if (buffer == nullptr) return 0;
    std::lock_guard<std::mutex> hold(mixerLock);
    return buffer->frequency;
}

PlatformSoundFormat platformSoundGetFormat(PlatformSoundBuffer* buffer) {
    if (buffer == nullptr) return PlatformSoundFormat{};
    return buffer->data->format;
}
