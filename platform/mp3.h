// Decoding MPEG audio Layer III bytes held in memory to 16-bit PCM, whole.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct PlatformPcm {
    int channels = 0;              // 1 or 2, as the stream has them
    uint32_t samplesPerSecond = 0; // the stream's own rate
    int bitsPerSample = 16;
    std::vector<uint8_t> bytes; // signed 16-bit little-endian samples, channels interleaved
};

// Decodes every frame from the first byte (which should start a frame; an ID3v2 tag is the caller's
// to skip). Gapless: the encoder's delay and padding recorded in a LAME/Xing info frame are removed,
// so the samples loop without a seam. Returns 0 on success; 1 when the bytes hold no decodable audio,
// fail to decode midway, decode to another length than their info frame states (a cut or forged
// file), or memory runs out.
int platformMp3Decode(const uint8_t* bytes, size_t size, PlatformPcm* out);
