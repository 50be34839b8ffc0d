// What a content family builds into: the source folder of its archive, the staging folder, and
// the helpers that finish, check and write each file under the name the game asks for.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/contentgen/rgb565.h"

struct BuildContext {
    std::filesystem::path contentRoot;        // content/
    std::filesystem::path sourceDir;          // content/<archive>/ (may be missing for code-only archives)
    std::filesystem::path stageRoot;          // the folder packed into the archive: holds <archive>/…
    std::string archive;                      // "1", "2", "4"
    std::set<std::string> claimedSources;     // source files (relative to sourceDir) some family read
    std::vector<std::string> written;         // entry names, in the order written
    std::map<std::string, std::string> texts; // the archive's texts.txt: key → UTF-8 text
    int failures = 0;
};

// Writes a finished picture as PNG under its entry name (for example "1/systemfont.ehf"),
// after the 5-6-5 check (keyed pictures must hold only transparent (0, 0, 0) and non-zero
// pixels; opaque ones no 0 at all) and after reading the file back through the game's decoder.
// Returns 0, or 1 after reporting the problem on stderr.
int writePicture(BuildContext& context, const std::string& entry, const Picture& picture, bool keyed);
// The same as JPEG at quality 95, for large opaque backgrounds the game only copies opaquely.
int writePictureJpeg(BuildContext& context, const std::string& entry, const Picture& picture);
// Writes raw bytes under an entry name. Returns 0 or 1.
int writeEntry(BuildContext& context, const std::string& entry, const std::vector<uint8_t>& bytes);

// The text of the archive's texts.txt under `key`; reports and counts a failure when missing.
std::string textOf(BuildContext& context, const std::string& key);
// Reads a file whole, reporting nothing. Returns 0, or 1 when it cannot be opened.
int readWhole(const std::filesystem::path& path, std::string* out);
// Reads content/<archive>/<relative> whole and marks it as used. Returns 0 or 1.
int readSource(BuildContext& context, const std::string& relative, std::string* out);
// The source files under content/<archive>/ whose names end in `suffix`, relative to that
// folder, in byte order of their names.
std::vector<std::string> sourcesEnding(BuildContext& context, const std::string& suffix);

// Reports a failure of one picture or sound on stderr and counts it.
void buildFailure(BuildContext& context, const std::string& entry, const std::string& reason);
