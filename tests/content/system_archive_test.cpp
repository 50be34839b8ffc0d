// The generated system archive data/1.bzo: every file the game asks for is there, decodes through
// the game's own picture path at the size and cell layout the game cuts, keeps the 5-6-5 rule,
// and the menu sounds parse as clip blocks.
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "platform/picture.h"
#include "resources/archive.h"
#include "sound/clip_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::string archivePath = std::string(VANTOR_DATA_ROOT) + "/data/1.bzo";

struct Rect {
    int x, y, w, h;
};

// A picture the game reads: its size (height 0: a multiple of minHeight rows, at least
// minHeight; width likewise with minWidth), whether keyed copies draw it, and the cells the
// game cuts from it, each of which must carry art.
struct PictureCase {
    const char* name;
    int width, height; // exact, or 0 for "a multiple of the cell, at least the minimum"
    int minWidth, minHeight;
    bool opaque; // every pixel opaque: copied opaquely or slid in with a keyed copy
    std::vector<Rect> cells;
};

// count cells of w×h side by side, or stacked when `down` is set.
std::vector<Rect> cellRow(int count, int w, int h, bool down = false) {
    std::vector<Rect> cells;
    for (int i = 0; i < count; i++)
        cells.push_back({down ? 0 : w * i, down ? h * i : 0, w, h});
    return cells;
}

std::vector<PictureCase> pictureCases() {
    std::vector<Rect> font;
    for (int c = 33; c <= 126; c++)
        font.push_back({((c - 32) & 15) * 8, ((c - 32) >> 4) * 16, 8, 16});
    font.push_back({0, 96, 32, 16}); // the frame-rate label
    std::vector<Rect> snake = {{0, 0, 32, 32}, {32, 0, 32, 32}, {64, 0, 32, 8}, {64, 8, 32, 8}};
    for (int i = 1; i <= 8; i++)
        snake.push_back({16 * (i + 5), 0, 16, 32});
    return {
        {"1/systemfont.ehf", 128, 112, 0, 0, false, font},
        {"1/changebg.ehf", 640, 0, 0, 480 * 4, true, cellRow(4, 640, 480, true)},
        {"1/changedoor.ehf", 640, 480, 0, 0, true, {{0, 0, 320, 480}, {320, 0, 320, 480}}},
        {"1/changejustamoment.foi", 640, 480, 0, 0, true, {{0, 0, 640, 480}}},
        {"1/effect.ehf", 0, 128, 128 * 8, 0, false, cellRow(8, 128, 128)},
        {"1/load1.ehf", 384, 32, 0, 0, false, cellRow(12, 32, 32)},
        {"1/load2.ehf", 224, 32, 0, 0, false, snake},
        {"1/openingbg.foi", 640, 480, 0, 0, true, {{0, 0, 640, 480}}},
        {"1/openingtool.ehf",
         256,
         256,
         0,
         0,
         false,
         {{0, 0, 256, 64}, {0, 64, 256, 64}, {0, 128, 256, 64}, {0, 192, 256, 64}}},
    };
}

int opaqueCount(const Surface* s, const Rect& r) {
    int count = 0;
    for (int y = r.y; y < r.y + r.h; y++)
        for (int x = r.x; x < r.x + r.w; x++)
            count += s->pixels[y * s->pitch + x] != 0;
    return count;
}

class SystemArchive : public ::testing::Test {
  protected:
    void SetUp() override {
        if (archiveOpen(&archive, archivePath.c_str()) != 0) GTEST_SKIP() << "no generated " << archivePath;
    }
    void TearDown() override {
        surfaceRelease(&surface);
        archiveClose(&archive);
    }
    // Loads and decodes a picture through the game's path; false (with a failure) when it cannot.
    bool decode(const char* name) {
        if (archiveLoad(&archive, name) != 0) {
            ADD_FAILURE() << name << " is missing";
            return false;
        }
        if (surfaceFromImage(&surface, archive.lastData, archive.lastSize) != 0) {
            ADD_FAILURE() << name << " does not decode";
            return false;
        }
        return true;
    }
    Archive archive;
    Surface* surface = nullptr;
};

TEST_F(SystemArchive, EveryPictureHasTheSizeAndCellsTheGameCuts) {
    for (const PictureCase& p : pictureCases()) {
        SCOPED_TRACE(p.name);
        if (!decode(p.name)) continue;
        if (p.width != 0) {
            EXPECT_EQ(surface->width, p.width);
        }
        if (p.height != 0) {
            EXPECT_EQ(surface->height, p.height);
        }
        if (p.minWidth != 0) {
            EXPECT_GE(surface->width, p.minWidth);
            EXPECT_EQ(surface->width % 128, 0);
        }
        if (p.minHeight != 0) {
            EXPECT_GE(surface->height, p.minHeight);
            EXPECT_EQ(surface->height % 480, 0);
        }
        for (const Rect& r : p.cells) {
            ASSERT_LE(r.x + r.w, surface->width);
            ASSERT_LE(r.y + r.h, surface->height);
            int ink = opaqueCount(surface, r);
            // Glyphs and small marks may be thin; anything else is a drawn picture, not a dot.
            int least = r.w * r.h <= 128 ? 2 : r.w * r.h / 10;
            EXPECT_GE(ink, least) << "cell at (" << r.x << ", " << r.y << ") is nearly empty";
            if (p.opaque) {
                EXPECT_EQ(ink, r.w * r.h) << "transparent pixels in (" << r.x << ", " << r.y << ")";
            }
        }
    }
}

