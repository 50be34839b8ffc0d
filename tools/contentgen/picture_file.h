// Encoding finished pictures as PNG (every picture) or JPEG (large opaque backgrounds only).
#pragma once
#include <cstdint>
#include <vector>

#include "tools/contentgen/rgb565.h"

// 24-bit RGB PNG bytes, exact colours. Returns 0 on success, 1 on failure.
int encodePng(const Picture& picture, std::vector<uint8_t>* out);
// 32-bit RGBA PNG bytes of width×height straight (not premultiplied) pixels, for pictures that
// keep their alpha. Returns 0 on success, 1 on failure.
int encodePngRgba(const uint8_t* rgba, int width, int height, std::vector<uint8_t>* out);
// Baseline JPEG at `quality` (92 … 100). Lossy: only for opaque pictures that no keyed copy
// ever draws. Returns 0 on success, 1 on failure.
int encodeJpeg(const Picture& picture, int quality, std::vector<uint8_t>* out);
