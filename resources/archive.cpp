// Archive reader: unpacks a .bzo file in one pass, builds its directory and hands out file copies.
#include "resources/archive.h"

#include "platform/file.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

Archive systemArchive;
Archive gameArchive;

// The file starts with three little-endian words: unpacked size U, packed end P (12 + stream
// length) and the escape byte E.
static const size_t headerSize = 12;
// A directory entry: a 256-byte zero-padded name, then the file's size and offset.
static const size_t nameSize = 256;
static const size_t entrySize = 264;
// The most output one stream byte can stand for: a three-byte reference copies at most 254 bytes.
static const uint64_t maxExpansion = 85;

static uint32_t readWord(const uint8_t* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

static void releaseImage(Archive* archive) {
    archive->directory.clear();
    if (archive->image != nullptr) {
        delete[] archive->image;
        archive->image = nullptr;
    }
    archive->imageSize = 0;
}

static void releaseLastData(Archive* archive) {
    if (archive->lastData != nullptr) {
        delete[] archive->lastData;
        archive->lastData = nullptr;
    }
    archive->lastSize = 0;
    archive->lastOffset = 0;
}

// Unpacks stream into out, which has room for exactly outSize bytes; the stream must produce
// exactly that many. Literal runs are found with memchr; a reference is a block move from output
// already produced (n ≤ D), so memcpy never sees overlapping ranges.
static const char* unpack(const uint8_t* stream, size_t streamSize, uint8_t escape, uint8_t* out,
                          size_t outSize) {
    const uint8_t* in = stream;
    const uint8_t* inEnd = stream + streamSize;
    uint8_t* o = out;
    uint8_t* oEnd = out + outSize;
    while (in < inEnd) {
        const uint8_t* next = (const uint8_t*)std::memchr(in, escape, (size_t)(inEnd - in));
        size_t run = (size_t)((next != nullptr ? next : inEnd) - in);
        if (run > (size_t)(oEnd - o)) return "the stream produces more than the unpacked size";
        std::memcpy(o, in, run);
        o += run;
        in += run;
        if (in == inEnd) break;
        if (inEnd - in < 2) return "the stream ends inside an escape";
        uint8_t code = in[1];
        if (code == escape) {
            if (o == oEnd) return "the stream produces more than the unpacked size";
            *o++ = escape;
            in += 2;
            continue;
        }
        if (inEnd - in < 3) return "the stream ends inside a reference";
        size_t distance = code > escape ? code - 1u : code;
        size_t count = in[2];
        if (distance > (size_t)(o - out)) return "a reference reaches before the start of the image";
        if (count > distance) return "a reference covers bytes it produces";
        if (count > (size_t)(oEnd - o)) return "the stream produces more than the unpacked size";
        std::memcpy(o, o - distance, count);
        o += count;
        in += 3;
    }
    if (o != oEnd) return "the stream produces less than the unpacked size";
    return nullptr;
}

// Reads the entry count and the entries of the image into the directory, first name winning.
static const char* parseDirectory(Archive* archive) {
    const uint8_t* image = archive->image;
    uint64_t size = archive->imageSize;
    if (size < 4) return "the image is too short to hold an entry count";
    uint64_t count = readWord(image);
    if (count > (size - 4) / entrySize) return "the entry count does not fit in the image";
    for (uint64_t i = 0; i < count; i++) {
        const uint8_t* entry = image + 4 + entrySize * i;
        const void* end = std::memchr(entry, 0, nameSize);
        if (end == nullptr) return "an entry name has no terminating zero byte";
        uint64_t fileSize = readWord(entry + nameSize);
        uint64_t offset = readWord(entry + nameSize + 4);
        if (offset + fileSize > size) return "an entry lies outside the image";
        std::string name((const char*)entry, (size_t)((const uint8_t*)end - entry));
        archive->directory.emplace(std::move(name), ArchiveEntry{(uint32_t)fileSize, (uint32_t)offset});
    }
    return nullptr;
}

// Checks the header, allocates the image and unpacks into it; the directory is left to the caller.
static const char* unpackImage(Archive* archive, const uint8_t* bytes, size_t size) {
    if (size < headerSize) return "the file is shorter than its header";
    uint64_t unpackedSize = readWord(bytes);
    uint64_t packedEnd = readWord(bytes + 4);
    uint32_t escape = readWord(bytes + 8);
    if (packedEnd < headerSize) return "the packed end lies inside the header";
    if (packedEnd > size) return "the packed end lies beyond the end of the file";
    if (escape > 255) return "the escape byte is not a byte value";
    if (unpackedSize > maxExpansion * (packedEnd - headerSize) || unpackedSize >= SIZE_MAX)
        return "the unpacked size is larger than the stream can produce";
    archive->image = new (std::nothrow) uint8_t[(size_t)unpackedSize + 1];
    if (archive->image == nullptr) return "out of memory for the image";
    archive->imageSize = (size_t)unpackedSize;
    archive->image[unpackedSize] = 0;
    return unpack(bytes + headerSize, (size_t)(packedEnd - headerSize), (uint8_t)escape, archive->image,
                  (size_t)unpackedSize);
}

int archiveOpenBytes(Archive* archive, const uint8_t* bytes, size_t size, const char** reason) {
    releaseImage(archive);
    const char* problem = nullptr;
    try {
        problem = unpackImage(archive, bytes, size);
        if (problem == nullptr) problem = parseDirectory(archive);
    } catch (const std::bad_alloc&) {
        problem = "out of memory for the directory";
    }
    if (reason != nullptr) *reason = problem;
    if (problem == nullptr) return 0;
    releaseImage(archive);
    return 1;
}

int archiveOpen(Archive* archive, const char* path) {
    releaseImage(archive);
    std::vector<uint8_t> bytes;
    if (path == nullptr || platformFileReadWhole(path, &bytes, SIZE_MAX / 2) != PLATFORM_FILE_OPENED)
        return 1;
    return archiveOpenBytes(archive, bytes.data(), bytes.size());
}

int archiveLoad(Archive* archive, const char* name) {
    releaseLastData(archive);
    if (name == nullptr) return 1;
    auto found = archive->directory.end();
    try {
        found = archive->directory.find(name);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    if (found == archive->directory.end()) return 1;
    const ArchiveEntry& entry = found->second;
    uint8_t* copy = new (std::nothrow) uint8_t[(size_t)entry.size + 1];
    if (copy == nullptr) return 1;
    std::memcpy(copy, archive->image + entry.offset, entry.size);
    copy[entry.size] = 0;
    archive->lastData = copy;
    archive->lastSize = entry.size;
    archive->lastOffset = entry.offset;
    return 0;
}

void archiveClose(Archive* archive) {
    releaseImage(archive);
    releaseLastData(archive);
}
