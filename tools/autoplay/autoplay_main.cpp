// vantor-autoplay: plays a stage on the headless backend with the autoplay policy, through the
// same stage start as vantor-headless --stage, and keeps the run's own recording as a slot of a
// replay file. The policy's pad word reaches the game as joystick 1, so the game reads and
// records it like any player's input. The slot is then played back by vantor-headless, and the
// tool prints the playback's frames, score and picture hash for the tests to expect.
#include "objects/player.h"
#include "platform/headless/headless.h"
#include "platform/program.h"
#include "records/replay_file.h"
#include "shell/entry.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene_replay.h"
#include "tools/autoplay/autoplay_policy.h"
#include "tools/headless/stage_runner.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* usage =
    "usage: vantor-autoplay --stage S --difficulty D --out FILE [options]\n"
    "Plays stage S (0-8, 9 the tutorial) at difficulty D (0-3) headless with the autoplay policy\n"
    "until the stage clear begins, writes the run's recording as one slot of the replay file FILE\n"
    "(the other slots are kept when FILE is a replay file already), plays the slot back with\n"
    "vantor-headless and prints one line: slot stage difficulty frames score hash cleared.\n"
    "  --slot K        the slot to write (0-4, default 0)\n"
    "  --seed N        the seed of the stage start (0-32767, default 1)\n"
    "  --frames N      give up after N frames (default 20000)\n"
    "  --data DIR      the folder that holds data/ (default: beside this program)\n"
    "  --keys-out FILE also write the run's input as a key script for vantor-headless --keys\n"
    "                  (with the same --stage, --difficulty and --seed) and check that it repeats\n"
    "                  the run\n"
    "  --touch-halos   walk into the enemies whose bodies hurt (the hero is hurt once and the hit's\n"
    "                  burst knocks them out) instead of around them\n"
    "  --help          this text\n"
    "Exit code 0 when the stage was cleared and the playback matched the run, 1 when the policy\n"
    "did not clear the stage or the playback differed, 2 for bad options.\n";

SceneFunction runnerScene; // the headless runner's frame procedure
uint32_t framesDone;       // frames run so far: the number of the next frame
uint32_t wordBefore;       // the word chosen for the frame before
std::string keyScript;     // the same input as key changes, "FRAME KEY down|up" lines

// Appends the key changes from wordBefore to word, delivered before frame `frame`.
void noteKeys(uint32_t frame, uint32_t word) {
    static const char* names[8] = {"up", "down", "left", "right", "shift", "z", "x", "ctrl"};
    for (int bit = 0; bit < 8; bit++) {
        uint32_t mask = 1u << bit;
        if ((word ^ wordBefore) & mask)
            keyScript += std::to_string(frame) + " " + names[bit] + ((word & mask) ? " down\n" : " up\n");
    }
    wordBefore = word;
}

// Why a run stopped short of the stage clear, when the tool stopped it.
std::string stoppedBecause;
int32_t farthestX = -1;                // the farthest right the hero has been in the action phase
uint32_t farthestFrame;                // the frame it got there
constexpr uint32_t stuckFrames = 1800; // no progress for this long ends the run

// Whether the run is lost: the hero knocked out, or no farther right for stuckFrames frames.
bool runLost() {
    if (stagePhase == PhaseGameOver) {
        stoppedBecause = "the hero was knocked out";
        return true;
    }
    if (stagePhase != PhaseAction) return false;
    if (autoplayProgress() > farthestX) farthestX = autoplayProgress(), farthestFrame = framesDone;
    if (framesDone - farthestFrame < stuckFrames) return false;
    stoppedBecause = "the policy got no farther along the course than " + std::to_string(farthestX) +
                     " for " + std::to_string(stuckFrames) + " frames";
    return true;
}

// Stands in SceneProc: runs the runner's frame, then chooses the pad word of the next frame
// once the stage records (before that no word is recorded and the policy stays out).
int autoplayFrame() {
    int result = runnerScene();
    runnerScene = SceneProc;
    SceneProc = autoplayFrame;
    framesDone++;
    if (replayFrame > 0 && runLost()) return 1;
    uint32_t word = replayFrame > 0 ? autoplayChoose() : 0;
    noteKeys(framesDone, word);
    PlatformJoystickState pad{32768, 32768, (word >> 4) & 15};
    if (word & PAD_LEFT) pad.x = 0;
    if (word & PAD_RIGHT) pad.x = 65535;
    if (word & PAD_UP) pad.y = 0;
    if (word & PAD_DOWN) pad.y = 65535;
    headlessSetJoystick(true, pad);
    return result;
}

std::map<std::string, std::string> reportFields(const std::string& line) {
    std::map<std::string, std::string> fields;
    std::istringstream in(line);
    for (std::string field; in >> field;) {
        size_t eq = field.find('=');
        if (eq != std::string::npos) fields[field.substr(0, eq)] = field.substr(eq + 1);
    }
    return fields;
}

