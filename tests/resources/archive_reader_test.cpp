// The archive reader: stream decoding, directory rules, loads, and refusal of malformed files.
#include "resources/archive.h"
#include "tests/resources/archive_fixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

using namespace archive_fixture;

namespace {

// One sound archive file and what must come out of it. The size of present also serves as the
// expected number of directory entries, so a case has to list each distinct name in its image
// there.
struct ReaderCase {
    const char* what;
    Bytes file;
    std::map<std::string, std::string> present; // name → expected bytes
    // Names whose load must fail although the archive itself opened.
    std::vector<std::string> absent;
};

// One entry "a" whose bytes are prefix followed by what the tokens produce; the directory and
// prefix are literals, the tokens are appended to the stream as they stand.
ReaderCase referenceCase(const char* what, uint8_t escape, const std::string& prefix, const Bytes& tokens,
                         const std::string& expected) {
    // The entry records the size of the whole expected text, but the image built here ends after
    // prefix. The tokens have to produce the rest, so the unpacked size is 268 + expected.size(),
    // where 268 is the 4-byte count plus one 264-byte directory entry.
    Bytes image;
    appendWord(&image, 1);
    appendEntry(&image, "a", (uint32_t)expected.size(), 268);
    appendText(&image, prefix);
    Bytes stream = literals(image, escape);
    stream.insert(stream.end(), tokens.begin(), tokens.end());
    return {what, fileOf(268 + (uint32_t)expected.size(), escape, stream), {{"a", expected}}, {}};
}

std::vector<ReaderCase> readerCases() {
    std::string ramp; // bytes 1 … 254, so that the last reaches back exactly 254 bytes
    for (int i = 1; i <= 254; i++)
        ramp.push_back((char)i);
    std::vector<ReaderCase> cases;
    // The escape is 'C', so both Cs in the data are doubled in the stream: ABCCABCC has to come
    // out as ABCABC.
    cases.push_back({"an escape pair is the literal escape byte",
                     literalFile(imageOf({{"a", "ABCABC"}}), 'C'),
                     {{"a", "ABCABC"}},
                     {}});
    // A reference is the escape, a distance code and a length n. No distance needs the code equal
    // to E, because that pair means a literal, so codes above E are shifted down by one. Here code
    // 6 with E = 5 means 5 back from the end of ABCDEFGH, and three bytes from there are DEF.
    cases.push_back(
        referenceCase("a distance code just above E is one less", 5, "ABCDEFGH", {5, 6, 3}, "ABCDEFGHDEF"));
    // Codes below E are not shifted: code 8 with E = 9 is 8 back, which is the A, giving ABC.
    cases.push_back(referenceCase("a distance code just below E is the distance", 9, "ABCDEFGH", {9, 8, 3},
                                  "ABCDEFGHABC"));
    // The Z after the token shows that decoding resumes right behind the length byte even when
    // nothing was copied.
    cases.push_back(referenceCase("n = 0 produces nothing and takes three bytes", 0x7F, "ABCD",
                                  {0x7F, 2, 0, 'Z'}, "ABCDZ"));
    // Code 4 with E = 1 is distance 3, and n is 3 as well: the source ends exactly where the
    // output begins, the longest copy that does not overlap itself.
    cases.push_back(
        referenceCase("a reference may copy exactly D bytes", 1, "xyz", {1, 4, 3, 'q'}, "xyzxyzq"));
    cases.push_back(referenceCase("d = 0 below E with n = 0 is allowed", 3, "pq", {3, 0, 0}, "pq"));
    // Code 255 lies above E = 0 and so loses one, reaching the first byte of ramp. The copy is
    // therefore 1, 2, 3, 4. With this escape each zero byte of the directory is doubled in the
    // stream too.
    cases.push_back(
        referenceCase("E = 0: code 255 reaches 254 back", 0, ramp, {0, 255, 4}, ramp + ramp.substr(0, 4)));
    // No code lies above 255, so 254 stands unshifted and is the largest distance here as well.
    cases.push_back(referenceCase("E = 255: code 254 reaches 254 back", 255, ramp, {255, 254, 5},
                                  ramp + ramp.substr(0, 5)));
    // The image is just the four zero bytes of the count, each doubled because the escape is 0.
    cases.push_back({"N = 0 opens with an empty directory", literalFile(imageOf({}), 0), {}, {"a", ""}});
    // Three raw entries but two in present: the size check in the test below demands that the
    // second "dup" is left out of the directory, not merely hidden behind the first.
    cases.push_back({"of two equal names the first wins",
                     literalFile(imageOf({{"dup", "first"}, {"x", "y"}, {"dup", "second"}}), 0xEE),
                     {{"dup", "first"}, {"x", "y"}},
                     {}});
    // The last two absent names are one character longer and one shorter than the real one, so a
    // prefix match would be caught too.
    cases.push_back({"names are compared with their case",
                     literalFile(imageOf({{"2/Dir/File.txt", "x"}}), 0xEE),
                     {{"2/Dir/File.txt", "x"}},
                     {"2/dir/file.txt", "2/DIR/FILE.TXT", "2/Dir/File.txt ", "2/Dir/File.tx"}});
    cases.push_back(
        {"an empty file", literalFile(imageOf({{"e", ""}, {"f", "z"}}), 0xEE), {{"e", ""}, {"f", "z"}}, {}});
    // The image is the directory alone, 4 + 2 * 264 = 532 bytes. "end" has size 0 at offset 532,
    // the largest offset allowed, and "whole" covers the image from 0 to 532.
    Bytes atEnd;
    appendWord(&atEnd, 2);
    appendEntry(&atEnd, "end", 0, 4 + 2 * 264);
    appendEntry(&atEnd, "whole", 4 + 2 * 264, 0);
    cases.push_back({"files may lie anywhere, even over the directory or at its very end",
                     literalFile(atEnd, 0xEE),
                     {{"end", ""}, {"whole", std::string(atEnd.begin(), atEnd.end())}},
                     {}});
    // The two extra bytes look like the start of a reference cut short. The header's packed size
    // was computed before they were added, so a reader that stops there never decodes them.
    Bytes trailing = literalFile(imageOf({{"a", "abc"}}), 0xEE);
    trailing.insert(trailing.end(), {0xEE, 0x01});
    cases.push_back({"bytes after the packed end are ignored", trailing, {{"a", "abc"}}, {}});
    return cases;
}

TEST(ArchiveReader, DecodesStreamsAndBuildsTheDirectory) {
    for (const ReaderCase& c : readerCases()) {
        SCOPED_TRACE(c.what);
        Archive archive;
        // Starts out non-null so that the check after the open proves that success resets the
        // reason.
        const char* reason = "unset";
        ASSERT_EQ(archiveOpenBytes(&archive, c.file.data(), c.file.size(), &reason), 0) << reason;
        EXPECT_EQ(reason, nullptr);
        // One zero byte follows the unpacked image, outside imageSize; the same holds for each
        // loaded copy below.
        EXPECT_EQ(archive.image[archive.imageSize], 0);
        EXPECT_EQ(archive.directory.size(), c.present.size());
        for (const auto& [name, bytes] : c.present) {
            ASSERT_EQ(archiveLoad(&archive, name.c_str()), 0) << name;
            EXPECT_EQ(loaded(archive), bytes) << name;
            EXPECT_EQ(archive.lastData[archive.lastSize], 0);
        }
        for (const std::string& name : c.absent) {
            EXPECT_EQ(archiveLoad(&archive, name.c_str()), 1) << name;
            EXPECT_EQ(archive.lastData, nullptr);
        }
        archiveClose(&archive);
    }
}

struct MalformedCase {
    const char* what;
    Bytes file;
};

// Each case spoils one thing in a file that is otherwise sound. The base image is 4 + 264 + 5 =
// 273 bytes and contains no 0xEE, so its stream is also 273 bytes and the good file 285.
std::vector<MalformedCase> malformedCases() {
    const uint8_t e = 0xEE;
    Bytes image = imageOf({{"a", "hello"}});
    uint32_t u = (uint32_t)image.size();
    Bytes stream = literals(image, e);
    Bytes good = fileOf(u, e, stream);
    // Overwrites one little-endian header word of the good file: the unpacked size at 0, the
    // packed size at 4, the escape at 8. An escape of 0x1EE still has the right low byte, so only
    // a check of the whole word refuses it.
    auto withWord = [&](size_t at, uint32_t value) {
        Bytes file = good;
        for (int i = 0; i < 4; i++)
            file[at + i] = (uint8_t)(value >> (8 * i));
        return file;
    };
    // The image as literals with tokens in place of bytes [keep, resume): apart from the tokens
    // the stream is sound and produces U bytes.
    auto withTokens = [&](size_t keep, const Bytes& tokens, size_t resume) {
        Bytes s;
        appendLiterals(&s, image, 0, keep, e);
        for (uint8_t token : tokens)
            s.push_back(token);
        appendLiterals(&s, image, resume, image.size(), e);
        return fileOf(u, e, s);
    };
    // Size and offset are both 0 and thus valid, which leaves the unterminated name as the sole
    // fault.
    Bytes noZero;
    appendWord(&noZero, 1);
    appendEntry(&noZero, std::string(256, 'n'), 0, 0);
    // Two entries would need 4 + 2 * 264 = 532 bytes, more than the 273 there are.
    Bytes tooMany = image;
    tooMany[0] = 2;
    Bytes countHuge = image;
    for (int i = 0; i < 4; i++)
        countHuge[i] = 0xFF;
    // The image is a bare directory of 268 bytes, so offset 268 is its end. Size 2 at offset
    // 0xFFFFFFFF adds up to 1 in 32 bits, which a check of the plain 32-bit sum would let through.
    auto entryAt = [&](uint32_t size, uint32_t offset) {
        Bytes bad;
        appendWord(&bad, 1);
        appendEntry(&bad, "a", size, offset);
        return literalFile(bad, e);
    };
    // In the overlap case bytes 97 to 103 are all zero padding of the name, so a byte-by-byte copy
    // would rebuild the right image; the file must be refused for the overlap itself. The
    // reference beyond U starts at 271 and would end at 274, one past 273.
    return {
        {"an empty file", {}},
        {"a file shorter than its header", Bytes(good.begin(), good.begin() + 11)},
        {"a packed end inside the header", withWord(4, 11)},
        {"a packed end beyond the file", withWord(4, (uint32_t)good.size() + 1)},
        {"a truncated file", Bytes(good.begin(), good.end() - 1)},
        {"an escape field that is not a byte", withWord(8, 0x1EE)},
        {"an unpacked size too large for the stream", withWord(0, 0xFFFFFFFF)},
        {"an unpacked size one more than the stream produces", withWord(0, u + 1)},
        {"an unpacked size one less than the stream produces", withWord(0, u - 1)},
        {"an image too short for the entry count", fileOf(3, e, {0, 0, 0})},
        {"a stream ending in a lone escape", withTokens(image.size(), {e}, image.size())},
        {"a stream ending inside a reference", withTokens(image.size() - 2, {e, 2}, image.size())},
        {"a reference before the first byte", withTokens(0, {e, 1, 1}, 1)},
        {"a reference reaching before the start", withTokens(4, {e, 5, 1}, 5)},
        {"a reference with n = 0 reaching before the start", withTokens(4, {e, 5, 0}, 4)},
        {"a reference covering bytes it produces", withTokens(100, {e, 3, 4}, 104)},
        {"a reference producing beyond U", withTokens(image.size() - 2, {e, 10, 3}, image.size())},
        {"a name without a zero byte", literalFile(noZero, e)},
        {"more entries than the image holds", literalFile(tooMany, e)},
        {"an entry count of 2^32 - 1", literalFile(countHuge, e)},
        {"an entry one byte past the image", entryAt(1, 268)},
        {"an entry offset past the image", entryAt(0, 269)},
        {"an entry whose end wraps around 2^32", entryAt(2, 0xFFFFFFFF)},
        {"an entry of size 2^32 - 1", entryAt(0xFFFFFFFF, 0)},
    };
}

// Each bad file is opened over an archive already in use, so the test also shows that a failed
// open drops the old image and directory instead of keeping them.
TEST(ArchiveReader, RefusesMalformedFilesAndIsLeftEmpty) {
    Bytes valid = literalFile(imageOf({{"a", "hello"}, {"b", "world"}}), 0xEE);
    for (const MalformedCase& c : malformedCases()) {
        SCOPED_TRACE(c.what);
        Archive archive;
        ASSERT_EQ(archiveOpenBytes(&archive, valid.data(), valid.size()), 0);
        ASSERT_EQ(archiveLoad(&archive, "b"), 0);
        // An exact-size heap copy, so that the sanitizers see any read past the end.
        uint8_t* bytes = new uint8_t[c.file.size()];
        std::copy(c.file.begin(), c.file.end(), bytes);
        const char* reason = nullptr;
        // For the empty file the pointer is still non-null, since new[] of size 0 returns one; the
        // refusal has to come from the length.
        EXPECT_EQ(archiveOpenBytes(&archive, bytes, c.file.size(), &reason), 1);
        delete[] bytes;
        EXPECT_NE(reason, nullptr);
        EXPECT_TRUE(archive.directory.empty());
        EXPECT_EQ(archive.image, nullptr);
        EXPECT_EQ(archive.imageSize, 0u);
        EXPECT_EQ(loaded(archive), "world"); // the file in hand is not the open's to free
        // "a" was in the valid archive, so this fails only if the old directory is gone. It has to
        // follow the check of the file in hand, because a failed load clears that.
        EXPECT_EQ(archiveLoad(&archive, "a"), 1);
        archiveClose(&archive);
    }
}

// Opens a two-file archive for each test. The packed bytes are local to SetUp and gone when the
// test body runs, so the archive must not depend on them.
class ArchiveLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        Bytes file = literalFile(imageOf({{"1/text.txt", "line one\nline two"}, {"1/empty", ""}}), 0xEE);
        ASSERT_EQ(archiveOpenBytes(&archive, file.data(), file.size()), 0);
    }
    void TearDown() override { archiveClose(&archive); }
    Archive archive;
};

