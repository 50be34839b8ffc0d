// The picture decoders of the codec library, one per format, and the size limits they share.
#pragma once
#include "platform/picture.h"

#include <cstddef>
#include <cstdint>

// Larger pictures are refused before their pixels are decoded: no surface is that big, and a
// forged header must not make a decoder allocate gigabytes.
constexpr int pictureMaxSide = 16384;
constexpr size_t pictureMaxPixels = (size_t)1 << 25;

// True when a picture of width × height pixels is within the limits above.
bool pictureSizeAllowed(long long width, long long height);
// Sizes out's buffers for width × height pixels (alpha only when hasAlpha), zero-filled. Returns 0,
// or 1 when the size is not allowed or the memory cannot be had (out is then left empty).
int pictureAllocate(PlatformPicture* out, int width, int height, bool hasAlpha);

// Each returns 0 with *out filled, or 1 (out left empty) when the bytes are not a complete,
// well-formed picture of that format. The caller has checked the format's signature.
int pictureDecodeBmp(const uint8_t* bytes, size_t size, PlatformPicture* out);
int pictureDecodeGif(const uint8_t* bytes, size_t size, PlatformPicture* out);
int pictureDecodeJpeg(const uint8_t* bytes, size_t size, PlatformPicture* out);
int pictureDecodePng(const uint8_t* bytes, size_t size, PlatformPicture* out);
