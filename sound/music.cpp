// Music files: read whole from a regular file, decoded into one clip.
#include "sound/music.h"

#include "platform/file.h"
#include "sound/clip_block.h"

#include <vector>

// Scene start to the release of the scene that ends the music.
SoundClip stageMusic;

// A song file is a few megabytes; anything near this is no music file of the game.
static const uintmax_t maxMusicFileBytes = (uintmax_t)1 << 30;

int soundLoadFile(const char* path, SoundClip* clip) {
    std::vector<uint8_t> bytes;
    int status = platformFileReadWhole(path, &bytes, maxMusicFileBytes);
    if (status == PLATFORM_FILE_NO_MEMORY) return 2;
    if (status != PLATFORM_FILE_OPENED) return 1;
    PlatformPcm pcm;
    if (musicDecodeBytes(bytes.data(), bytes.size(), &pcm) != 0) return 1;
    std::vector<uint8_t>().swap(bytes); // the file's bytes go before the clip copies the samples
    ClipFormat format = clipFormatPcm(pcm.channels, pcm.samplesPerSecond, pcm.bitsPerSample);
    return soundClipFromPcm(clip, pcm.bytes.data(), pcm.bytes.size(), format);
}

void stageMusicRelease() {
    if (stageMusic == nullptr) return;
    soundStop(stageMusic);
    soundRewind(stageMusic);
    soundClipRelease(&stageMusic);
}
