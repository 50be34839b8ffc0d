// Writing checked files into the staging folder of an archive.
#include "tools/contentgen/build_context.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "graphics/picture.h"
#include "tools/contentgen/picture_file.h"

namespace fs = std::filesystem;

namespace {

// Reads the encoded bytes back through the game's own picture path and compares every pixel
// with the 5-6-5 value the picture was made to have (lossless files only).
bool decodesAsMade(const std::vector<uint8_t>& bytes, const Picture& picture, std::string* problem) {
    Surface* surface = nullptr;
    if (surfaceFromImage(&surface, bytes.data(), bytes.size()) != 0) {
        *problem = "the game cannot decode the file";
        return false;
    }
    // The size is settled before any pixel is read. Both loops below test same, so a surface of
    // another size is not indexed, and the first differing pixel ends the scan with its position
    // in *problem.
    bool same = surface->width == picture.width && surface->height == picture.height;
    if (!same) *problem = "the file decodes at another size";
    for (int y = 0; same && y < picture.height; y++)
        for (int x = 0; same && x < picture.width; x++) {
            // The picture's rows are packed, three bytes a pixel, while the surface's rows are
            // pitch pixels apart. In a picture 10 wide, pixel (2, 1) starts at byte (10 + 2) * 3 =
            // 36.
            const uint8_t* q = &picture.rgb[((size_t)y * picture.width + x) * 3];
            if (surface->pixels[(size_t)y * surface->pitch + x] != rgb565(q[0], q[1], q[2])) {
                same = false;
                *problem = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") decodes differently";
            }
        }
    // Reached on a match and on a mismatch alike, so the decoded copy is given back either way.
    surfaceRelease(&surface);
    return same;
}

} // namespace

// Only prints and counts. The build does not stop here, so the caller still has to return its own
// failure.
void buildFailure(BuildContext& context, const std::string& entry, const std::string& reason) {
    std::fprintf(stderr, "contentgen: %s: %s\n", entry.c_str(), reason.c_str());
    context.failures++;
}

int writeEntry(BuildContext& context, const std::string& entry, const std::vector<uint8_t>& bytes) {
    // The slash is part of the comparison: archive 2 accepts 2/action/x but refuses 20/x and a
    // bare 2.
    if (entry.compare(0, context.archive.size() + 1, context.archive + "/") != 0) {
        buildFailure(context, entry, "the name does not start with " + context.archive + "/");
        return 1;
    }
    fs::path path = context.stageRoot / entry;
    // The error code is not looked at: without the folder the open fails, and the stream's state
    // keeps that until the check below.
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write((const char*)bytes.data(), (std::streamsize)bytes.size());
    // Closing flushes what is still buffered, so the check after it also catches a write that
    // fails only at the end, such as on a full disk.
    file.close();
    if (!file) {
        buildFailure(context, entry, "cannot write " + path.string());
        return 1;
    }
    context.written.push_back(entry);
    return 0;
}

// Nothing reaches the staging folder until the picture has passed the colour check, been encoded
// and decoded back to the same pixels.
int writePicture(BuildContext& context, const std::string& entry, const Picture& picture, bool keyed) {
    std::string problem;
    if (check565(picture, keyed, &problem) != 0) {
        buildFailure(context, entry, "breaks the 5-6-5 rule: " + problem);
        return 1;
    }
    std::vector<uint8_t> bytes;
    if (encodePng(picture, &bytes) != 0) {
        buildFailure(context, entry, "PNG encoding failed");
        return 1;
    }
    if (!decodesAsMade(bytes, picture, &problem)) {
        buildFailure(context, entry, problem);
        return 1;
    }
    return writeEntry(context, entry, bytes);
}

// JPEG loses detail, so the pixel-for-pixel comparison of writePicture cannot be made here; the
// 5-6-5 check sees the picture before encoding.
int writePictureJpeg(BuildContext& context, const std::string& entry, const Picture& picture) {
    std::string problem;
    if (check565(picture, false, &problem) != 0) {
        buildFailure(context, entry, "breaks the 5-6-5 rule: " + problem);
        return 1;
    }
    std::vector<uint8_t> bytes;
    if (encodeJpeg(picture, 95, &bytes) != 0) {
        buildFailure(context, entry, "JPEG encoding failed");
        return 1;
    }
    return writeEntry(context, entry, bytes);
}

int readWhole(const fs::path& path, std::string* out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return 1;
    std::ostringstream text;
    // Copying an empty file sets the fail bit of text, which is not tested: an empty file counts
    // as read and gives an empty string.
    text << file.rdbuf();
    *out = text.str();
    return 0;
}

int readSource(BuildContext& context, const std::string& relative, std::string* out) {
    if (readWhole(context.sourceDir / relative, out) != 0) {
        buildFailure(context, relative, "cannot read " + (context.sourceDir / relative).string());
        return 1;
    }
    // Marked only after a successful read. The set keeps one entry however many families read the
    // same file.
    context.claimedSources.insert(relative);
    return 0;
}

std::vector<std::string> sourcesEnding(BuildContext& context, const std::string& suffix) {
    std::vector<std::string> found;
    std::error_code error;
    // An archive made by code alone may have no source folder; that gives an empty list, not a
    // failure.
    if (!fs::is_directory(context.sourceDir, error)) return found;
    for (auto it = fs::recursive_directory_iterator(context.sourceDir, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file()) continue;
        std::string relative = fs::relative(it->path(), context.sourceDir).generic_string();
        // The name must be longer than the suffix, so a file called just .txt does not match the
        // suffix .txt. generic_string above gives forward slashes on every platform.
        if (relative.size() > suffix.size() &&
            relative.compare(relative.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(relative);
    }
    // Directory iteration has no fixed order; sorting makes every run handle the sources in the
    // same sequence.
    std::sort(found.begin(), found.end());
    return found;
}

std::string textOf(BuildContext& context, const std::string& key) {
    auto it = context.texts.find(key);
    if (it != context.texts.end()) return it->second;
    // The failure is counted and an empty string returned, so a caller can go on and one run can
    // report several missing keys.
    buildFailure(context, "texts.txt", "no text for \"" + key + "\"");
    return std::string();
}
