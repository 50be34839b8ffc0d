// vantor-headless: the game on the headless backend, driven from the command line.
#include "platform/headless/headless.h"
#include "platform/program.h"
#include "shell/entry.h"
#include "tools/headless/key_script.h"
#include "tools/headless/stage_runner.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Turns the command line into two sets of options, one for the headless platform and one for the
// stage runner, then plays the game once and folds the outcome into an exit code. The first bad
// value ends the program through fail, before anything is configured. Output paths are made
// absolute during parsing because the working directory moves to the data folder before the game
// starts. Both sets must be installed before gameMain; the hash, shot failures, report and
// recording are collected after it returns.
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
    "  --stage S             start stage S (0-8, 9 the tutorial) as the title would, as soon as\n"
    "                        the opening has loaded the game archive (no opening show, no title)\n"
    "  --difficulty D        its difficulty: 0 Easy, 1 Normal, 2 Hard, 3 Impossible (default 0)\n"
    "  --seed N              the seed a live stage start draws (0-32767; default: the C library's)\n"
    "  --replay FILE[:SLOT]  play back slot SLOT (0-4, default 0) of the replay file FILE\n"
    "  --save-replay FILE    when the run ends, write its recording as slot 0 of a replay file\n"
    "  --until clear|gameover|title\n"
    "                        stop at the frame the stage clear or the game-over menu begins, or\n"
    "                        before the title starts again (or at --frames, whichever is first)\n"
    "  --report              print one final line of key=value pairs: frames scene stage\n"
    "                        difficulty phase exit score hp x y time cleared kills hits items\n"
    "  --help                this text\n"
    "Bad values print one line on stderr and exit with 2. Otherwise the exit code is the game's\n"
    "(1 when a shot or the replay could not be written).\n";

// Returns 2, the exit code for bad values, so that a caller can print and leave in one return
// statement.
static int fail(const std::string& message) {
    std::fprintf(stderr, "vantor-headless: %s (see --help)\n", message.c_str());
    return 2;
}

static bool parseCount(const char* text, uint32_t* value) {
    char* end = nullptr;
    unsigned long long parsed = std::strtoull(text, &end, 10);
    // No digits leave end at text, and trailing characters as in "12x" leave it short of the
    // terminator. A leading minus is refused by hand because strtoull accepts it and wraps the
    // result to unsigned. Overflow yields the largest 64-bit value, which the upper bound rejects.
    if (end == text || *end != '\0' || text[0] == '-' || parsed > 0xFFFFFFFFull) return false;
    *value = (uint32_t)parsed;
    return true;
}

// A whole number from lo to hi.
static bool parseRange(const char* text, int64_t lo, int64_t hi, int64_t* value) {
    char* end = nullptr;
    long long parsed = std::strtoll(text, &end, 10);
    // An overflowing number is clamped to the end of the long long range, so the callers' small
    // bounds refuse it without a look at errno.
    if (end == text || *end != '\0' || parsed < lo || parsed > hi) return false;
    *value = parsed;
    return true;
}

// Pins a path to the directory the user started in, before main changes it. If that fails, the
// path is kept as given.
static std::string absolute(const std::string& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.string();
}