// The space is the first cell of the system font and draws nothing; 'A' (65) is cell 33.
TEST_F(SystemArchive, SystemFontStartsWithTheSpace) {
    ASSERT_TRUE(decode("1/systemfont.ehf"));
    EXPECT_EQ(opaqueCount(surface, {0, 0, 8, 16}), 0);
    EXPECT_GT(opaqueCount(surface, {8, 32, 8, 16}), 10);
}

// Effect sprites rotate about their cell centre: the art's bounding box is centred, large, and
// leaves the corners free.
TEST_F(SystemArchive, EffectCellsAreCentred) {
    ASSERT_TRUE(decode("1/effect.ehf"));
    for (int k = 0; k < surface->width / 128; k++) {
        SCOPED_TRACE("cell " + std::to_string(k));
        int left = 128, right = -1, top = 128, bottom = -1;
        for (int y = 0; y < 128; y++)
            for (int x = 0; x < 128; x++)
                if (surface->pixels[y * surface->pitch + 128 * k + x] != 0) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0) << "empty cell";
        EXPECT_NEAR((left + right) / 2.0, 63.5, 8);
        EXPECT_NEAR((top + bottom) / 2.0, 63.5, 8);
        EXPECT_GE(right - left, 80);
        EXPECT_EQ(opaqueCount(surface, {128 * k, 0, 12, 12}), 0);
        EXPECT_EQ(opaqueCount(surface, {128 * k + 116, 116, 12, 12}), 0);
    }
}

// The 5-6-5 rule read back through the game's conversion: in every picture a pixel is either
// exactly black in the file (transparent on purpose) or stays non-zero after truncation.
TEST_F(SystemArchive, NoOpaquePixelTruncatesToTransparent) {
    for (const PictureCase& p : pictureCases()) {
        SCOPED_TRACE(p.name);
        ASSERT_EQ(archiveLoad(&archive, p.name), 0);
        PlatformPicture file;
        ASSERT_EQ(platformPictureDecode(archive.lastData, archive.lastSize, &file), 0);
        EXPECT_TRUE(file.alpha.empty()) << "pictures carry no alpha channel";
        ASSERT_EQ(surfaceFromImage(&surface, archive.lastData, archive.lastSize), 0);
        int vanished = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < file.height; y++)
            for (int x = 0; x < file.width; x++) {
                const uint8_t* q = &file.rgb[((size_t)y * file.width + x) * 3];
                bool black = q[0] == 0 && q[1] == 0 && q[2] == 0;
                if (!black && surface->pixels[y * surface->pitch + x] == 0 && vanished++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        EXPECT_EQ(vanished, 0) << "first at (" << firstX << ", " << firstY << ")";
    }
}

TEST_F(SystemArchive, MenuSoundsAreShortDistinctPcmClips) {
    std::vector<std::vector<uint8_t>> samples;
    for (const char* name : {"1/cancel0.nsn", "1/cursormove0.nsn", "1/decision0.nsn"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(archiveLoad(&archive, name), 0);
        ClipBlock clip;
        ASSERT_EQ(clipBlockParse(archive.lastData, archive.lastSize, &clip), 0);
        EXPECT_EQ(archive.lastSize, clipBlockHeaderSize + clip.length);
        EXPECT_EQ(clip.format.formatTag, clipFormatTagPcm);
        EXPECT_EQ(clip.format.bitsPerSample, 16);
        EXPECT_TRUE(clip.format.samplesPerSecond == 22050 || clip.format.samplesPerSecond == 44100);
        double seconds = (double)clip.length / clip.format.averageBytesPerSecond;
        // A menu sound that is still playing is not restarted, so each must end quickly.
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 0.8);
        int peak = 0;
        for (uint32_t i = 0; i + 1 < clip.length; i += 2) {
            int s = (int16_t)(clip.samples[i] | clip.samples[i + 1] << 8);
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 8000) << "audible";
        EXPECT_LT(peak, 32767) << "not clipped";
        // No click: the clip starts and ends at (near) silence.
        int first = (int16_t)(clip.samples[0] | clip.samples[1] << 8);
        int last = (int16_t)(clip.samples[clip.length - 2] | clip.samples[clip.length - 1] << 8);
        EXPECT_LT(std::abs(first), 256);
        EXPECT_LT(std::abs(last), 256);
        samples.emplace_back(clip.samples, clip.samples + clip.length);
    }
    EXPECT_NE(samples[0], samples[1]);
    EXPECT_NE(samples[1], samples[2]);
    EXPECT_NE(samples[0], samples[2]);
}

} // namespace
