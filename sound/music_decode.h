// Music bytes: the ID3v2 tag skip, the first frame header check and whole decoding to PCM.
#pragma once
#include "platform/mp3.h"

#include <cstddef>
#include <cstdint>

// What the first frame header of a file says.
struct MusicFrameHeader {
    int version = 0; // 1 MPEG-1, 2 MPEG-2
    int bitRate = 0; // kbit/s; 0 for the free and the invalid index
    uint32_t samplesPerSecond = 0;
    int padding = 0;        // 0 or 1
    int channels = 0;       // 1 or 2
    uint32_t blockSize = 0; // bytes of a frame: bitRate × 144000 / samplesPerSecond + padding
};

// Reads a 4-byte frame header. Returns 0 for an MPEG-1 or MPEG-2 Layer III header with a valid
// sample rate, else 1.
int musicFrameHeaderParse(const uint8_t* header, MusicFrameHeader* out);

// Decodes a whole music file held in memory: an ID3v2 tag in front is skipped, and the data after
// it must start with a Layer III frame header. Returns 0 with the samples in *pcm, or 1 when the
// bytes are not such a file or do not decode (pcm is then empty).
int musicDecodeBytes(const uint8_t* bytes, size_t size, PlatformPcm* pcm);
