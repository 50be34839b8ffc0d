// Test support for the blitters: padded canvases, random pictures and slow reference drawing.
#pragma once
#include "graphics/blit_common.h"
#include "graphics/blit_wide.h"
#include "graphics/clip.h"

#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

// A picture with a margin of guard pixels on every side and a pitch larger than its width, so
// that a write outside the clip rectangle or a confusion of width and pitch shows up.
struct Canvas {
    static const int margin = 8;
    int width, height, pitch;
    std::vector<uint16_t> store;
    Canvas(int w, int h, uint16_t fill = 0) : width(w), height(h), pitch(w + 2 * margin + 5) {
        store.assign((size_t)pitch * (size_t)(h + 2 * margin), fill);
    }
    uint16_t* origin() { return store.data() + (size_t)margin * pitch + margin; }
    const uint16_t* origin() const { return store.data() + (size_t)margin * pitch + margin; }
    uint16_t& at(int x, int y) { return origin()[(ptrdiff_t)y * pitch + x]; }
    uint16_t at(int x, int y) const { return origin()[(ptrdiff_t)y * pitch + x]; }
    bool operator==(const Canvas& other) const { return store == other.store; }
};

// Sets the clip rectangle for one test and restores the back-buffer default afterwards.
struct ClipScope {
    ClipScope(int32_t left, int32_t top, int32_t right, int32_t bottom) {
        clipLeft = left;
        clipTop = top;
        clipRight = right;
        clipBottom = bottom;
    }
    ~ClipScope() {
        clipLeft = 0;
        clipTop = 0;
        clipRight = 640;
        clipBottom = 480;
    }
};

// Random pixels with many zeros: whole groups of four, single pixels and runs, as sprites have,
// and some saturated channels. One 64-bit draw a pixel keeps the big cross-checks quick.
inline void fillRandom(Canvas& c, std::mt19937& rng, int zeroPercent = 40) {
    uint64_t state = ((uint64_t)rng() << 32) | rng() | 1;
    size_t run = 0;
    for (size_t i = 0; i < c.store.size(); i++) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        int roll = (int)((state >> 20) % 100);
        uint16_t pixel = (uint16_t)(state >> 40);
        if (run > 0) {
            run--;
            pixel = 0;
        } else if (roll < zeroPercent / 2) {
            run = (state >> 8) & 7; // a run of up to 8, often a whole group
            pixel = 0;
        } else if (roll < zeroPercent) {
            pixel = 0;
        } else if (roll < zeroPercent + 5) {
            pixel |= 0xF7DE; // saturated channels
        }
        c.store[i] = pixel;
    }
}

// Pixels of a rectangle copy as the rules define them: the columns inside the clip rectangle,
// for the fast members only the first multiple of four of them, walked in groups of four from
// the first visible column; with skipGroups a group of four transparent source pixels is left
// alone. rule(s, d) gives the new destination pixel.
template <class Rule>
void referenceCopy(Canvas& dst, int64_t dx, int64_t dy, int64_t w, int64_t h, const Canvas& src, int64_t sx,
                   int64_t sy, bool fast, bool skipGroups, Rule rule) {
    int64_t i0 = std::max<int64_t>(0, clipLeft - dx), i1 = std::min<int64_t>(w, clipRight - dx);
    int64_t j0 = std::max<int64_t>(0, clipTop - dy), j1 = std::min<int64_t>(h, clipBottom - dy);
    if (i1 <= i0 || j1 <= j0) return;
    if (fast) i1 = i0 + (i1 - i0) / 4 * 4;
    for (int64_t j = j0; j < j1; j++) {
        for (int64_t g = i0; g < i1; g += fast ? 4 : 1) {
            int64_t groupEnd = fast ? g + 4 : g + 1;
            bool allZero = true;
            for (int64_t i = g; i < groupEnd; i++)
                allZero = allZero && src.at((int)(sx + i), (int)(sy + j)) == 0;
            if (skipGroups && allZero) continue;
            for (int64_t i = g; i < groupEnd; i++) {
                uint16_t& d = dst.at((int)(dx + i), (int)(dy + j));
                d = rule(src.at((int)(sx + i), (int)(sy + j)), d);
            }
        }
    }
}

// The rotation mapping as the rules state it, one destination pixel at a time.
// write(d, s) draws a non-zero source pixel.
template <class Write>
void referenceRotate(Canvas& dst, int64_t cx, int64_t cy, const Canvas& src, int64_t sx, int64_t sy,
                     int64_t w, int64_t h, int64_t r, int64_t stepC, int64_t stepS, Write write) {
    for (int64_t v = -r; v < r; v++) {
        for (int64_t u = -r; u < r; u++) {
            int64_t x = cx + u, y = cy + v;
            if (x < clipLeft || x >= clipRight || y < clipTop || y >= clipBottom) continue;
            int64_t px = sx + (w >> 1) + ((stepC * u + stepS * v) >> 16);
            int64_t py = sy + (h >> 1) + ((stepS * u - stepC * v) >> 16);
            if (px < sx || px >= sx + w || py < sy || py >= sy + h) continue;
            uint16_t s = src.at((int)px, (int)py);
            if (s != 0) write(dst.at((int)x, (int)y), s);
        }
    }
}

// Channel helpers of the reference rules, written out from the 5-6-5 layout.
struct Rgb {
    int r, g, b;
};
inline Rgb channels(uint16_t p) {
    return {p >> 11, (p >> 5) & 63, p & 31};
}
inline uint16_t joinRgb(int r, int g, int b) {
    return (uint16_t)((r << 11) | (g << 5) | b);
}

// Whether this processor and build have the AVX2 and the AVX-512 rows, as first set.
inline bool blitWideAvailable() {
    static const bool available = blitWide;
    return available;
}
inline bool blitMaskedAvailable() {
    static const bool available = blitMasked;
    return available;
}

// The paths of the fast members: 0 the AVX-512 masked stores (keyed copies) with the AVX2 rows,
// 1 the AVX2 rows alone, 2 the SSE2 vectors, 3 the portable words.
inline const char* blitPathName(int path) {
    static const char* const names[] = {"AVX-512 path", "AVX2 path", "vector path", "portable path"};
    return names[path];
}

// Takes one path for the life of the scope and goes back to the fastest one afterwards.
struct BlitPathScope {
    bool available;
    explicit BlitPathScope(int path)
        : available(path > 1 || (path == 1 && blitWideAvailable()) || (path == 0 && blitMaskedAvailable())) {
        blitMasked = path == 0 && available;
        blitWide = path <= 1 && available;
        blitSimd = path < 3;
    }
    ~BlitPathScope() {
        blitSimd = true;
        blitWide = blitWideAvailable();
        blitMasked = blitMaskedAvailable();
    }
};

// Runs a test body on every path the fast members have (the AVX2 and AVX-512 rows only where
// the processor has them).
#define FOR_BOTH_PATHS(...)                                                                                  \
    for (int path : {0, 1, 2, 3}) {                                                                          \
        BlitPathScope pathScope(path);                                                                       \
        if (!pathScope.available) continue;                                                                  \
        SCOPED_TRACE(blitPathName(path));                                                                    \
        __VA_ARGS__;                                                                                         \
    }
