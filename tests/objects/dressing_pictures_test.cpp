// The generated stage layer and effect pictures in data/2.bzo: the sizes the layers read, opaque
// backgrounds without a transparent pixel, keyed pictures with art in every cell the game cuts,
// stage 7's bands keyed over opaque skies, and seamless edges where a layer repeats sideways.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/picture.h"
#include "graphics/surface.h"
#include "resources/archive.h"

namespace {

const std::string archivePath = std::string(VANTOR_DATA_ROOT) + "/data/2.bzo";

struct Rect {
    int x, y, w, h;
};

// Opaque and keyed pictures are checked in different ways: an opaque one must have no zero pixel
// anywhere, a keyed one only has to show enough art in each listed cell. wrap doubles as the
// period for the seam check, so it must not exceed the picture's width.
struct LayerPicture {
    const char* name;
    int width, height;
    bool opaque;
    std::vector<Rect> cells; // keyed: each must carry art
    int wrap;                // repeats every `wrap` columns (0: does not)
};

std::vector<LayerPicture> layerPictures() {
    return {
        {"2/action/more/back_0.jpg", 640, 480, true, {}, 640},
        {"2/action/more/back_1.jpg", 1280, 768, true, {}, 1280},
        {"2/action/more/back_2.jpg", 1280, 768, true, {}, 0},
        {"2/action/more/back_3.jpg", 640, 480, true, {}, 640},
        {"2/action/more/back_4.jpg", 640, 480, true, {}, 0},
        {"2/action/more/back_5.jpg", 640, 480, true, {}, 0},
        {"2/action/more/back_6.jpg", 640, 480, true, {}, 0},
        {"2/action/more/back_8.jpg", 640, 960, true, {}, 0},
        {"2/action/more/back_t.jpg", 640, 480, true, {}, 0},
        {"2/action/more/shinnrei.jpg", 640, 480, true, {}, 0},
        {"2/action/more/front_2.gif", 512, 480, false, {{0, 0, 512, 140}}, 0},
        {"2/action/more/front_4.gif", 640, 480, false, {{0, 0, 640, 480}}, 640},
        {"2/action/more/front_5.gif", 32, 32, false, {{0, 0, 32, 32}}, 0},
        {"2/action/more/front_7.jpg", 640, 480, false, {{0, 0, 640, 120}}, 0},
        {"2/action/more/innseki.gif", 256, 256, false, {{0, 0, 256, 256}}, 0},
        {"2/action/more/sakura.gif", 256, 256, false, {{0, 0, 256, 256}}, 0},
        {"2/action/more/nirennho.gif",
         256,
         256,
         false,
         {{0, 0, 128, 64},
          {0, 64, 32, 128},
          {32, 64, 96, 128},
          {128, 64, 96, 128},
          {0, 192, 64, 64},
          {64, 192, 64, 64},
          {128, 192, 64, 64},
          {192, 192, 64, 64}},
         0},
    };
}

// Pixel value 0 is the transparent key, so every other value counts as art. Nothing is clipped:
// the rectangle must lie inside the surface, which is why callers compare sizes first. Rows are
// pitch pixels apart, not width.
int opaqueCount(const Surface* s, const Rect& r) {
    int count = 0;
    for (int y = r.y; y < r.y + r.h; y++)
        for (int x = r.x; x < r.x + r.w; x++)
            count += s->pixels[y * s->pitch + x] != 0;
    return count;
}

// Mean difference of the 5-6-5 channels between two columns.
double columnDifference(const Surface* s, int a, int b, int rowFrom, int rowTo) {
    double sum = 0;
    for (int y = rowFrom; y < rowTo; y++) {
        uint16_t p = s->pixels[y * s->pitch + a], q = s->pixels[y * s->pitch + b];
        // Green has six bits against five for red and blue, so its difference is halved to weigh
        // about the same. White against black gives 31 + 63 / 2 + 31 = 93.5.
        sum += std::abs((p >> 11) - (q >> 11)) + std::abs(((p >> 5) & 63) - ((q >> 5) & 63)) / 2.0 +
               std::abs((p & 31) - (q & 31));
    }
    // Averaging over the rows lets one tolerance serve pictures of different heights; rowTo must
    // be greater than rowFrom.
    return sum / (rowTo - rowFrom);
}

class StagePictures : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping here keeps the test body from running, but TearDown still runs and then meets a
        // null surface and an archive that did not open.
        if (archiveOpen(&archive, archivePath.c_str()) != 0) GTEST_SKIP() << "no generated " << archivePath;
    }
    void TearDown() override {
        surfaceRelease(&surface);
        archiveClose(&archive);
    }
    // Loading leaves the bytes in archive.lastData and lastSize, which the decoder then reads, so
    // the two steps cannot be swapped. A failure is recorded without ending the test, and the
    // caller decides from the result whether to go on.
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
    // A layer that repeats sideways: its last column meets its first about as smoothly as two
    // neighbouring columns meet inside it.
    void expectSeamless(int period, int rowFrom, int rowTo) {
        // For a period of 640 this compares column 639 with column 0, and the next line compares
        // columns 319 and 320 as the yardstick.
        double seam = columnDifference(surface, period - 1, 0, rowFrom, rowTo);
        double inside = columnDifference(surface, period / 2 - 1, period / 2, rowFrom, rowTo);
        // The fixed 1.5 leaves some room where the middle columns are identical; with an inside
        // difference of 4 the seam may reach 9.5.
        EXPECT_LE(seam, inside * 2 + 1.5) << "seam " << seam << " inside " << inside;
    }
    Archive archive;
    Surface* surface = nullptr;
};

