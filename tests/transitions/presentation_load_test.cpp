// Loading the transition, effect and loading-screen pictures from the system archive.
#include "graphics/effects.h"
#include "graphics/loading_screen.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "resources/archive.h"
#include "resources/archive_pack.h"
#include "tests/resources/archive_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An uncompressed 24-bit BMP of one colour.
std::vector<uint8_t> bmp(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    int rowBytes = (w * 3 + 3) & ~3;
    uint32_t dataSize = (uint32_t)(rowBytes * h), fileSize = 54 + dataSize;
    std::vector<uint8_t> out(fileSize, 0);
    // Writes the low `bytes` bytes of v at offset `at`, lowest first, as BMP headers store their
    // numbers.
    auto word = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; i++)
            out[at + i] = (uint8_t)(v >> (8 * i));
    };
    out[0] = 'B', out[1] = 'M';
    // File size, offset of the pixels (14 + 40 = 54), size of the info header, width and height. A
    // positive height means the bottom row comes first, which makes no difference in a picture of
    // one colour.
    word(2, fileSize, 4), word(10, 54, 4), word(14, 40, 4), word(18, (uint32_t)w, 4),
        word(22, (uint32_t)h, 4);
    word(26, 1, 2), word(28, 24, 2), word(34, dataSize, 4);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            size_t at = 54 + (size_t)y * rowBytes + (size_t)x * 3;
            // BMP stores blue first, then green, then red.
            out[at] = b, out[at + 1] = g, out[at + 2] = r;
        }
    return out;
}

struct Picture {
    const char* name;
    int w, h;
};
// The sizes given here are the ones that must load; the failure test spoils these entries one at a
// time.
const Picture pictures[] = {
    {"1/changebg.ehf", 640, 960}, {"1/changedoor.ehf", 640, 480}, {"1/changejustamoment.foi", 640, 480},
    {"1/effect.ehf", 1024, 128},  {"1/load1.ehf", 384, 32},       {"1/load2.ehf", 224, 32},
};

class PresentationLoad : public ::testing::Test {
  protected:
    // Also called by hand between the rounds of the failure test, so it has to work when nothing
    // is loaded and when run twice.
    void TearDown() override {
        transitionsRelease();
        effectRelease();
        loadingScreenRelease();
        archiveClose(&systemArchive);
    }
    // A system archive holding the pictures, with `missing` left out and `small` cut to 16×16.
    void openArchive(const std::string& missing = "", const std::string& small = "") {
        std::vector<ArchiveFile> files;
        for (const Picture& p : pictures) {
            if (p.name == missing) continue;
            bool cut = p.name == small;
            files.push_back({p.name, bmp(cut ? 16 : p.w, cut ? 16 : p.h, 200, 100, 50)});
        }
        // Stored without compression: the packer's search is slow on pictures this size.
        packed = archive_fixture::literalFile(archiveImageBuild(files), 0xA5);
        ASSERT_EQ(archiveOpenBytes(&systemArchive, packed.data(), packed.size()), 0);
    }
    // The | runs all three loaders even when one fails, where || would stop at the first failure.
    // The result is 0 only if each returned 0.
    int loadAll() { return transitionsLoad() | effectLoad() | loadingScreenLoad(); }
    // A member, so that the bytes handed to archiveOpenBytes by pointer outlive openArchive.
    std::vector<uint8_t> packed;
};

TEST_F(PresentationLoad, LoadsEveryPictureAndMakesTheBlankOnes) {
    openArchive();
    ASSERT_EQ(loadAll(), 0);
    for (Surface* s : {changeBg, changeDoor, changeWait, changeSnapshot, effectSheet, loadIcons, loadSnake,
                       loadBackground})
        ASSERT_NE(s, nullptr);
    EXPECT_EQ(changeBg->height, 960);
    EXPECT_EQ(effectSheet->width, 1024);
    // The snapshot and the loading background are not in the archive; the loaders create them.
    EXPECT_EQ(changeSnapshot->width, 640);
    EXPECT_EQ(loadBackground->height, 480);
    // 200, 100 and 50 become 25, 25 and 6 in 5-6-5 bits, which is 0xCB26.
    EXPECT_EQ(changeDoor->pixels[0], (200 >> 3) << 11 | (100 >> 2) << 5 | (50 >> 3));
    transitionsRelease();
    effectRelease();
    loadingScreenRelease();
    // The list is built again because the first one held copies of the pointers from before the
    // release.
    for (Surface* s : {changeBg, changeDoor, changeWait, changeSnapshot, effectSheet, loadIcons, loadSnake,
                       loadBackground})
        EXPECT_EQ(s, nullptr);
}

TEST_F(PresentationLoad, MissingOrTooSmallPictureFails) {
    for (const Picture& p : pictures) {
        for (bool small : {false, true}) {
            SCOPED_TRACE(std::string(p.name) + (small ? " too small" : " missing"));
            // Frees the previous round's pictures and closes its archive before the next one is
            // opened.
            TearDown();
            openArchive(small ? "" : p.name, small ? p.name : "");
            // One bad picture among six good ones must be enough to fail the load.
            EXPECT_EQ(loadAll(), 1);
        }
    }
}

// The generated data folder, when there is one, holds every picture at a usable size.
TEST_F(PresentationLoad, GeneratedSystemArchiveHoldsThePictures) {
    std::string path = std::string(VANTOR_DATA_ROOT) + "/data/1.bzo";
    // Only an archive that does not open skips the test; one that opens but lacks a picture fails
    // it.
    if (archiveOpen(&systemArchive, path.c_str()) != 0) GTEST_SKIP() << "no generated " << path;
    EXPECT_EQ(loadAll(), 0);
}

} // namespace
