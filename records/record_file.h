// Fixed-size record files under data/7/ (the score and replay files): making them zero-filled,
// reading a byte range, and replacing a byte range without ever leaving a damaged file behind.
#pragma once
#include <cstddef>

// Makes sure the file at path exists; when nothing is there, creates its folder and writes `size`
// zero bytes (through a temporary file, so a crash leaves no short file). A file that is there but
// cannot be opened, or is no regular file, is left alone. A failure is reported on stderr and
// otherwise ignored: the next read of the file fails. Main thread.
void recordFileEnsure(const char* path, size_t size);
// Reads count bytes at offset into out. Returns 0, or 1 when the file cannot be opened or holds
// fewer bytes.
int recordFileRead(const char* path, size_t offset, void* out, size_t count);
// Replaces count bytes at offset: the file is read whole (a short one padded with zeros up to
// `fileSize`), patched, written to path + ".new" in the same folder and renamed over the old
// file, so that a program killed at any moment, or a power cut, leaves either the old or the new
// file (the new one is flushed to the disk before the rename, the folder after it). Returns 0, or 1
// when the file cannot be opened or the new one cannot be written (the old one then stays).
int recordFileWrite(const char* path, size_t fileSize, size_t offset, const void* bytes, size_t count);

// The two halves of recordFileWrite: the patched copy written to path + ".new" (a stale one left by
// a crash is removed first), and the rename that puts it in place (tests stop between them to play
// a crash). Each returns 0 or 1.
int recordFileWriteTemporary(const char* path, size_t fileSize, size_t offset, const void* bytes,
                             size_t count);
int recordFileCommit(const char* path);
