// Fuzz entry for music files: any bytes go through the ID3v2 skip, the frame header check and whole
// decoding (libFuzzer). Decoded audio must be whole 16-bit frames in a format the sound layer plays.
#include "sound/music_decode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MusicFrameHeader header;
    if (size >= 4 && musicFrameHeaderParse(data, &header) == 0 &&
        (header.channels < 1 || header.channels > 2))
        std::abort();
    PlatformPcm pcm;
    if (musicDecodeBytes(data, size, &pcm) == 0) {
        if (pcm.channels < 1 || pcm.channels > 2 || pcm.bitsPerSample != 16) std::abort();
        if (pcm.samplesPerSecond < 8000 || pcm.samplesPerSecond > 48000) std::abort();
        if (pcm.bytes.empty() || pcm.bytes.size() % (size_t)(pcm.channels * 2) != 0) std::abort();
    } else if (!pcm.bytes.empty()) {
        std::abort(); // a refused file leaves no samples behind
    }
    return 0;
}
