// Data files on disk: opening only regular files, and replacing a file whole so that neither a
// crash nor a power cut leaves it torn.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

enum PlatformFileStatus {
    PLATFORM_FILE_OPENED,      // a regular file, open for reading
    PLATFORM_FILE_MISSING,     // nothing is at the path (or a folder on the way is missing)
    PLATFORM_FILE_NOT_REGULAR, // a folder, FIFO, device or socket is at the path
    PLATFORM_FILE_UNREADABLE,  // it is there but cannot be opened: permissions, too many open files, I/O
    PLATFORM_FILE_NO_MEMORY,   // read whole: the memory for its bytes cannot be had
};

// Opens path for binary reading when it is a regular file; a FIFO is never waited on. *size (when
// given) receives the file's length. Returns the stream, or null with the reason in *status.
std::FILE* platformFileOpenRead(const char* path, int* status, uintmax_t* size);

// Reads the whole regular file at path into out. Returns PLATFORM_FILE_OPENED when it is read, the
// reason from platformFileOpenRead, PLATFORM_FILE_UNREADABLE also when the read fails midway or the
// file holds more than maxBytes, or PLATFORM_FILE_NO_MEMORY.
int platformFileReadWhole(const char* path, std::vector<uint8_t>* out, uintmax_t maxBytes);

// The two steps of replacing the file at path: write the new contents to path + ".new" (a stale
// one from an earlier run is removed first) and flush them to the disk; then rename it over path
// and flush the folder, so that the rename itself survives a power cut. Each returns 0, or 1 with
// the old file untouched and no ".new" left behind.
int platformFileWriteNew(const char* path, const void* bytes, size_t size);
int platformFileCommitNew(const char* path);

// Makes the file at path with the given contents unless a file is already there; never replaces
// one. The bytes go to a copy named for this process and are linked into place, so that two
// programs making the same file at once both see it made whole. Returns 0 when a file is at path
// afterwards (made here or by another program), 1 when it cannot be made.
int platformFileCreate(const char* path, const void* bytes, size_t size);
