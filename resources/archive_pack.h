// Archive writer: builds the bytes of a .bzo file from named files (bzo, the content generator, tests).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ArchiveFile {
    std::string name; // stored as given: forward slashes, exact case
    std::vector<uint8_t> bytes;
};

// Why these files cannot be packed, as one line ("" when they can): an empty name, a name of
// 256 bytes or more or holding a zero byte, or an image larger than 4 GiB − 1.
std::string archivePackProblem(const std::vector<ArchiveFile>& files);

// The unpacked image of these files: the entry count, the directory with entries in the order
// given, then the files' bytes one after another in the same order. Empty when
// archivePackProblem reports a problem.
std::vector<uint8_t> archiveImageBuild(const std::vector<ArchiveFile>& files);

// The whole .bzo file holding image: header and packed stream. The parse is optimal for the
// stream's costs (a literal 1 byte, an escaped literal 2, a reference 3) over the longest match
// found at each position, and the escape byte is the value whose literals cost least. The same
// image always gives the same bytes. Empty when image is longer than 4 GiB − 1 or shorter than 4.
std::vector<uint8_t> archivePackImage(const std::vector<uint8_t>& image);

// archivePackImage(archiveImageBuild(files)); empty when archivePackProblem reports a problem.
std::vector<uint8_t> archivePack(const std::vector<ArchiveFile>& files);
