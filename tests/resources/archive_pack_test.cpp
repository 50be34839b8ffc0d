// The archive writer: round trips through the reader, layout, escape choice, compression, and a
// mutation smoke test of the reader on packed archives.
#include "resources/archive.h"
#include "resources/archive_pack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Packs generated data with archivePack and reads it back with the archive reader to prove that
// nothing is lost and that the result is small enough. The generators make inputs with known
// traits: few or many byte values, words, pictures, fixed periods. Their seeds are fixed, and
// mt19937 gives the same numbers everywhere, so a failure can be repeated. Most tests hand their
// files to expectRoundTrip, which opens the packed bytes and compares each file. The last test
// damages a packed archive and checks that the reader either opens it fully or refuses it.
Bytes randomBytes(size_t size, uint32_t seed, int values = 256) {
    std::mt19937 random(seed);
    Bytes out(size);
    for (uint8_t& b : out)
        b = (uint8_t)(random() % values);
    return out;
}

Bytes textLike(size_t size, uint32_t seed) {
    static const char* words[] = {"the",     "stage", "boss",   "fires",  "a",    "ring",  "of",
                                  "bullets", "and",   "player", "grazes", "them", "while", "jumping",
                                  "over",    "ice",   "money",  "falls",  "from", "sky"};
    std::mt19937 random(seed);
    std::string text;
    // The last word usually runs past size, so the text is cut to exactly size bytes at the end.
    while (text.size() < size) {
        text += words[random() % 20];
        text += random() % 9 == 0 ? ".\n" : " ";
    }
    return Bytes(text.begin(), text.begin() + size);
}

// A 16-bit 5-6-5 sprite sheet: 64×64 cells, each a flat disc with a dark rim on a transparent (0)
// background, and a shaded band across the bottom.
Bytes pictureLike(int width, int height) {
    Bytes out;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            // Offsets from the centre of the 64-pixel cell, from -32 to 31. The cell number gives
            // the discs their different colours.
            int dx = x % 64 - 32, dy = y % 64 - 32, cell = x / 64 + y / 64 * 10;
            int distance = dx * dx + dy * dy;
            uint16_t pixel = 0;
            // Setting the bits of 0x0841 keeps the colour from ever being 0, which is the
            // background.
            if (distance < 24 * 24) pixel = (uint16_t)(0x1234 * (cell + 1) | 0x0841);
            if (distance >= 22 * 22 && distance < 24 * 24) pixel = 0x0841;
            // Comes last, so the band covers the discs. x * 31 / width stays within 0 to 30 and
            // fits the five red bits. A picture no taller than 32 rows is all band.
            if (y >= height - 32) pixel = (uint16_t)((x * 31 / width) << 11 | (y % 32) << 6 | 0x10);
            // Low byte first, so a picture takes width * height * 2 bytes.
            out.push_back((uint8_t)pixel);
            out.push_back((uint8_t)(pixel >> 8));
        }
    }
    return out;
}

Bytes periodic(size_t size, size_t period, uint32_t seed) {
    Bytes unit = randomBytes(period, seed);
    Bytes out(size);
    for (size_t i = 0; i < size; i++)
        out[i] = unit[i % period];
    return out;
}

// Returns nothing because the ASSERT macros leave the function with a plain return.
void expectRoundTrip(const std::vector<ArchiveFile>& files) {
    Bytes packed = archivePack(files);
    // Even an archive with no files has its 12-byte header, so an empty result means the packer
    // refused the files.
    ASSERT_GE(packed.size(), 12u);
    Archive archive;
    const char* reason = nullptr;
    ASSERT_EQ(archiveOpenBytes(&archive, packed.data(), packed.size(), &reason), 0) << reason;
    for (const ArchiveFile& file : files) {
        // Each load replaces lastData and lastSize, so a file is compared before the next one is
        // loaded.
        ASSERT_EQ(archiveLoad(&archive, file.name.c_str()), 0) << file.name;
        ASSERT_EQ(archive.lastSize, file.bytes.size()) << file.name;
        // An empty vector may have a null data pointer, which must not be handed to memcmp.
        EXPECT_TRUE(file.bytes.empty() ||
                    std::memcmp(archive.lastData, file.bytes.data(), file.bytes.size()) == 0)
            << file.name;
    }
    archiveClose(&archive);
}

