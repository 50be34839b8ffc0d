// Resource archives (.bzo): one packed image holding a directory of named files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

struct ArchiveEntry {
    uint32_t size;
    uint32_t offset; // from the start of the unpacked image
};

// An archive is empty until opened. The image and the directory are replaced by every open;
// lastData belongs to the one thread using the archive and lives until its next archiveLoad.
struct Archive {
    std::map<std::string, ArchiveEntry> directory; // bytewise order; of two equal names the first wins
    uint8_t* image = nullptr;                      // imageSize bytes plus one zero byte after them
    size_t imageSize = 0;
    uint32_t lastSize = 0, lastOffset = 0; // the last file handed out
    uint8_t* lastData = nullptr;           // lastSize bytes plus one zero byte; freed by the next archiveLoad
};

// Both stay open for the whole run; never reset.
extern Archive systemArchive; // data/1.bzo, opened by gameInit
extern Archive gameArchive;   // data/2.bzo, opened by the opening scene's loader

// Reads the file at path and unpacks it (see archiveOpenBytes). Returns 0 on success, 1 when
// the file cannot be read or is not a well-formed archive; the archive is then left empty.
int archiveOpen(Archive* archive, const char* path);
// Unpacks an archive held in memory (the bytes of a whole .bzo file; the caller keeps them).
// Frees the previous image and directory first and leaves lastData alone. Returns 0 on success,
// 1 when the bytes are malformed or memory runs out; the archive is then left empty and, when
// reason is not null, *reason points at a static one-line text saying what is wrong.
int archiveOpenBytes(Archive* archive, const uint8_t* bytes, size_t size, const char** reason = nullptr);
// Frees lastData, then hands out a fresh copy of the named file (name compared bytewise, case
// included). Returns 0 on success, 1 when the name is not in the directory or memory runs out,
// leaving lastData null and lastSize, lastOffset 0.
int archiveLoad(Archive* archive, const char* name);
// Frees the image, the directory and lastData: the archive is empty again (tools and tests).
void archiveClose(Archive* archive);
