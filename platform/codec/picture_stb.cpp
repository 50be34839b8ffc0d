// Picture decoding through stb_image (BMP, GIF, JPEG, PNG; the first frame of a GIF).
#include "platform/picture.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <stb_image.h>

// Larger pictures are refused before decoding: no surface is that big, and a forged header
// must not make the decoder allocate gigabytes.
static const int maxSide = 16384;
static const size_t maxPixels = (size_t)1 << 25;

// The four formats, recognised by their first bytes. stb_image also reads TGA, PSD, HDR, PIC
// and PNM, and its TGA test takes many byte strings that are no picture at all.
static bool knownSignature(const uint8_t* b, size_t n) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n >= 2 && b[0] == 'B' && b[1] == 'M') return true;
    if (n >= 6 && (std::memcmp(b, "GIF87a", 6) == 0 || std::memcmp(b, "GIF89a", 6) == 0)) return true;
    if (n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return true;
    return n >= 8 && std::memcmp(b, png, 8) == 0;
}

static uint32_t little(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; i--)
        v = (v << 8) | p[i];
    return v;
}

// stb_image decodes a cut-off uncompressed BMP as if the missing rows were black; such a file
// is refused instead. Only the last row may lack its padding.
static bool bmpComplete(const uint8_t* b, size_t n) {
    if (n < 26) return false;
    uint32_t offset = little(b + 10, 4), header = little(b + 14, 4);
    int64_t width, height, bits, compression = 0;
    if (header == 12) {
        width = (int16_t)little(b + 18, 2);
        height = (int16_t)little(b + 20, 2);
        bits = little(b + 24, 2);
    } else {
        if (n < 34) return false;
        width = (int32_t)little(b + 18, 4);
        height = (int32_t)little(b + 22, 4);
        bits = little(b + 28, 2);
        compression = little(b + 30, 4);
    }
    if (compression != 0 && compression != 3) return true; // the decoder judges the rest
    if (height < 0) height = -height;
    if (width <= 0 || height == 0 || width > maxSide || height > maxSide) return false;
    int64_t rowBytes = (width * bits + 7) / 8, stride = (width * bits + 31) / 32 * 4;
    return (int64_t)n >= (int64_t)offset + stride * (height - 1) + rowBytes;
}

// The Huffman tables of one DHT segment as far as it is present (stb_image reads missing bytes as
// 0): no table may hold more than 256 codes.
static bool huffmanTablesFit(const uint8_t* b, size_t n) {
    size_t at = 0;
    while (at < n) {
        size_t codes = 0;
        for (size_t i = at + 1; i < at + 17 && i < n; i++)
            codes += b[i];
        if (codes > 256) return false;
        at += 17 + codes;
    }
    return true;
}

// The stb_image of Debian 12 (2.27) trusts the code counts of a JPEG Huffman table: more than 256
// codes overrun its tables and corrupt the decoder's memory (fixed upstream in 2.28). Walks the
// markers the way the decoder meets them, entropy-coded data included, and refuses such a file.
static bool jpegTablesFit(const uint8_t* b, size_t n) {
    size_t at = 2; // after the start-of-image marker
    while (at + 1 < n) {
        if (b[at] != 0xFF || b[at + 1] == 0xFF) { // entropy-coded data, or a fill byte
            at++;
            continue;
        }
        uint8_t marker = b[at + 1];
        bool standalone = marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
        if (standalone) { // a stuffed 0xFF, TEM or a restart marker: no length follows
            at += 2;
            continue;
        }
        if (marker == 0xD9 || at + 4 > n) return true;
        size_t length = (size_t)b[at + 2] << 8 | b[at + 3];
        if (length < 2) return true; // the decoder refuses it
        size_t present = std::min(length - 2, n - (at + 4));
        if (marker == 0xC4 && !huffmanTablesFit(b + at + 4, present)) return false;
        at += 2 + length;
    }
    return true;
}

static int copyPixels(const stbi_uc* pixels, int width, int height, bool hasAlpha, PlatformPicture* out) {
    size_t count = (size_t)width * (size_t)height;
    try {
        out->rgb.resize(count * 3);
        out->alpha.assign(hasAlpha ? count : 0, 0);
    } catch (const std::bad_alloc&) {
        out->rgb.clear();
        out->alpha.clear();
        return 1;
    }
    out->width = width;
    out->height = height;
    for (size_t i = 0; i < count; i++) {
        out->rgb[i * 3 + 0] = pixels[i * 4 + 0];
        out->rgb[i * 3 + 1] = pixels[i * 4 + 1];
        out->rgb[i * 3 + 2] = pixels[i * 4 + 2];
        if (hasAlpha) out->alpha[i] = pixels[i * 4 + 3];
    }
    return 0;
}

int platformPictureDecode(const uint8_t* bytes, size_t size, PlatformPicture* out) {
    if (bytes == nullptr || size == 0 || size > INT_MAX) return 1;
    if (!knownSignature(bytes, size)) return 1;
    if (bytes[0] == 'B' && !bmpComplete(bytes, size)) return 1;
    if (bytes[0] == 0xFF && !jpegTablesFit(bytes, size)) return 1;
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, (int)size, &width, &height, &channels)) return 1;
    if (width < 1 || height < 1 || width > maxSide || height > maxSide) return 1;
    if ((size_t)width * (size_t)height > maxPixels) return 1;
    stbi_uc* pixels = stbi_load_from_memory(bytes, (int)size, &width, &height, &channels, 4);
    if (pixels == nullptr) return 1;
    int result = copyPixels(pixels, width, height, channels == 2 || channels == 4, out);
    stbi_image_free(pixels);
    return result;
}
