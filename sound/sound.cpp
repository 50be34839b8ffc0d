// The sound device and clips, on the platform's sound buffers.
#include "sound/sound.h"

#include "platform/audio.h"
#include "sound/clip_block.h"

#include <algorithm>

// Device state, set by soundInit and cleared by soundShutdown.
int soundDeviceOpen;

int soundInit() {
    // platformAudioOpen reports success as 0, so the result is turned round to give the flag its 1
    // for an open device.
    soundDeviceOpen = platformAudioOpen() == 0 ? 1 : 0;
    // The volume here is in hundredths of a decibel, not percent: 0 is full, the value
    // soundVolumeFromPercent gives for 100.
    platformAudioSetMasterVolume(0);
    return 0;
}

void soundShutdown() {
    platformAudioClose();
    soundDeviceOpen = 0;
}

int soundClipFromPcm(SoundClip* clip, const uint8_t* pcm, size_t length, const ClipFormat& format) {
    if (clip == nullptr || pcm == nullptr || !clipFormatPlayable(format)) return 1;
    PlatformSoundFormat f;
    f.channels = format.channels;
    f.samplesPerSecond = format.samplesPerSecond;
    f.bitsPerSample = format.bitsPerSample;
    PlatformSoundBuffer* buffer = platformSoundCreate(&f, pcm, length);
    // Nothing has been written to *clip up to here, so a refused buffer leaves the caller's handle
    // as it was. On success the old handle is overwritten without a release; a loaded clip must go
    // through soundClipRelease first.
    if (buffer == nullptr) return 1;
    *clip = buffer;
    return 0;
}

int soundClipCreate(SoundClip* clip, const uint8_t* block, size_t size) {
    ClipBlock parsed;
    if (clipBlockParse(block, size, &parsed) != 0) return 1;
    return soundClipFromPcm(clip, parsed.samples, parsed.length, parsed.format);
}

void soundClipRelease(SoundClip* clip) {
    if (*clip == nullptr) return;
    platformSoundRelease(*clip);
    *clip = nullptr;
}

int32_t soundVolumeFromPercent(int32_t percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == 0) return -10000;
    // The ratio is rounded to single precision before the line is drawn in double, which is why
    // 10 % gives −8999 and not −9000.
    float ratio = (float)percent / 100.0f;
    // The cast cuts towards zero: 50 gives −5000 and 100 gives 0, while 10 lands just above −9000
    // and is cut to −8999.
    return (int32_t)((double)ratio * 10000.0 - 10000.0);
}

void soundSetVolume(SoundClip clip, int32_t percent) {
    int32_t volume = soundVolumeFromPercent(percent);
    if (clip == nullptr)
        platformAudioSetMasterVolume(volume);
    else
        platformSoundSetVolume(clip, volume);
}

int soundIsPlaying(SoundClip clip) {
    return clip != nullptr && platformSoundIsPlaying(clip) ? 1 : 0;
}

void soundPlay(SoundClip clip) {
    platformSoundPlay(clip, 0);
}

void soundRestart(SoundClip clip) {
    // The position goes first, because playing starts from wherever the clip stands.
    platformSoundSetPosition(clip, 0);
    platformSoundPlay(clip, 0);
}

void soundPlayLooping(SoundClip clip) {
    platformSoundPlay(clip, 1);
}

void soundStop(SoundClip clip) {
    platformSoundStop(clip);
}

void soundRewind(SoundClip clip) {
    platformSoundSetPosition(clip, 0);
}
