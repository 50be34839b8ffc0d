// bzo: packs a folder into a .bzo archive, lists, extracts and checks archives.
#include "resources/archive.h"
#include "resources/archive_pack.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// A command-line tool: main picks a command by the first argument and returns its result as the
// exit status, 0 for success, 1 when the work failed and 2 for a wrong command line. Helpers
// report failure as false plus a text in *error, which the command prints through fail. The
// commands that read an archive go through openArchive and must call archiveClose once it has
// succeeded. Packing instead gathers the files in memory, has them checked and writes the finished
// archive in one go.
static const char* usageText =
    "usage: bzo COMMAND ARGUMENTS\n"
    "\n"
    "  bzo pack DIR OUT             pack every regular file below DIR into the archive OUT;\n"
    "                               entry names are the paths relative to DIR with forward\n"
    "                               slashes (pack a folder holding 1/ to get names 1/...)\n"
    "  bzo list ARCHIVE             one line per entry: name, size and offset, tab-separated\n"
    "  bzo extract ARCHIVE NAME [OUT]\n"
    "                               write the entry NAME to OUT, or to standard output\n"
    "  bzo check ARCHIVE            unpack ARCHIVE and read every entry; exit 0 when sound,\n"
    "                               1 with the reason when not\n"
    "  bzo --help                   show this text\n";

// Returns the exit status so that a command can end with "return fail(...)". Messages go to stderr
// and so stay out of entry bytes written to standard output.
static int fail(const std::string& message) {
    std::fprintf(stderr, "bzo: %s\n", message.c_str());
    return 1;
}

static int usageError(const std::string& message) {
    std::fprintf(stderr, "bzo: %s (see bzo --help)\n", message.c_str());
    return 2;
}

// Replaces what *bytes held. An empty file succeeds with an empty vector; after a read error
// *bytes may hold the part read so far.
static bool readFile(const std::string& path, Bytes* bytes, std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        *error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    bytes->clear();
    uint8_t buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes->insert(bytes->end(), buffer, buffer + got);
    // fread returns 0 both at the end of the file and on an error, so only ferror tells them
    // apart.
    bool ok = !std::ferror(file);
    if (!ok) *error = "cannot read " + path + ": " + std::strerror(errno);
    std::fclose(file);
    return ok;
}

static bool writeAll(std::FILE* file, const Bytes& bytes) {
    // An empty vector may have a null data pointer, so it counts as written without calling
    // fwrite. A short count is a failure.
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

// Writes through a temporary file in the same folder and renames it, so that a failed or
// interrupted write never leaves a half-written archive under the final name.
static bool writeFile(const std::string& path, const Bytes& bytes, std::string* error) {
    // The process id keeps two runs writing the same path apart: process 412 writes out.bzo
    // through out.bzo.tmp412.
    std::string temporary = path + ".tmp" + std::to_string(::getpid());
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        *error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = writeAll(file, bytes);
    // fclose stands first so that the file is closed even after a failed write. It also flushes
    // the buffer, so a full disk may show up only here.
    ok = std::fclose(file) == 0 && ok;
    std::error_code code;
    if (ok) fs::rename(temporary, path, code);
    if (!ok || code) {
        *error = "cannot write " + path + ": " + (code ? code.message() : std::string(std::strerror(errno)));
        // The message has to be built before this call, which overwrites code.
        fs::remove(temporary, code);
        return false;
    }
    return true;
}

// The file's bytes are freed on return, so this relies on archiveOpenBytes keeping no pointer into
// them.
static bool openArchive(const std::string& path, Archive* archive, std::string* error) {
    Bytes bytes;
    if (!readFile(path, &bytes, error)) return false;
    const char* reason = nullptr;
    if (archiveOpenBytes(archive, bytes.data(), bytes.size(), &reason) != 0) {
        *error = path + ": " + (reason != nullptr ? reason : "not an archive");
        return false;
    }
    return true;
}

// Every regular file below folder, named by its relative path, sorted bytewise; skip is left out
// (the archive being written when it lies inside the folder).
static bool collectFiles(const fs::path& folder, const fs::path& skip, std::vector<ArchiveFile>* files,
                         std::string* error) {
    std::error_code code;
    std::vector<fs::path> paths;
    // An error ends the loop just as reaching the end does, so code is checked again afterwards.
    // Links to folders are not followed.
    for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        std::error_code ignored; // a dangling link is simply not a regular file
        // The caller passes skip through weakly_canonical too, so both sides have the same form
        // however OUT was spelled.
        if (it->is_regular_file(ignored) && fs::weakly_canonical(it->path(), ignored) != skip)
            paths.push_back(it->path());
    }
    if (code) {
        *error = "cannot walk " + folder.string() + ": " + code.message();
        return false;
    }
    for (const fs::path& path : paths) {
        ArchiveFile file;
        // With folder "data", the file "data/1/a.png" becomes "1/a.png".
        file.name = path.lexically_relative(folder).generic_string();
        if (!readFile(path.string(), &file.bytes, error)) return false;
        files->push_back(std::move(file));
    }
    // The order of a directory walk is unspecified; sorting makes it independent of the file
    // system.
    std::sort(files->begin(), files->end(),
              [](const ArchiveFile& a, const ArchiveFile& b) { return a.name < b.name; });
    return true;
}