TEST(ArchivePack, RoundTripsThroughTheReader) {
    // Multiplying by 7 only reorders the 256 values, so each appears once a round, 40 times in
    // all, and no byte is free to serve as the escape.
    Bytes everyValue;
    for (int round = 0; round < 40; round++)
        for (int v = 0; v < 256; v++)
            everyValue.push_back((uint8_t)(v * 7 + round));
    Bytes escapes = randomBytes(20000, 5, 2); // only the bytes 0 and 1, each very frequent
    // A reference reaches back at most 254 bytes, so the periods 253, 254 and 255 lie around that
    // limit, and from 255 on the previous period is out of reach. The last set has the longest
    // name allowed, a name beyond ASCII and one ending in a slash.
    const std::vector<std::vector<ArchiveFile>> sets = {
        {},
        {{"1/empty", {}}},
        {{"a", {7}}, {"b", {7, 7}}, {"c", {7, 7, 7}}, {"d", {}}},
        {{"2/random", randomBytes(100000, 1)}},
        {{"2/text.txt", textLike(50000, 2)}, {"2/pic.bmp", pictureLike(320, 240)}},
        {{"zeros", Bytes(300000, 0)}},
        {{"p3", periodic(5000, 3, 3)},
         {"p253", periodic(5000, 253, 4)},
         {"p254", periodic(5000, 254, 5)},
         {"p255", periodic(5000, 255, 6)},
         {"p300", periodic(5000, 300, 7)}},
        {{"every value", everyValue}, {"uniform", randomBytes(30000, 8)}},
        {{"zeros and ones", escapes}},
        {{std::string(255, 'n'), {1, 2, 3}}, {"4/日本語 name.png", {9}}, {"x/", {}}},
    };
    for (size_t i = 0; i < sets.size(); i++) {
        SCOPED_TRACE("set " + std::to_string(i));
        expectRoundTrip(sets[i]);
    }
}

TEST(ArchivePack, PutsTheDirectoryFirstAndTheFilesInTheOrderGiven) {
    std::vector<ArchiveFile> files = {{"b", {1, 2, 3}}, {"a", {4}}, {"c", {}}};
    Bytes packed = archivePack(files);
    Archive archive;
    ASSERT_EQ(archiveOpenBytes(&archive, packed.data(), packed.size()), 0);
    // A count of 4 bytes and three entries of 264 (a 256-byte name, a size and an offset) put the
    // first file at 796.
    uint32_t first = 4 + 3 * 264;
    EXPECT_EQ(archive.directory["b"].offset, first);
    EXPECT_EQ(archive.directory["a"].offset, first + 3);
    // The empty file c takes no room, so its offset 800 is also the size of the image.
    EXPECT_EQ(archive.directory["c"].offset, first + 4);
    EXPECT_EQ(archive.imageSize, first + 4);
    EXPECT_EQ(std::string((const char*)archive.image + 4), "b");
    archiveClose(&archive);
    // Packing the same files twice gives the same bytes.
    EXPECT_EQ(packed, archivePack(files));
}

TEST(ArchivePack, RefusesNamesTheDirectoryCannotHold) {
    // 256 characters leave no room for the closing zero in the name field, and a zero inside a
    // name would cut it short when read. The explicit length 3 is needed to get that zero into the
    // string.
    const std::vector<std::string> names = {"", std::string(256, 'n'), std::string("a\0b", 3)};
    for (const std::string& name : names) {
        // A valid file comes first to show that one bad name refuses the whole set.
        std::vector<ArchiveFile> files = {{"fine", {1}}, {name, {2}}};
        EXPECT_NE(archivePackProblem(files), "");
        EXPECT_TRUE(archivePack(files).empty());
    }
    EXPECT_EQ(archivePackProblem({{std::string(255, 'n'), {}}}), "");
}

