// The clip block: a 22-byte little-endian header followed by PCM samples, the content of every ".nsn" file.
//
// Layout: bytes 0…3 data length L; bytes 4…21 the wave format record (ClipFormat, 18 bytes);
// bytes 22…22+L the samples (8-bit unsigned or 16-bit signed little-endian, channels interleaved).
// The game reads blocks with clipBlockParse; the content generator writes them with clipBlockBuild.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t clipBlockHeaderSize = 22;
constexpr uint16_t clipFormatTagPcm = 1;

// The wave format record, in the order it is stored.
struct ClipFormat {
    uint16_t formatTag = clipFormatTagPcm;
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint32_t averageBytesPerSecond = 0; // samplesPerSecond × blockAlign
    uint16_t blockAlign = 0;            // bytes of one frame: channels × bitsPerSample / 8
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0; // 0 for PCM
};

// A PCM format with the derived fields filled in. channels 1 or 2, bitsPerSample 8 or 16.
ClipFormat clipFormatPcm(int channels, uint32_t samplesPerSecond, int bitsPerSample);

// 1 when the sound layer plays this format: PCM, 1 or 2 channels, 8 or 16 bits, 100 … 200000 samples a
// second, block alignment and average rate consistent with them. Otherwise 0.
int clipFormatPlayable(const ClipFormat& format);

// A parsed block; samples point into the parsed bytes.
struct ClipBlock {
    ClipFormat format;
    const uint8_t* samples = nullptr;
    uint32_t length = 0; // bytes of sample data, L
};

// 0 on success. 1 when the bytes are shorter than the header, L is 0 or runs past the given size, or the
// format is not playable (clipFormatPlayable). Nothing beyond `size` bytes is read.
int clipBlockParse(const uint8_t* bytes, size_t size, ClipBlock* out);

// Header + samples, ready to be written as a ".nsn" file. The format is written as given.
std::vector<uint8_t> clipBlockBuild(const ClipFormat& format, const uint8_t* pcm, size_t length);
std::vector<uint8_t> clipBlockBuild(const ClipFormat& format, const std::vector<uint8_t>& pcm);
// 16-bit samples (interleaved when stereo), stored little-endian with clipFormatPcm(channels, rate, 16).
std::vector<uint8_t> clipBlockBuild16(int channels, uint32_t samplesPerSecond,
                                      const std::vector<int16_t>& samples);
