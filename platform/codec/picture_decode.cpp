// Picture decoding: the format is told by the first bytes and handed to its decoder (libjpeg-turbo,
// libpng, giflib, and a BMP reader of our own).
#include "platform/codec/picture_formats.h"

#include <cstring>
#include <new>

bool pictureSizeAllowed(long long width, long long height) {
    if (width < 1 || height < 1 || width > pictureMaxSide || height > pictureMaxSide) return false;
    // Both sides are at most 16384 here, so the product stays within 2^28 and cannot overflow.
    // 16384 × 2048 is exactly 2^25 and passes; 16384 × 2049 does not.
    return (size_t)width * (size_t)height <= pictureMaxPixels;
}

int pictureAllocate(PlatformPicture* out, int width, int height, bool hasAlpha) {
    *out = PlatformPicture{};
    // The reset above comes first, so a refused size also leaves out empty.
    if (!pictureSizeAllowed(width, height)) return 1;
    size_t count = (size_t)width * (size_t)height;
    try {
        out->rgb.assign(count * 3, 0);
        out->alpha.assign(hasAlpha ? count : 0, 0);
    } catch (const std::bad_alloc&) {
        *out = PlatformPicture{};
        return 1;
    }
    out->width = width;
    out->height = height;
    return 0;
}

int platformPictureDecode(const uint8_t* b, size_t n, PlatformPicture* out) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b == nullptr || out == nullptr || n == 0) return 1;
    int result = 1;
    // Each length test stands before the bytes it guards, so input too short for a signature is
    // not read past its end. Bytes that match no signature leave result at 1.
    if (n >= 2 && b[0] == 'B' && b[1] == 'M')
        result = pictureDecodeBmp(b, n, out);
    else if (n >= 6 && (std::memcmp(b, "GIF87a", 6) == 0 || std::memcmp(b, "GIF89a", 6) == 0))
        result = pictureDecodeGif(b, n, out);
    else if (n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF)
        result = pictureDecodeJpeg(b, n, out);
    else if (n >= 8 && std::memcmp(b, png, 8) == 0)
        result = pictureDecodePng(b, n, out);
    // A decoder can fail after sizing and partly filling out; the reset drops those pixels.
    if (result != 0) *out = PlatformPicture{};
    return result;
}
