// Record files: zero-filled creation, range reads, and replacement through a renamed copy.
#include "records/record_file.h"

#include "platform/file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

// The record files are a few kilobytes; a larger file in their place is not one of them.
static const uintmax_t maxRecordFileBytes = (uintmax_t)1 << 24;

void recordFileEnsure(const char* path, size_t size) {
    int status = PLATFORM_FILE_UNREADABLE;
    if (std::FILE* file = platformFileOpenRead(path, &status, nullptr)) {
        std::fclose(file);
        return;
    }
    // Only a file that is not there is made. One that is there but cannot be opened just now
    // (permissions, too many open files, an I/O error) keeps its bytes: the read that follows fails
    // and says so, and the scores are still there once the fault is gone.
    if (status != PLATFORM_FILE_MISSING) {
        std::fprintf(stderr, "vantor: cannot open %s (%s); it is left as it is\n", path,
                     status == PLATFORM_FILE_NOT_REGULAR ? "not a regular file" : "unreadable");
        return;
    }
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    std::vector<unsigned char> zeros(size, 0);
    // Another program (a second copy of the game) may be making the same file at this moment.
    if (platformFileCreate(path, zeros.data(), zeros.size()) != 0)
        std::fprintf(stderr, "vantor: cannot create %s (is the data folder writable?)\n", path);
}

int recordFileRead(const char* path, size_t offset, void* out, size_t count) {
    std::FILE* file = platformFileOpenRead(path, nullptr, nullptr);
    if (file == nullptr) return 1;
    bool read = std::fseek(file, (long)offset, SEEK_SET) == 0 && std::fread(out, 1, count, file) == count;
    std::fclose(file);
    return read ? 0 : 1;
}

int recordFileWriteTemporary(const char* path, size_t fileSize, size_t offset, const void* bytes,
                             size_t count) {
    std::vector<uint8_t> contents;
    try {
        if (platformFileReadWhole(path, &contents, maxRecordFileBytes) != PLATFORM_FILE_OPENED) return 1;
        if (contents.size() < fileSize) contents.resize(fileSize, 0);
        if (contents.size() < offset + count) contents.resize(offset + count, 0);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    std::memcpy(contents.data() + offset, bytes, count);
    return platformFileWriteNew(path, contents.data(), contents.size());
}

int recordFileCommit(const char* path) {
    return platformFileCommitNew(path);
}

int recordFileWrite(const char* path, size_t fileSize, size_t offset, const void* bytes, size_t count) {
    if (recordFileWriteTemporary(path, fileSize, offset, bytes, count) != 0) return 1;
    return recordFileCommit(path);
}
