// Shared by the stage scene tests: a patterned 640×480 back buffer and GameRandom draw counting.
#pragma once
#include "graphics/clip.h"
#include "graphics/surface.h"
#include "tests/shell/game_random_draws.h"

#include <cstdint>
#include <gtest/gtest.h>

// A 640×480 surface whose every pixel is non-zero and tells its position.
class PatternedScreen : public ::testing::Test {
  protected:
    Surface* screen = nullptr;
    uint16_t* bits = nullptr;
    int pitch = 0;
    static uint16_t pattern(int x, int y) { return (uint16_t)(((x * 37) ^ (y * 91)) | 0x0821); }
    void SetUp() override {
        setClipRect(640, 480);
        ASSERT_EQ(surfaceCreate(&screen, 640, 480), 0);
        bits = screen->pixels;
        pitch = screen->pitch;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                bits[y * pitch + x] = pattern(x, y);
    }
    void TearDown() override { surfaceRelease(&screen); }
    uint16_t at(int x, int y) const { return bits[y * pitch + x]; }
};