bool parseNumber(const char* text, long lo, long hi, long* value) {
    char* end = nullptr;
    long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < lo || parsed > hi) return false;
    *value = parsed;
    return true;
}

int bad(const std::string& message) {
    std::fprintf(stderr, "vantor-autoplay: %s (see --help)\n", message.c_str());
    return 2;
}

// The replay file with the current record as `slot`: the other slots of an existing replay file
// stay. Written beside and renamed, so a failed write leaves the old file.
int writeSlot(const std::string& path, int32_t slot) {
    std::vector<uint8_t> file(replayFileBytes, 0);
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old.size() == file.size()) file = old;
    }
    std::memcpy(file.data() + (size_t)slot * replaySlotBytes, replayRecord, replaySlotBytes);
    const std::string temporary = path + ".new";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write((const char*)file.data(), (std::streamsize)file.size());
    out.close();
    std::error_code error;
    if (out.fail()) {
        std::fprintf(stderr, "vantor-autoplay: cannot write %s\n", temporary.c_str());
        return 1;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::fprintf(stderr, "vantor-autoplay: cannot replace %s: %s\n", path.c_str(),
                     error.message().c_str());
        return 1;
    }
    return 0;
}

// Runs vantor-headless beside this program with `arguments` and --until clear --hash --report;
// false unless it ran and printed the hash and the report.
bool headlessRun(const std::string& data, const std::string& arguments, std::string* hash,
                 std::string* report) {
    const std::string command = platformProgramFolder() + "/vantor-headless --data '" + data + "' " +
                                arguments + " --until clear --hash --report";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    char line[512];
    std::vector<std::string> lines;
    while (std::fgets(line, sizeof line, pipe) != nullptr)
        lines.push_back(line);
    int status = pclose(pipe);
    if (status != 0 || lines.size() < 2) return false;
    *hash = lines[lines.size() - 2].substr(0, 16);
    *report = lines.back();
    if (!report->empty() && report->back() == '\n') report->pop_back();
    return true;
}

// The run's input as a key script for vantor-headless --stage … --seed … --keys.
int writeKeys(const std::string& path, const StageRunOptions& stage) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "# The input of vantor-autoplay's run of stage " << stage.stage << " at difficulty "
        << stage.difficulty << " with seed " << stage.seed << ",\n# for vantor-headless --stage "
        << stage.stage << " --difficulty " << stage.difficulty << " --seed " << stage.seed
        << " --keys. Written by scripts/make-replays;\n# run it again after changing the stage instead of "
           "editing this file.\n"
        << keyScript;
    out.close();
    if (out.fail()) {
        std::fprintf(stderr, "vantor-autoplay: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}

// Whether a second run's hash and report end as the recorded run did.
bool sameRun(const std::string& hashA, const std::string& reportA, const std::string& hashB,
             const std::string& reportB) {
    auto a = reportFields(reportA), b = reportFields(reportB);
    return hashA == hashB && a["cleared"] == "yes" && b["cleared"] == "yes" && a["score"] == b["score"] &&
           a["x"] == b["x"] && a["y"] == b["y"] && a["hp"] == b["hp"];
}

struct AutoplayOptions {
    StageRunOptions stage;
    long slot = 0, frames = 20000;
    bool touchHalos = false;
    std::string out, keysOut, data;
};

// Reads the command line into `o`. Returns -1 to go on, else the exit code (0 after --help).
int parseOptions(int argc, char** argv, AutoplayOptions* o) {
    o->stage.seed = 1;
    o->stage.until = RunUntil::Clear;
    o->data = platformProgramFolder();
    bool difficultyGiven = false;
    for (int i = 1; i < argc; i++) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (option == "--touch-halos") {
            o->touchHalos = true;
            continue;
        }
        if (i + 1 >= argc) return bad("unknown option or missing value: " + option);
        const char* value = argv[++i];
        long number = 0;
        if (option == "--out")
            o->out = value;
        else if (option == "--keys-out")
            o->keysOut = value;
        else if (option == "--data")
            o->data = value;
        else if (option == "--stage" && parseNumber(value, 0, 9, &number))
            o->stage.stage = (int32_t)number;
        else if (option == "--difficulty" && parseNumber(value, 0, 3, &number))
            o->stage.difficulty = (int32_t)number, difficultyGiven = true;
        else if (option == "--seed" && parseNumber(value, 0, 32767, &number))
            o->stage.seed = number;
        else if (option == "--slot" && parseNumber(value, 0, replaySlotCount - 1, &o->slot))
            continue;
        else if (option == "--frames" && parseNumber(value, 1, replayInputWords, &o->frames))
            continue;
        else
            return bad("bad option or value: " + option + " " + value);
    }
    if (o->stage.stage < 0 || !difficultyGiven || o->out.empty())
        return bad("--stage, --difficulty and --out are needed");
    std::error_code error;
    o->out = std::filesystem::absolute(o->out, error).string();
    if (!o->keysOut.empty()) o->keysOut = std::filesystem::absolute(o->keysOut, error).string();
    o->data = std::filesystem::absolute(o->data, error).string();
    std::filesystem::current_path(o->data, error);
    if (error) return bad("cannot enter the data folder " + o->data + ": " + error.message());
    return -1;
}

// The game in process with the policy at the pad; the hash of its last picture and its report.
void playLive(const AutoplayOptions& o, std::string* hash, std::string* report) {
    HeadlessConfig config;
    config.frameLimit = (uint32_t)o.frames;
    config.joystickPresent = true;
    headlessConfigure(config);
    autoplayReset(o.touchHalos);
    runnerScene = SceneProc;
    SceneProc = autoplayFrame;
    gameMain();
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, headlessLastFrameHash());
    *hash = text;
    *report = stageRunnerReport();
}

