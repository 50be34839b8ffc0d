// Synthetic pictures for the transition, effect and loading-screen tests: every image global
// points at a surface made here and filled with a known pattern, so no data folder is needed.
#pragma once
#include "graphics/clip.h"
#include "graphics/effects.h"
#include "graphics/loading_screen.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "shell/sine.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

namespace presentation_fixture {

// The game's generator, rebuilt from its seed rule (x, y, z, w = 2, 4, 8, 16 × seed), so that
// expected values do not come from the code under test.
struct ReferenceRandom {
    uint32_t x, y, z, w;
    explicit ReferenceRandom(uint32_t seed) : x(seed * 2), y(seed * 4), z(seed * 8), w(seed * 16) {}
    int next() {
        uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return (int)(w & 0x7FFF);
    }
};

inline uint16_t& pixel(Surface* s, int x, int y) {
    return s->pixels[(size_t)y * s->pitch + x];
}

inline void fill(Surface* s, const std::function<uint16_t(int, int)>& colour) {
    for (int y = 0; y < s->height; y++)
        for (int x = 0; x < s->width; x++)
            pixel(s, x, y) = colour(x, y);
}

inline void fillSolid(Surface* s, uint16_t colour) {
    fill(s, [colour](int, int) { return colour; });
}

inline Surface* made(int w, int h, const std::function<uint16_t(int, int)>& colour) {
    Surface* s = nullptr;
    EXPECT_EQ(surfaceCreate(&s, w, h), 0);
    fill(s, colour);
    return s;
}

// Colours of the synthetic pictures.
const uint16_t screenColour = 0x1111;
const uint16_t leftDoor = 0xF800, rightDoor = 0x001F;
const uint16_t headColour[2] = {0xF81F, 0x07FF};
const uint16_t stripColour[2] = {0x001F, 0xFFE0};
inline uint16_t letterColour(int segment) {
    return (uint16_t)(0x8000 + segment);
}
inline uint16_t iconColour(int icon) {
    return (uint16_t)(0x4000 + icon);
}
// changeBg: column + 1 in the low bits, the picture's number above them.
inline uint16_t bgColour(int x, int y) {
    return (uint16_t)(((y / 480) << 12) | (x + 1));
}
inline uint16_t waitColour(int x, int y) {
    return (uint16_t)(0x2000 | ((x ^ y) & 0xFF));
}

class PresentationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedBackBuffer = backBuffer;
        backBuffer = nullptr;
        sinTableBuild();
        setClipRect(640, 480);
        backBuffer = made(640, 480, [](int, int) { return screenColour; });
        changeBg = made(640, 960, bgColour);
        changeDoor = made(640, 480, [](int x, int) { return x < 320 ? leftDoor : rightDoor; });
        changeWait = made(640, 480, waitColour);
        changeSnapshot = made(640, 480, [](int, int) { return (uint16_t)0; });
        effectSheet = made(256, 128, [](int x, int) { return (uint16_t)(x < 128 ? 0x5555 : 0xAAAA); });
        loadIcons = made(384, 32, [](int x, int) { return iconColour(x / 32); });
        loadSnake = made(224, 32, [](int x, int y) {
            if (x < 64) return headColour[x / 32];
            if (x < 96) return y < 16 ? stripColour[y / 8] : (uint16_t)0;
            return letterColour(x / 16 - 5);
        });
        loadBackground = made(640, 480, [](int, int) { return (uint16_t)0; });
        transitionProc = nullptr;
        transitionCounter = transitionLevel = transitionRow = 0;
        transitionColour = 0;
        padHeld = 0;
        effectsClear();
    }
    void TearDown() override {
        transitionProc = nullptr;
        padHeld = 0;
        transitionsRelease();
        effectRelease();
        loadingScreenRelease();
        surfaceRelease(&backBuffer);
        backBuffer = savedBackBuffer;
    }

    Surface* savedBackBuffer = nullptr;
};

} // namespace presentation_fixture
