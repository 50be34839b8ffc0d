// vantor-headless: the game on the headless backend, driven from the command line.
#include "platform/headless/headless.h"
#include "platform/program.h"
#include "shell/entry.h"
#include "tools/headless/key_script.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

static const char* usage =
    "usage: vantor-headless [options]\n"
    "Runs the game without a window, sound card or joystick, on a virtual clock.\n"
    "  --frames N            run N frames, then close the window\n"
    "  --keys FILE           key script: lines \"FRAME KEY down|up\" (frames count from 0;\n"
    "                        keys: up down left right shift z x ctrl; '#' starts a comment)\n"
    "  --shot FRAME:FILE.png save the picture presented after FRAME (repeatable)\n"
    "  --hash                print the 64-bit hash of the last presented frame (16 hex digits)\n"
    "  --fullscreen yes|no   the answer to the start-up question (default no)\n"
    "  --data DIR            the folder that holds data/ (default: beside this program)\n"
    "  --help                this text\n"
    "The exit code is the game's.\n";

// Returns the exit code 2 for main to pass on, used for errors found before the game starts.
static int fail(const std::string& message) {
    std::fprintf(stderr, "vantor-headless: %s (see --help)\n", message.c_str());
    return 2;
}

// Accepts a decimal number from 0 to 0xFFFFFFFF and leaves value alone on failure.
static bool parseCount(const char* text, uint32_t* value) {
    char* end = nullptr;
    unsigned long long parsed = std::strtoull(text, &end, 10);
    // end == text means no digits were found, and a character left at end means trailing text, as
    // in "12x". The minus sign needs its own test because strtoull accepts "-1" and wraps it. A
    // number too large for strtoull comes back as its maximum, which the range test refuses.
    if (end == text || *end != '\0' || text[0] == '-' || parsed > 0xFFFFFFFFull) return false;
    *value = (uint32_t)parsed;
    return true;
}

// Falls back to the path as given when it cannot be resolved.
static std::string absolute(const std::string& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.string();
}

int main(int argc, char** argv) {
    HeadlessConfig config;
    bool printHash = false;
    std::string dataFolder = platformProgramFolder();
    for (int i = 1; i < argc; i++) {
        std::string option = argv[i];
        bool hasValue = i + 1 < argc;
        if (option == "--help" || option == "-h") {
            std::fputs(usage, stdout);
            return 0;
        } else if (option == "--hash") {
            printHash = true;
        } else if (!hasValue) {
            return fail("unknown option or missing value: " + option);
        } else if (option == "--frames") {
            // parseCount lets 0 through, which is a valid frame for --shot but not a valid count
            // here.
            if (!parseCount(argv[++i], &config.frameLimit) || config.frameLimit == 0)
                return fail(std::string("--frames needs a positive count, got ") + argv[i]);
        } else if (option == "--keys") {
            std::ifstream file(argv[++i], std::ios::binary);
            if (!file) return fail(std::string("cannot read key script ") + argv[i]);
            std::stringstream text;
            text << file.rdbuf();
            std::string error;
            // A repeated --keys adds to the same event list, and the parser sorts the combined
            // list by frame.
            if (keyScriptParse(text.str(), &config.events, &error) != 0)
                return fail(std::string(argv[i]) + ": " + error);
        } else if (option == "--shot") {
            std::string value = argv[++i];
            // Only the first colon separates, so "12:C:/a.png" means frame 12 and the path
            // "C:/a.png".
            size_t colon = value.find(':');
            uint32_t frame = 0;
            if (colon == std::string::npos || colon + 1 == value.size() ||
                !parseCount(value.substr(0, colon).c_str(), &frame))
                return fail("--shot needs FRAME:FILE.png, got " + value);
            // The path is made absolute now, while the starting folder is still current; after the
            // change to the data folder a relative one would point elsewhere.
            config.shots.push_back(HeadlessShot{frame, absolute(value.substr(colon + 1))});
        } else if (option == "--fullscreen") {
            std::string value = argv[++i];
            if (value != "yes" && value != "no") return fail("--fullscreen needs yes or no, got " + value);
            config.fullScreenAnswer = value == "yes" ? PLATFORM_ANSWER_YES : PLATFORM_ANSWER_NO;
        } else if (option == "--data") {
            dataFolder = argv[++i];
        } else {
            return fail("unknown option " + option);
        }
    }
    std::error_code error;
    // This waits until all options are read, so that relative --keys files and the --data folder
    // itself are found from the folder the program was started in.
    std::filesystem::current_path(dataFolder, error);
    if (error) return fail("cannot enter the data folder " + dataFolder + ": " + error.message());
    // The configuration has to be handed over before gameMain runs; the results and the hash are
    // read after it returns.
    headlessConfigure(config);
    int code = gameMain();
    const HeadlessResults& results = headlessResults();
    if (printHash) std::printf("%016" PRIx64 "\n", headlessLastFrameHash());
    // A failed shot turns a successful run into exit code 1, but a nonzero code from the game is
    // kept.
    if (results.shotFailures != 0 && code == 0) code = 1;
    return code;
}