int main(int argc, char** argv) {
    HeadlessConfig config;
    StageRunOptions stage;
    bool difficultyGiven = false;
    bool printHash = false;
    std::string dataFolder = platformProgramFolder();
    for (int i = 1; i < argc; i++) {
        std::string option = argv[i];
        // Flags without a value are tested before this is used; every branch after the !hasValue
        // test can therefore read argv[++i].
        bool hasValue = i + 1 < argc;
        if (option == "--help" || option == "-h") {
            std::fputs(usage, stdout);
            return 0;
        } else if (option == "--hash") {
            printHash = true;
        } else if (option == "--report") {
            stage.report = true;
        } else if (!hasValue) {
            // A misspelt flag at the end of the line also lands here, hence the double wording.
            return fail("unknown option or missing value: " + option);
        } else if (option == "--frames") {
            if (!parseCount(argv[++i], &config.frameLimit) || config.frameLimit == 0)
                return fail(std::string("--frames needs a positive count, got ") + argv[i]);
        } else if (option == "--keys") {
            std::ifstream file(argv[++i], std::ios::binary);
            if (!file) return fail(std::string("cannot read key script ") + argv[i]);
            std::stringstream text;
            text << file.rdbuf();
            std::string error;
            if (keyScriptParse(text.str(), &config.events, &error) != 0)
                return fail(std::string(argv[i]) + ": " + error);
        } else if (option == "--shot") {
            std::string value = argv[++i];
            // The first colon splits, so the file name may hold more: "120:C:/a.png" gives frame
            // 120 and "C:/a.png".
            size_t colon = value.find(':');
            uint32_t frame = 0;
            if (colon == std::string::npos || colon + 1 == value.size() ||
                !parseCount(value.substr(0, colon).c_str(), &frame))
                return fail("--shot needs FRAME:FILE.png, got " + value);
            config.shots.push_back(HeadlessShot{frame, absolute(value.substr(colon + 1))});
        } else if (option == "--fullscreen") {
            std::string value = argv[++i];
            if (value != "yes" && value != "no") return fail("--fullscreen needs yes or no, got " + value);
            config.fullScreenAnswer = value == "yes" ? PLATFORM_ANSWER_YES : PLATFORM_ANSWER_NO;
        } else if (option == "--data") {
            dataFolder = argv[++i];
        } else if (option == "--stage" || option == "--difficulty" || option == "--seed") {
            int64_t value = 0;
            // The three options share one parse and differ in their upper limit: "--stage 9"
            // passes, "--difficulty 4" does not.
            int64_t hi = option == "--stage" ? 9 : option == "--difficulty" ? 3 : 32767;
            if (!parseRange(argv[++i], 0, hi, &value))
                return fail(option + " needs a number from 0 to " + std::to_string(hi) + ", got " + argv[i]);
            if (option == "--stage") stage.stage = (int32_t)value;
            // The flag tells an explicit "--difficulty 0" from the default 0, which the checks
            // after the loop need.
            if (option == "--difficulty") stage.difficulty = (int32_t)value, difficultyGiven = true;
            if (option == "--seed") stage.seed = value;
        } else if (option == "--replay") {
            std::string value = argv[++i];
            // A single digit after the last colon is taken as the slot: "run.dat:3" gives run.dat
            // and slot 3. The path is made absolute only once the slot is cut off.
            if (!parseReplayArgument(value, &stage.replayFile, &stage.replaySlot))
                return fail("--replay needs FILE or FILE:SLOT with SLOT 0 to 4, got " + value);
            stage.replayFile = absolute(stage.replayFile);
        } else if (option == "--save-replay") {
            stage.saveReplayFile = absolute(argv[++i]);
        } else if (option == "--until") {
            std::string value = argv[++i];
            if (!parseRunUntil(value, &stage.until)) return fail("--until needs clear, gameover or title, got " + value);
        } else {
            return fail("unknown option " + option);
        }
    }
    // Checked after the loop so that the order of the options doesn't matter. A stage of -1 means
    // none was given, so "--stage 0" counts as a choice.
    if (!stage.replayFile.empty() && (stage.stage >= 0 || difficultyGiven))
        return fail("--replay takes the stage and difficulty from the record; drop --stage and --difficulty");
    if (difficultyGiven && stage.stage < 0) return fail("--difficulty needs --stage");
    std::error_code error;
    // A relative data folder is still resolved against the starting directory here.
    std::filesystem::current_path(dataFolder, error);
    if (error) return fail("cannot enter the data folder " + dataFolder + ": " + error.message());
    headlessConfigure(config);
    // Wraps the scene procedure installed at this moment, so it has to come before gameMain. It
    // prints its own error line, so fail isn't used.
    if (stageRunnerInstall(stage) != 0) return 2;
    int code = gameMain();
    const HeadlessResults& results = headlessResults();
    // Printed before stageRunnerFinish, which keeps the report the last line.
    if (printHash) std::printf("%016" PRIx64 "\n", headlessLastFrameHash());
    // A failed shot replaces only a zero code; the game's own failure code is kept.
    if (results.shotFailures != 0 && code == 0) code = 1;
    // The call stands first in the condition so that the report and recording are still written
    // when code is already nonzero.
    if (stageRunnerFinish(stage) != 0 && code == 0) code = 1;
    return code;
}