// Plays the written slot back, and the key script when one is asked for; 0 when both end as the
// live run did, else 1 with the difference on stderr.
int checkRepeats(const AutoplayOptions& o, const std::string& liveHash, const std::string& liveReport,
                 std::string* playedHash, std::string* playedReport) {
    const std::string playback =
        "--replay '" + o.out + ":" + std::to_string(o.slot) + "' --frames " + std::to_string(o.frames + 1);
    if (!headlessRun(o.data, playback, playedHash, playedReport)) {
        std::fprintf(stderr, "vantor-autoplay: vantor-headless could not play back %s:%ld\n", o.out.c_str(),
                     o.slot);
        return 1;
    }
    if (!sameRun(liveHash, liveReport, *playedHash, *playedReport)) {
        std::fprintf(stderr,
                     "vantor-autoplay: the playback of %s:%ld differs from the run\n  run:      %s %s\n  "
                     "playback: %s %s\n",
                     o.out.c_str(), o.slot, liveHash.c_str(), liveReport.c_str(), playedHash->c_str(),
                     playedReport->c_str());
        return 1;
    }
    if (o.keysOut.empty()) return 0;
    if (writeKeys(o.keysOut, o.stage) != 0) return 1;
    std::string keyedHash, keyedReport;
    const std::string keyed = "--stage " + std::to_string(o.stage.stage) + " --difficulty " +
                              std::to_string(o.stage.difficulty) + " --seed " + std::to_string(o.stage.seed) +
                              " --keys '" + o.keysOut + "' --frames " + std::to_string(o.frames);
    if (headlessRun(o.data, keyed, &keyedHash, &keyedReport) &&
        sameRun(liveHash, liveReport, keyedHash, keyedReport))
        return 0;
    std::fprintf(
        stderr, "vantor-autoplay: the key script %s does not repeat the run\n  run:  %s %s\n  keys: %s %s\n",
        o.keysOut.c_str(), liveHash.c_str(), liveReport.c_str(), keyedHash.c_str(), keyedReport.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    AutoplayOptions o;
    int parsed = parseOptions(argc, argv, &o);
    if (parsed >= 0) return parsed;
    if (stageRunnerInstall(o.stage) != 0) return 2;
    std::string liveHash, liveReport;
    playLive(o, &liveHash, &liveReport);
    auto live = reportFields(liveReport);
    if (live["cleared"] != "yes") {
        const bool gaveUp = std::atol(live["frames"].c_str()) >= o.frames;
        const std::string why = !stoppedBecause.empty() ? stoppedBecause
                                : gaveUp ? "the policy gave up after " + std::to_string(o.frames) + " frames"
                                         : "the game ended before the stage clear began";
        std::fprintf(
            stderr, "vantor-autoplay: stage %d at difficulty %d was not cleared: %s; the run ended with %s\n",
            o.stage.stage, o.stage.difficulty, why.c_str(), liveReport.c_str());
        return 1;
    }
    replayRecordSetScore(std::atoi(live["score"].c_str()));
    if (writeSlot(o.out, (int32_t)o.slot) != 0) return 1;
    std::string playedHash, playedReport;
    if (checkRepeats(o, liveHash, liveReport, &playedHash, &playedReport) != 0) return 1;
    auto played = reportFields(playedReport);
    std::printf("slot=%ld stage=%d difficulty=%d frames=%s score=%s hash=%s cleared=yes hp=%s hits=%s "
                "items=%s kills=%s\n",
                o.slot, o.stage.stage, o.stage.difficulty, played["frames"].c_str(), played["score"].c_str(),
                playedHash.c_str(), played["hp"].c_str(), played["hits"].c_str(), played["items"].c_str(),
                played["kills"].c_str());
    return 0;
}
