// Running the archive tool: packing a staged folder and checking the archive it made.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Runs a program with arguments and waits for it. Returns its exit code, or -1 when it could
// not be started or did not exit normally.
int runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments);

// `bzo pack stage archive.new`, `bzo check archive.new`, then renames it over `archive`, so a
// failed build never leaves a half-made archive under the real name. Returns 0 or 1.
int packArchive(const std::filesystem::path& bzo, const std::filesystem::path& stage,
                const std::filesystem::path& archive);
