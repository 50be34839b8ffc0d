// Reading and writing clip blocks (header layout in clip_block.h).
#include "sound/clip_block.h"

namespace {

// Converts between clip blocks in memory and a format with its samples. Parsing reads the header
// fields at fixed offsets, checks the length and the format, and hands back a view of the samples
// without copying them. Building appends the same fields in the same order, then the samples, so
// both sides must change together.
uint16_t read16(const uint8_t* p) {
    return (uint16_t)(p[0] | p[1] << 8);
}
uint32_t read32(const uint8_t* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back((uint8_t)v);
    out.push_back((uint8_t)(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    // Low half first: 0x00010002 becomes the bytes 02 00 01 00.
    put16(out, (uint16_t)v);
    put16(out, (uint16_t)(v >> 16));
}

} // namespace

ClipFormat clipFormatPcm(int channels, uint32_t samplesPerSecond, int bitsPerSample) {
    ClipFormat f;
    f.formatTag = clipFormatTagPcm;
    f.channels = (uint16_t)channels;
    f.samplesPerSecond = samplesPerSecond;
    // Stereo at 16 bits gives 2 × 16 / 8 = 4 bytes a frame, and at 44100 frames a second the
    // average rate is 176400.
    f.blockAlign = (uint16_t)(channels * bitsPerSample / 8);
    f.averageBytesPerSecond = samplesPerSecond * f.blockAlign;
    f.bitsPerSample = (uint16_t)bitsPerSample;
    f.extraSize = 0;
    return f;
}

int clipFormatPlayable(const ClipFormat& f) {
    if (f.formatTag != clipFormatTagPcm) return 0;
    if (f.channels != 1 && f.channels != 2) return 0;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return 0;
    // The same rate range a secondary buffer's frequency control accepts.
    if (f.samplesPerSecond < 100 || f.samplesPerSecond > 200000) return 0;
    if (f.blockAlign != f.channels * f.bitsPerSample / 8) return 0;
    // The checks above limit the rate to 200000 and the frame to 4 bytes, so the product is at
    // most 800000 and cannot overflow.
    if (f.averageBytesPerSecond != f.samplesPerSecond * f.blockAlign) return 0;
    return 1;
}

int clipBlockParse(const uint8_t* bytes, size_t size, ClipBlock* out) {
    if (bytes == nullptr || size < clipBlockHeaderSize) return 1;
    uint32_t length = read32(bytes);
    // The size check above keeps this subtraction from wrapping. With 122 bytes, lengths 1 to 100
    // pass; bytes after the samples are ignored.
    if (length == 0 || length > size - clipBlockHeaderSize) return 1;
    ClipFormat f;
    f.formatTag = read16(bytes + 4);
    f.channels = read16(bytes + 6);
    f.samplesPerSecond = read32(bytes + 8);
    f.averageBytesPerSecond = read32(bytes + 12);
    f.blockAlign = read16(bytes + 16);
    f.bitsPerSample = read16(bytes + 18);
    f.extraSize = read16(bytes + 20);
    if (!clipFormatPlayable(f)) return 1;
    // Written only after every check has passed, so a rejected block leaves *out as it was.
    out->format = f;
    out->samples = bytes + clipBlockHeaderSize;
    out->length = length;
    return 0;
}

std::vector<uint8_t> clipBlockBuild(const ClipFormat& f, const uint8_t* pcm, size_t length) {
    std::vector<uint8_t> out;
    out.reserve(clipBlockHeaderSize + length);
    put32(out, (uint32_t)length);
    put16(out, f.formatTag);
    put16(out, f.channels);
    put32(out, f.samplesPerSecond);
    put32(out, f.averageBytesPerSecond);
    put16(out, f.blockAlign);
    put16(out, f.bitsPerSample);
    put16(out, f.extraSize);
    // An empty block is the header alone, and pcm may then be null.
    if (length > 0) out.insert(out.end(), pcm, pcm + length);
    return out;
}

std::vector<uint8_t> clipBlockBuild(const ClipFormat& format, const std::vector<uint8_t>& pcm) {
    return clipBlockBuild(format, pcm.data(), pcm.size());
}

std::vector<uint8_t> clipBlockBuild16(int channels, uint32_t samplesPerSecond,
                                      const std::vector<int16_t>& samples) {
    std::vector<uint8_t> bytes;
    bytes.reserve(samples.size() * 2);
    for (int16_t s : samples)
        put16(bytes, (uint16_t)s);
    return clipBlockBuild(clipFormatPcm(channels, samplesPerSecond, 16), bytes);
}
