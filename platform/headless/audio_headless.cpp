// The headless sound device: the portable mixer run on demand, its output handed to the caller.
#include "platform/audio.h"
#include "platform/codec/mixer.h"
#include "platform/headless/headless_audio.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

// The device's state for the whole run; tests switch availability between cases.
static std::atomic<bool> deviceAvailable{true};
static std::atomic<bool> deviceOpen{false};
static std::mutex advanceLock;
static uint64_t advanceRemainder; // frames × 1000 not yet mixed by headlessAudioAdvance

int platformAudioOpen() {
    deviceOpen.store(deviceAvailable.load());
    return deviceOpen.load() ? 0 : 1;
}

void platformAudioClose() {
    deviceOpen.store(false);
}

void headlessAudioMix(int16_t* stereoOut, int frames) {
    if (frames <= 0) return;
    bool audible = deviceOpen.load() && stereoOut != nullptr;
    mixerMix(audible ? stereoOut : nullptr, frames);
    if (!audible && stereoOut != nullptr) std::memset(stereoOut, 0, sizeof(int16_t) * 2 * (size_t)frames);
}

void headlessAudioAdvance(uint32_t milliseconds) {
    int frames;
    {
        std::lock_guard<std::mutex> hold(advanceLock);
        advanceRemainder += (uint64_t)milliseconds * platformAudioRate;
        frames = (int)std::min<uint64_t>(advanceRemainder / 1000, 1 << 30);
        advanceRemainder -= (uint64_t)frames * 1000;
    }
    if (frames > 0) mixerMix(nullptr, frames);
}

void headlessAudioSetDeviceAvailable(int available) {
    deviceAvailable.store(available != 0);
}

int headlessAudioDeviceOpen() {
    return deviceOpen.load() ? 1 : 0;
}
