// BMP decoding: uncompressed Windows and OS/2 bitmaps of 1, 4, 8, 16, 24 and 32 bits a pixel, with
// or without bit-field masks. Compressed (RLE, embedded JPEG or PNG) bitmaps are refused, and so is a
// file that is cut off before its last row.
#include "platform/codec/picture_formats.h"

namespace {

constexpr size_t fileHeaderSize = 14;
constexpr uint32_t compressionNone = 0, compressionBitFields = 3;

uint32_t little(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; i--)
        v = (v << 8) | p[i];
    return v;
}

// One colour channel given by a bit mask: where it lies and how to widen it to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t top = 0; // the largest value the channel holds
};

bool channelFrom(uint32_t mask, Channel* out) {
    if (mask == 0) return false;
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        shift++;
    uint32_t top = mask >> shift;
    if ((top & (top + 1)) != 0) return false; // the bits must be contiguous
    *out = {mask, shift, top};
    return true;
}

uint8_t channelValue(const Channel& c, uint32_t pixel) {
    uint32_t v = (pixel & c.mask) >> c.shift;
    return (uint8_t)(((uint64_t)v * 255 + c.top / 2) / c.top);
}

struct BmpLayout {
    uint32_t pixelsAt = 0, headerSize = 0, compression = compressionNone;
    int64_t width = 0, height = 0; // height negative for a top-down bitmap
    int bits = 0;
    size_t paletteAt = 0, paletteEntryBytes = 4, paletteCount = 0;
    uint32_t masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha
};

bool readLayout(const uint8_t* b, size_t n, BmpLayout* l) {
    if (n < fileHeaderSize + 12) return false;
    l->pixelsAt = little(b + 10, 4);
    l->headerSize = little(b + 14, 4);
    const uint8_t* h = b + fileHeaderSize;
    bool core = l->headerSize == 12;
    if (!core && l->headerSize != 40 && l->headerSize != 52 && l->headerSize != 56 && l->headerSize != 108 &&
        l->headerSize != 124)
        return false;
    if (n < fileHeaderSize + l->headerSize || l->pixelsAt < fileHeaderSize + l->headerSize) return false;
    l->width = core ? little(h + 4, 2) : (int32_t)little(h + 4, 4);
    l->height = core ? little(h + 6, 2) : (int32_t)little(h + 8, 4);
    if (little(h + (core ? 8 : 12), 2) != 1) return false; // colour planes
    l->bits = (int)little(h + (core ? 10 : 14), 2);
    if (!core) l->compression = little(h + 16, 4);
    l->paletteAt = fileHeaderSize + l->headerSize;
    l->paletteEntryBytes = core ? 3 : 4;
    if (l->bits <= 8) {
        uint32_t used = core ? 0 : little(h + 32, 4);
        if (used > (1u << l->bits)) return false;
        l->paletteCount = used != 0 ? used : (size_t)1 << l->bits;
    }
    return true;
}

// Sets the masks for 16 and 32 bits (given in the header, after it, or the defaults). False when
// the depth and compression do not go together.
bool readMasks(const uint8_t* b, size_t n, BmpLayout* l) {
    bool paletted = l->bits == 1 || l->bits == 4 || l->bits == 8;
    if (paletted || l->bits == 24) return l->compression == compressionNone;
    if (l->bits != 16 && l->bits != 32) return false;
    if (l->compression == compressionNone) {
        if (l->bits == 16)
            l->masks[0] = 0x7C00, l->masks[1] = 0x03E0, l->masks[2] = 0x001F;
        else
            l->masks[0] = 0xFF0000, l->masks[1] = 0xFF00, l->masks[2] = 0xFF, l->masks[3] = 0xFF000000;
        return true;
    }
    if (l->compression != compressionBitFields || l->headerSize == 12) return false;
    size_t at = fileHeaderSize + 40;
    int count = l->headerSize >= 56 ? 4 : 3;
    if (n < at + 4 * (size_t)count) return false;
    for (int i = 0; i < count; i++)
        l->masks[i] = little(b + at + 4 * i, 4);
    if (l->headerSize == 40) l->paletteAt = at + 12, l->masks[3] = 0; // the masks follow the header
    if (l->bits == 16)
        for (uint32_t& mask : l->masks)
            if (mask > 0xFFFF) return false;
    return true;
}

// Fills out from the pixel rows. False on a palette index outside the palette.
bool readPixels(const uint8_t* b, const BmpLayout& l, const Channel* channels, PlatformPicture* out) {
    int width = out->width, height = out->height;
    size_t stride = ((size_t)width * (size_t)l.bits + 31) / 32 * 4;
    for (int row = 0; row < height; row++) {
        int y = l.height < 0 ? row : height - 1 - row;
        const uint8_t* p = b + l.pixelsAt + stride * (size_t)row;
        for (int x = 0; x < width; x++) {
            size_t at = (size_t)y * (size_t)width + (size_t)x;
            uint8_t* rgb = out->rgb.data() + at * 3;
            if (l.bits <= 8) {
                int perByte = 8 / l.bits;
                uint32_t index = (p[x / perByte] >> (8 - l.bits * (x % perByte + 1))) & ((1u << l.bits) - 1);
                if (index >= l.paletteCount) return false;
                const uint8_t* entry = b + l.paletteAt + index * l.paletteEntryBytes;
                rgb[0] = entry[2], rgb[1] = entry[1], rgb[2] = entry[0];
            } else if (l.bits == 24) {
                rgb[0] = p[x * 3 + 2], rgb[1] = p[x * 3 + 1], rgb[2] = p[x * 3];
            } else {
                uint32_t pixel = little(p + (size_t)x * (l.bits / 8), l.bits / 8);
                for (int c = 0; c < 3; c++)
                    rgb[c] = channelValue(channels[c], pixel);
                if (!out->alpha.empty()) out->alpha[at] = channelValue(channels[3], pixel);
            }
        }
    }
    return true;
}

} // namespace

int pictureDecodeBmp(const uint8_t* b, size_t n, PlatformPicture* out) {
    BmpLayout l;
    if (!readLayout(b, n, &l) || !readMasks(b, n, &l)) return 1;
    int64_t height = l.height < 0 ? -l.height : l.height;
    if (!pictureSizeAllowed(l.width, height)) return 1;
    if (l.paletteCount > 0 && n < l.paletteAt + l.paletteCount * l.paletteEntryBytes) return 1;
    // Every row must be present; the last one may lack its padding.
    int64_t rowBytes = (l.width * l.bits + 7) / 8, stride = (l.width * l.bits + 31) / 32 * 4;
    if ((int64_t)n < (int64_t)l.pixelsAt + stride * (height - 1) + rowBytes) return 1;
    Channel channels[4];
    bool hasAlpha = l.masks[3] != 0;
    if (l.bits == 16 || l.bits == 32) {
        for (int c = 0; c < 3; c++)
            if (!channelFrom(l.masks[c], &channels[c])) return 1;
        if (hasAlpha && !channelFrom(l.masks[3], &channels[3])) return 1;
    }
    if (pictureAllocate(out, (int)l.width, (int)height, hasAlpha) != 0) return 1;
    if (!readPixels(b, l, channels, out)) return 1;
    // Many writers leave the fourth byte of a 32-bit pixel zero: a picture with no opaque pixel at
    // all has no alpha.
    bool anyAlpha = false;
    for (uint8_t a : out->alpha)
        anyAlpha = anyAlpha || a != 0;
    if (!anyAlpha) out->alpha.clear();
    return 0;
}