TEST_F(StagePictures, SizesOpacityCellsAndSeams) {
    for (const LayerPicture& p : layerPictures()) {
        SCOPED_TRACE(p.name);
        if (!decode(p.name)) continue;
        EXPECT_EQ(surface->width, p.width);
        EXPECT_EQ(surface->height, p.height);
        // The size checks above do not stop the test, and the rectangles below use the expected
        // sizes, so a smaller picture would be read out of bounds.
        if (surface->width != p.width || surface->height != p.height) continue;
        Rect whole{0, 0, p.width, p.height};
        if (p.opaque) EXPECT_EQ(opaqueCount(surface, whole), p.width * p.height);
        // One pixel in twenty is enough: a 128×64 cell needs 8192 / 20 = 409 pixels that are not
        // transparent.
        for (const Rect& r : p.cells)
            EXPECT_GE(opaqueCount(surface, r), r.w * r.h / 20) << "cell at (" << r.x << ", " << r.y << ")";
        if (p.wrap) expectSeamless(p.wrap, 0, p.height);
    }
}

TEST_F(StagePictures, FrostglassBandsAreKeyedOverOpaqueSkies) {
    ASSERT_TRUE(decode("2/action/more/back_7.jpg"));
    ASSERT_EQ(surface->width, 1280);
    // The last rectangle read below ends at row 1920 + 480 = 2400.
    ASSERT_GE(surface->height, 2400);
    // The two bands are stacked, rows 0 to 959 and 960 to 1919. Each has 1,228,800 pixels, so its
    // art must cover more than 307,200 and fewer than 1,105,920 of them.
    for (const Rect& band : {Rect{0, 0, 1280, 960}, Rect{0, 960, 1280, 960}}) {
        int ink = opaqueCount(surface, band);
        EXPECT_GT(ink, band.w * band.h / 4);      // peaks
        EXPECT_LT(ink, band.w * band.h * 9 / 10); // and sky left open above them
    }
    EXPECT_EQ(opaqueCount(surface, {0, 1920, 1280, 480}), 1280 * 480);
    // Only the two bands are tested for a seam; the sky rows from 1920 on are left out.
    // Transparent pixels enter the comparison as black.
    expectSeamless(1280, 0, 1920);
}

} // namespace