// A non-null lastData is what tells an empty file from a failed load, which also leaves lastSize
// at 0.
TEST_F(ArchiveLoad, AnEmptyFileIsOneZeroByte) {
    ASSERT_EQ(archiveLoad(&archive, "1/empty"), 0);
    EXPECT_EQ(archive.lastSize, 0u);
    ASSERT_NE(archive.lastData, nullptr);
    EXPECT_EQ(archive.lastData[0], 0);
}

TEST_F(ArchiveLoad, EachLoadIsAFreshZeroTerminatedCopy) {
    ASSERT_EQ(archiveLoad(&archive, "1/text.txt"), 0);
    EXPECT_STREQ((const char*)archive.lastData, "line one\nline two");
    // The text is the first file, right behind the count and two directory entries.
    EXPECT_EQ(archive.lastOffset, 4u + 2 * 264);
    uint8_t* inImage = archive.image + archive.lastOffset;
    EXPECT_TRUE(archive.lastData < archive.image || archive.lastData > archive.image + archive.imageSize);
    archive.lastData[0] = 'X'; // parsers write into their copy
    ASSERT_EQ(archiveLoad(&archive, "1/text.txt"), 0);
    EXPECT_EQ(loaded(archive), "line one\nline two");
    // The write went to the copy; had it reached the image, later loads would return the changed
    // text.
    EXPECT_EQ(inImage[0], 'l');
}