static int pack(const std::string& folder, const std::string& out) {
    std::error_code code;
    if (!fs::is_directory(folder, code)) return fail(folder + " is not a folder");
    std::vector<ArchiveFile> files;
    std::string error;
    // weakly_canonical accepts a path that does not exist yet, which is the usual case for OUT.
    if (!collectFiles(folder, fs::weakly_canonical(out, code), &files, &error)) return fail(error);
    // An empty text means the files can be packed. The check comes before writeFile, so a refused
    // folder leaves an existing OUT untouched.
    std::string problem = archivePackProblem(files);
    if (!problem.empty()) return fail("cannot pack " + folder + ": " + problem);
    if (!writeFile(out, archivePack(files), &error)) return fail(error);
    return 0;
}

static int list(const std::string& path) {
    Archive archive;
    std::string error;
    if (!openArchive(path, &archive, &error)) return fail(error);
    for (const auto& [name, entry] : archive.directory)
        std::printf("%s\t%u\t%u\n", name.c_str(), (unsigned)entry.size, (unsigned)entry.offset);
    archiveClose(&archive);
    // printf only fills a buffer, so a closed pipe or full disk may be noticed only at the flush.
    return std::fflush(stdout) == 0 ? 0 : fail("cannot write the listing");
}

static int extract(const std::string& path, const std::string& name, const char* out) {
    Archive archive;
    std::string error;
    if (!openArchive(path, &archive, &error)) return fail(error);
    if (archiveLoad(&archive, name.c_str()) != 0) {
        archiveClose(&archive);
        return fail("no entry named " + name + " in " + path);
    }
    // archiveLoad leaves the entry in lastData and lastSize; it is copied out before archiveClose
    // ends the use of the archive.
    Bytes bytes(archive.lastData, archive.lastData + archive.lastSize);
    archiveClose(&archive);
    if (out != nullptr) return writeFile(out, bytes, &error) ? 0 : fail(error);
    bool ok = writeAll(stdout, bytes);
    // The flush runs even when writeAll failed, and both must succeed for status 0.
    return std::fflush(stdout) == 0 && ok ? 0 : fail("cannot write to standard output");
}

static int check(const std::string& path) {
    Archive archive;
    std::string error;
    if (!openArchive(path, &archive, &error)) return fail(error);
    // archiveLoad runs while this loop walks the directory, so it must not add or remove entries
    // there. The first unreadable entry ends the check.
    for (const auto& entry : archive.directory) {
        if (archiveLoad(&archive, entry.first.c_str()) != 0) {
            archiveClose(&archive);
            return fail(path + ": cannot read the entry " + entry.first);
        }
    }
    std::printf("%s: %zu entries, %zu bytes unpacked\n", path.c_str(), archive.directory.size(),
                archive.imageSize);
    archiveClose(&archive);
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(usageText, stderr);
        return 2;
    }
    std::string command = argv[1];
    // Arguments after the command: "bzo extract a.bzo 1/x" has argc 4 and count 2. Each command
    // tests count before using argv, so no absent argument is read.
    int count = argc - 2;
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(usageText, stdout);
        return 0;
    }
    if (command == "pack") return count == 2 ? pack(argv[2], argv[3]) : usageError("pack takes DIR and OUT");
    if (command == "list") return count == 1 ? list(argv[2]) : usageError("list takes ARCHIVE");
    if (command == "check") return count == 1 ? check(argv[2]) : usageError("check takes ARCHIVE");
    if (command == "extract") {
        if (count != 2 && count != 3) return usageError("extract takes ARCHIVE, NAME and an optional OUT");
        // A null OUT selects standard output.
        return extract(argv[2], argv[3], count == 3 ? argv[4] : nullptr);
    }
    return usageError("unknown command " + command);
}
