// Record files: zero-filled creation, range reads, and replacement through a renamed copy.
#include "records/record_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::string temporaryPath(const char* path) {
    // Staying in the target's folder keeps both names on one file system, which rename needs.
    return std::string(path) + ".new";
}

// Writes bytes to path + ".new" and closes it; removes it again when anything failed.
int writeTemporary(const char* path, const std::vector<unsigned char>& bytes) {
    std::string temporary = temporaryPath(path);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return 1;
    bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The call stands before && written so that the flush, and the close below, run even after a
    // failed write. Both can fail on their own, for instance when buffered bytes meet a full disk.
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}

// The whole file, or 1 when it cannot be opened or read.
int readWhole(const char* path, std::vector<unsigned char>* out) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return 1;
    unsigned char chunk[16384];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        out->insert(out->end(), chunk, chunk + got);
    // fread returns 0 at the end of the file as well as on an error; only ferror tells them apart.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? 1 : 0;
}

} // namespace

void recordFileEnsure(const char* path, size_t size) {
    // Only opening is tested: an existing file is kept whatever its size.
    if (std::FILE* file = std::fopen(path, "rb")) {
        std::fclose(file);
        return;
    }
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // The error is not checked here because a folder that could not be made shows up when the
    // temporary file fails to open.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (writeTemporary(path, std::vector<unsigned char>(size, 0)) != 0 || recordFileCommit(path) != 0)
        std::fprintf(stderr, "vantor: cannot create %s (is the data folder writable?)\n", path);
}

int recordFileRead(const char* path, size_t offset, void* out, size_t count) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return 1;
    // On a short read out may already hold some of the bytes, so its contents count only when 0 is
    // returned.
    bool read = std::fseek(file, (long)offset, SEEK_SET) == 0 && std::fread(out, 1, count, file) == count;
    std::fclose(file);
    return read ? 0 : 1;
}

int recordFileWriteTemporary(const char* path, size_t fileSize, size_t offset, const void* bytes,
                             size_t count) {
    std::vector<unsigned char> contents;
    if (readWhole(path, &contents) != 0) return 1;
    // Both steps only ever grow the copy, so a longer file keeps its tail. The second makes room
    // for a range ending past fileSize, so the memcpy stays inside the vector.
    if (contents.size() < fileSize) contents.resize(fileSize, 0);
    if (contents.size() < offset + count) contents.resize(offset + count, 0);
    std::memcpy(contents.data() + offset, bytes, count);
    return writeTemporary(path, contents);
}

int recordFileCommit(const char* path) {
    std::string temporary = temporaryPath(path);
    // Needs a finished temporary file. When the rename fails, that copy is deleted and the file at
    // path is left alone.
    if (std::rename(temporary.c_str(), path) != 0) {
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}

int recordFileWrite(const char* path, size_t fileSize, size_t offset, const void* bytes, size_t count) {
    if (recordFileWriteTemporary(path, fileSize, offset, bytes, count) != 0) return 1;
    return recordFileCommit(path);
}