TEST_F(ArchiveLoad, AFailedLoadLeavesNothingInHand) {
    ASSERT_EQ(archiveLoad(&archive, "1/text.txt"), 0);
    EXPECT_EQ(archiveLoad(&archive, "1/missing"), 1);
    EXPECT_EQ(archive.lastData, nullptr);
    EXPECT_EQ(archive.lastSize, 0u);
    // A null name counts as a failed load.
    EXPECT_EQ(archiveLoad(&archive, nullptr), 1);
}

TEST_F(ArchiveLoad, ReopeningKeepsTheFileInHand) {
    ASSERT_EQ(archiveLoad(&archive, "1/text.txt"), 0);
    Bytes other = literalFile(imageOf({{"2/other", "o"}}), 0);
    ASSERT_EQ(archiveOpenBytes(&archive, other.data(), other.size()), 0);
    EXPECT_EQ(loaded(archive), "line one\nline two");
    // The old directory was replaced, not added to. This failed load also drops the text that
    // survived the reopening.
    EXPECT_EQ(archiveLoad(&archive, "1/text.txt"), 1);
    ASSERT_EQ(archiveLoad(&archive, "2/other"), 0);
    EXPECT_EQ(loaded(archive), "o");
}

TEST(ArchiveOpen, ReadsAFileAndRefusesWhatCannotBeRead) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vantor-archive-open-" + std::to_string(::getpid()));
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    std::filesystem::create_directories(folder);
    std::string path = (folder / "1.bzo").string();
    Bytes file = literalFile(imageOf({{"1/a", "abc"}}), 'b');
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(file.data(), 1, file.size(), out);
    // Closing flushes the buffered bytes, which must be on file before archiveOpen reads them.
    std::fclose(out);

    Archive archive;
    ASSERT_EQ(archiveOpen(&archive, path.c_str()), 0);
    ASSERT_EQ(archiveLoad(&archive, "1/a"), 0);
    EXPECT_EQ(loaded(archive), "abc");
    EXPECT_EQ(archiveOpen(&archive, (folder / "missing.bzo").string().c_str()), 1);
    EXPECT_TRUE(archive.directory.empty());
    // The folder exists, but it is not a file that can be read.
    EXPECT_EQ(archiveOpen(&archive, folder.string().c_str()), 1);
    std::string fifo = (folder / "fifo.bzo").string();
    // A plain blocking open of a FIFO for reading waits until some process opens it for writing.
    // None does here, so a reader that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(archiveOpen(&archive, fifo.c_str()), 1); // refused at once, not waited on
    EXPECT_EQ(archiveOpen(&archive, nullptr), 1);
    archiveClose(&archive);
    std::filesystem::remove_all(folder);
}

} // namespace
