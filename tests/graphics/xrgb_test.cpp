// The present's 5-6-5 → XRGB widening: every pixel value, and odd sizes and pitches, on each path.
#include "platform/codec/xrgb.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

TEST(XrgbConversion, WideningRepeatsTheTopBits) {
    EXPECT_EQ(xrgbOf565(0x0000), 0x000000u);
    EXPECT_EQ(xrgbOf565(0xFFFF), 0xFFFFFFu);
    EXPECT_EQ(xrgbOf565(0xF800), 0xFF0000u);
    EXPECT_EQ(xrgbOf565(0x07E0), 0x00FF00u);
    EXPECT_EQ(xrgbOf565(0x001F), 0x0000FFu);
    EXPECT_EQ(xrgbOf565(0x8410), 0x848284u); // the top bit of each channel alone
}

TEST(XrgbConversion, EveryPathMatchesThePixelRule) {
    const bool wideAvailable = xrgbWide;
    std::vector<uint16_t> all(65536);
    for (uint32_t p = 0; p < 65536; p++)
        all[p] = (uint16_t)p;
    std::mt19937 rng(21);
    for (bool wide : {true, false}) {
        if (wide && !wideAvailable) continue;
        xrgbWide = wide;
        SCOPED_TRACE(wide ? "AVX2 path" : "narrower path");
        // All values as a 256×256 frame, then random sizes whose rows end at every remainder of
        // 16, with pitches wider than the rows on both sides.
        std::vector<uint32_t> got(65536), expected(65536);
        convert565ToXrgb(all.data(), 256, got.data(), 256, 256, 256);
        convert565ToXrgbScalar(all.data(), 256, expected.data(), 256, 256, 256);
        EXPECT_EQ(got, expected);
        for (int trial = 0; trial < 40; trial++) {
            int width = 1 + (int)(rng() % 70), height = 1 + (int)(rng() % 9);
            int srcPitch = width + (int)(rng() % 5), dstPitch = width + (int)(rng() % 5);
            std::vector<uint16_t> src((size_t)srcPitch * height);
            for (uint16_t& p : src)
                p = (uint16_t)rng();
            std::vector<uint32_t> a((size_t)dstPitch * height, 0xDEADBEEF), b = a;
            convert565ToXrgb(src.data(), srcPitch, a.data(), dstPitch, width, height);
            convert565ToXrgbScalar(src.data(), srcPitch, b.data(), dstPitch, width, height);
            ASSERT_EQ(a, b) << width << "×" << height;
        }
    }
    xrgbWide = wideAvailable;
}
