// Music bytes: ID3v2 skip, frame header check, whole decoding.
#include "sound/music_decode.h"

namespace {

// Layer III bit rates in kbit/s by index; 0 and 15 give 0.
const int bitRatesMpeg1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
const int bitRatesMpeg2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
const uint32_t ratesMpeg1[3] = {44100, 48000, 32000};
const uint32_t ratesMpeg2[3] = {22050, 24000, 16000};

constexpr size_t id3HeaderSize = 10;

// Bytes of an ID3v2 tag at the data's start (header included), 0 when there is none, or -1 when the
// tag claims more bytes than the data has.
long id3TagSize(const uint8_t* b, size_t n) {
    if (n < 3 || b[0] != 'I' || b[1] != 'D' || b[2] != '3') return 0;
    if (n < id3HeaderSize) return -1;
    // 28 bits, 7 to a byte.
    size_t size = id3HeaderSize + ((size_t)(b[6] & 0x7f) << 21 | (size_t)(b[7] & 0x7f) << 14 |
                                   (size_t)(b[8] & 0x7f) << 7 | (size_t)(b[9] & 0x7f));
    return size > n ? -1 : (long)size;
}

} // namespace

int musicFrameHeaderParse(const uint8_t* h, MusicFrameHeader* out) {
    if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0) return 1;
    int versionBits = (h[1] >> 3) & 3;
    int layerBits = (h[1] >> 1) & 3;
    if ((versionBits != 3 && versionBits != 2) || layerBits != 1) return 1;
    int rateIndex = (h[2] >> 2) & 3;
    if (rateIndex == 3) return 1;
    MusicFrameHeader f;
    f.version = versionBits == 3 ? 1 : 2;
    f.bitRate = (f.version == 1 ? bitRatesMpeg1 : bitRatesMpeg2)[h[2] >> 4];
    f.samplesPerSecond = (f.version == 1 ? ratesMpeg1 : ratesMpeg2)[rateIndex];
    f.padding = (h[2] >> 1) & 1;
    f.channels = (h[3] >> 6) == 3 ? 1 : 2;
    f.blockSize = (uint32_t)f.bitRate * 144000 / f.samplesPerSecond + (uint32_t)f.padding;
    *out = f;
    return 0;
}

int musicDecodeBytes(const uint8_t* bytes, size_t size, PlatformPcm* pcm) {
    *pcm = PlatformPcm{};
    if (bytes == nullptr) return 1;
    long tag = id3TagSize(bytes, size);
    if (tag < 0) return 1;
    const uint8_t* start = bytes + tag;
    size_t length = size - (size_t)tag;
    MusicFrameHeader header;
    if (length < 4 || musicFrameHeaderParse(start, &header) != 0) return 1;
    return platformMp3Decode(start, length, pcm);
}