TEST(ArchivePack, ChoosesAnEscapeByteThatCostsNothing) {
    // Random bytes without 0xAB: no other escape byte avoids about one escaped literal in 255.
    Bytes data = randomBytes(255000, 9, 255);
    // The generator was limited to the values 0 to 254, so 0xFF is unused and can take the place
    // of 0xAB. That leaves 0xAB as the only value missing from the data.
    for (uint8_t& b : data)
        if (b == 0xAB) b = 0xFF;
    Bytes packed = archivePack({{"x", data}});
    ASSERT_GE(packed.size(), 12u);
    // The escape is the third header word, at offset 8, stored low byte first.
    EXPECT_EQ(packed[8], 0xAB);
    // The bound is the size with every byte stored once. Any other escape would double about 1000
    // of the 255000 bytes unless references saved as much.
    EXPECT_LE(packed.size() - 12, 4 + 264 + data.size());
    // Every value frequent: the escape should go to the value with the fewest literals.
    Bytes skewed = randomBytes(60000, 10);
    // Each value occurs about 234 times. Keeping 0x42 only at every fourth position leaves it
    // about 59 and makes it clearly the rarest.
    for (size_t i = 0; i < skewed.size(); i++)
        if (skewed[i] == 0x42 && i % 4 != 0) skewed[i] = 0x43;
    packed = archivePack({{"y", skewed}});
    EXPECT_EQ(packed[8], 0x42);
    expectRoundTrip({{"y", skewed}});
}

TEST(ArchivePack, CompressesRepetitiveData) {
    struct Sample {
        const char* what;
        Bytes bytes;
        double ratio; // packed size over unpacked size at most
    };
    const std::vector<Sample> samples = {
        {"a long run of zeros", Bytes(1 << 20, 0), 0.0125},          // 3 bytes for every 254
        {"text from a small vocabulary", textLike(200000, 11), 0.6}, // one reference a word
        {"a sprite sheet", pictureLike(640, 480), 0.16},
        {"a period of 200 bytes", periodic(100000, 200, 12), 0.018}, // 3 bytes for every 200
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.what);
        Bytes packed = archivePack({{"s", sample.bytes}});
        // The header and directory count towards the ratio, so the limits sit a little above the
        // ideal. For the zeros, 3 / 254 is 0.0118 against a limit of 0.0125.
        EXPECT_LT((double)packed.size() / (double)sample.bytes.size(), sample.ratio);
        expectRoundTrip({{"s", sample.bytes}});
    }
}

// Seeded random damage to a packed archive: every result either opens with every entry loadable
// or is refused; the sanitizer build checks that no byte outside the buffers is touched.
TEST(ArchivePack, SurvivesMutatedArchives) {
    Bytes packed = archivePack({{"1/text.txt", textLike(3000, 13)},
                                {"1/pic", pictureLike(40, 30)},
                                {"1/empty", {}},
                                {"1/random", randomBytes(500, 14)}});
    std::mt19937 random(2024);
    int opened = 0;
    for (int round = 0; round < 4000; round++) {
        Bytes file = packed;
        // The four kinds of damage take turns, 1000 rounds each.
        switch (round % 4) {
        case 0: // a few bytes anywhere
            for (int k = 1 + random() % 4; k > 0; k--)
                file[random() % file.size()] = (uint8_t)random();
            break;
        case 1: // a byte of the stream set to the escape byte
            // A new escape byte turns the bytes after it into a distance and a length, so the
            // decoder meets references that were never written.
            file[12 + random() % (file.size() - 12)] = file[8];
            break;
        case 2: // a header word
            file[random() % 12] = (uint8_t)random();
            break;
        case 3: // cut short
            // The new length is always shorter than the file and may be 0.
            file.resize(random() % file.size());
            break;
        }
        // A vector that was cut short keeps its old memory, so a read past the end could go unseen
        // there. A block of exactly this size exposes it.
        uint8_t* bytes = new uint8_t[file.size()];
        std::copy(file.begin(), file.end(), bytes);
        Archive archive;
        if (archiveOpenBytes(&archive, bytes, file.size()) == 0) {
            opened++;
            for (const auto& [name, entry] : archive.directory) {
                ASSERT_EQ(archiveLoad(&archive, name.c_str()), 0);
                ASSERT_EQ(archive.lastSize, entry.size);
                // Loaded files are followed by a zero byte that lastSize does not count.
                ASSERT_EQ(archive.lastData[archive.lastSize], 0);
            }
        } else {
            ASSERT_TRUE(archive.directory.empty());
            ASSERT_EQ(archive.image, nullptr);
        }
        archiveClose(&archive);
        delete[] bytes;
    }
    // Both outcomes must occur, or the loop would have tested only one of its two branches.
    EXPECT_GT(opened, 0);
    EXPECT_LT(opened, 4000);
}

} // namespace
