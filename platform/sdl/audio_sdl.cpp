// The sound device on SDL2: a 44100 Hz 16-bit stereo output whose callback runs the portable mixer.
// Without a device a small thread advances the buffers in real time, so sounds still end on time.
#include "platform/audio.h"
#include "platform/codec/mixer.h"

#include <SDL.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

// Open from platformAudioOpen to platformAudioClose.
static SDL_AudioDeviceID audioDevice;
static bool audioSubsystemStarted;
static std::thread silentClock;
static std::atomic<bool> silentClockRunning;

static void SDLCALL audioCallback(void*, Uint8* stream, int length) {
    mixerMix(reinterpret_cast<int16_t*>(stream), length / 4);
}

// Advances the buffers by the frames that real time says have passed, every few milliseconds.
static void silentClockRun() {
    auto start = std::chrono::steady_clock::now();
    int64_t framesDone = 0;
    while (silentClockRunning.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto elapsed = std::chrono::steady_clock::now() - start;
        int64_t due = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() *
                      platformAudioRate / 1000000;
        if (due > framesDone) {
            mixerMix(nullptr, (int)(due - framesDone));
            framesDone = due;
        }
    }
}

static void silentClockStart() {
    silentClockRunning.store(true);
    silentClock = std::thread(silentClockRun);
}

int platformAudioOpen() {
    if (audioDevice != 0) return 0;
    if (silentClock.joinable()) return 1;
    const char* reason = nullptr;
    if (!audioSubsystemStarted && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
    } else {
        audioSubsystemStarted = true;
        SDL_AudioSpec want{}, have{};
        want.freq = platformAudioRate;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024; // 23 ms a callback
        want.callback = audioCallback;
        // No changes allowed: SDL converts to whatever the hardware takes.
        audioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (audioDevice != 0) {
            SDL_PauseAudioDevice(audioDevice, 0);
            return 0;
        }
        reason = SDL_GetError();
    }
    std::fprintf(stderr, "vantor: no sound device (%s); playing without sound\n", reason);
    silentClockStart();
    return 1;
}

void platformAudioClose() {
    if (audioDevice != 0) {
        SDL_CloseAudioDevice(audioDevice); // waits for a running callback to return
        audioDevice = 0;
    }
    if (silentClock.joinable()) {
        silentClockRunning.store(false);
        silentClock.join();
    }
    if (audioSubsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystemStarted = false;
    }
}
