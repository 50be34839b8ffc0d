// The stage options of the headless runner.
#include "tools/headless/stage_runner.h"

#include "combat/enemies.h"
#include "frontend/opening.h"
#include "frontend/title.h"
#include "objects/items.h"
#include "objects/player.h"
#include "records/replay_file.h"
#include "records/score_file.h"
#include "resources/archive.h"
#include "shell/loader.h"
#include "shell/scene.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene.h"
#include "stage/stage_scene_replay.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

StageRunOptions runOptions;
SceneFunction realScene;   // the scene procedure the game installed
bool stageEntered = false; // the stage start has run
bool stageCleared = false;
bool recordingMade = false;
uint32_t framesRun = 0;
std::vector<uint8_t> loadedReplay;

// The state the report shows, taken after every frame (the release frees the stage's objects,
// but the player record and the stage globals keep their last values).
struct Snapshot {
    const char* scene = "opening";
    int32_t stage = 0, difficulty = 0, phase = 0, exitRequest = 0;
    int32_t score = 0, hp = 0, x = 0, y = 0, time = 0, kills = 0;
    int32_t hits = 0;          // times the player was hurt: each hurt restarts the invincibility
    int32_t items = 0;         // dropped and rare items picked up
    int32_t invincible = 0;    // the invincibility frames of the last snapshot
} last;

const char* sceneName(SceneFunction scene) {
    if (scene == StageStart || scene == StageSetup || scene == StageFrame || scene == StageExit ||
        scene == StageRelease)
        return "stage";
    if (scene == titleStart || scene == titleFrame || scene == titleRelease) return "title";
    if (scene == openingStart || scene == openingFrame || scene == openingRelease) return "opening";
    return "other";
}

void takeSnapshot() {
    last.scene = sceneName(realScene);
    last.stage = stageNo;
    last.difficulty = difficulty;
    last.phase = stagePhase;
    last.exitRequest = stageExitRequest;
    last.score = player.score;
    last.hp = player.hp;
    last.x = player.x >> 16;
    last.y = player.y >> 16;
    last.time = player.timeLeft;
    last.kills = enemyKills;
    last.items = itemsPicked;
    if (stageEntered && player.invincibleFrames > last.invincible) last.hits++;
    last.invincible = player.invincibleFrames;
}

uint32_t fixedSeed() {
    return (uint32_t)runOptions.seed;
}

int slotFromReplayFile(int32_t slot, uint8_t* buffer) {
    if (slot < 0 || slot >= replaySlotCount || loadedReplay.size() != (size_t)replayFileBytes) return 1;
    std::memcpy(buffer, loadedReplay.data() + (size_t)slot * replaySlotBytes, replaySlotBytes);
    return 0;
}

// The replay list's part: the slot to play, then the stage start, which sees where it came from.
int runnerReplayListStart() {
    replaySlot = runOptions.replaySlot;
    previousScene = SceneProc;
    SceneProc = StageStart;
    return 0;
}

bool stageRequested() {
    return runOptions.stage >= 0 || !runOptions.replayFile.empty();
}

// For a stage run the opening is left through its own release as soon as its loader has opened
// the game archive; the first time it then hands over to the title, the chosen stage starts
// instead.
SceneFunction redirect(SceneFunction next) {
    if (!stageRequested() || stageEntered) return next;
    if (next == openingFrame && !loaderRunning() && gameArchive.image != nullptr) return openingRelease;
    if (next != titleStart) return next;
    if (!runOptions.replayFile.empty()) {
        replayFileEnsure();
        scoreFileEnsure();
        return runnerReplayListStart;
    }
    if (runOptions.stage < 0) return next;
    // What the title's start would have made sure of before the stage could be chosen.
    replayFileEnsure();
    scoreFileEnsure();
    stageNo = runOptions.stage;
    difficulty = (Difficulty)runOptions.difficulty;
    return StageStart;
}

// 1 when the run has reached the moment --until asked for, seen before the frame runs.
bool stopBefore(SceneFunction next) {
    return runOptions.until == RunUntil::Title && stageEntered && next == titleStart;
}

bool stopAfter() {
    if (!stageEntered || sceneName(realScene)[0] != 's') return false;
    if (runOptions.until == RunUntil::Clear) return stagePhase == PhaseStageClear;
    if (runOptions.until == RunUntil::GameOver) return stagePhase == PhaseGameOver;
    return false;
}

// Stands in SceneProc between frames: runs the game's own procedure and watches it.
int runnerFrame() {
    SceneFunction next = redirect(realScene);
    if (stopBefore(next)) return 1;
    SceneProc = realScene = next;
    if (next == StageStart) {
        stageEntered = true;
        recordingMade = recordingMade || runOptions.replayFile.empty();
    }
    int result = SceneProc();
    realScene = SceneProc;
    SceneProc = runnerFrame;
    framesRun++;
    if (stageEntered && stagePhase == PhaseStageClear) stageCleared = true;
    takeSnapshot();
    return result != 0 || stopAfter() ? 1 : 0;
}

int readReplayFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "vantor-headless: cannot read the replay file %s\n", path.c_str());
        return 1;
    }
    loadedReplay.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (loadedReplay.size() != (size_t)replayFileBytes) {
        std::fprintf(stderr, "vantor-headless: %s is no replay file (%zu bytes, %d expected)\n", path.c_str(),
                     loadedReplay.size(), replayFileBytes);
        return 1;
    }
    const uint8_t* slot = loadedReplay.data() + (size_t)runOptions.replaySlot * replaySlotBytes;
    if (slot[0] == 0 && slot[1] == 0) {
        std::fprintf(stderr, "vantor-headless: slot %d of %s holds no replay\n", runOptions.replaySlot,
                     path.c_str());
        return 1;
    }
    return 0;
}

} // namespace

bool parseRunUntil(const std::string& text, RunUntil* out) {
    if (text == "clear") *out = RunUntil::Clear;
    else if (text == "gameover") *out = RunUntil::GameOver;
    else if (text == "title") *out = RunUntil::Title;
    else return false;
    return true;
}

bool parseReplayArgument(const std::string& text, std::string* file, int32_t* slot) {
    *file = text;
    *slot = 0;
    size_t colon = text.rfind(':');
    if (colon != std::string::npos && colon + 2 == text.size() && text[colon + 1] >= '0' && text[colon + 1] <= '9') {
        *slot = text[colon + 1] - '0';
        *file = text.substr(0, colon);
        if (*slot >= replaySlotCount) return false;
    }
    return !file->empty();
}

int stageRunnerInstall(const StageRunOptions& options) {
    runOptions = options;
    realScene = SceneProc;
    stageEntered = stageCleared = recordingMade = false;
    framesRun = 0;
    last = Snapshot{};
    if (!options.replayFile.empty()) {
        if (readReplayFile(options.replayFile) != 0) return 1;
        replaySlotSource = slotFromReplayFile;
        replayListScene = runnerReplayListStart;
    }
    if (options.seed >= 0) stageSeedSource = fixedSeed;
    SceneProc = runnerFrame;
    return 0;
}

std::string stageRunnerReport() {
    char line[320];
    std::snprintf(line, sizeof line,
                  "frames=%u scene=%s stage=%d difficulty=%d phase=%d exit=%d score=%d hp=%d x=%d y=%d time=%d "
                  "cleared=%s kills=%d hits=%d items=%d",
                  framesRun, last.scene, last.stage, last.difficulty, last.phase, last.exitRequest, last.score,
                  last.hp, last.x, last.y, last.time, stageCleared ? "yes" : "no", last.kills, last.hits,
                  last.items);
    return line;
}

int stageRunnerFinish(const StageRunOptions& options) {
    if (options.report) std::printf("%s\n", stageRunnerReport().c_str());
    if (options.saveReplayFile.empty()) return 0;
    if (!recordingMade) {
        std::fprintf(stderr, "vantor-headless: no stage was recorded, so %s was not written\n",
                     options.saveReplayFile.c_str());
        return 1;
    }
    std::vector<uint8_t> file(replayFileBytes, 0);
    replayRecordSetScore(last.score);
    std::memcpy(file.data(), replayRecord, replaySlotBytes);
    std::ofstream out(options.saveReplayFile, std::ios::binary | std::ios::trunc);
    out.write((const char*)file.data(), (std::streamsize)file.size());
    if (!out) {
        std::fprintf(stderr, "vantor-headless: cannot write %s\n", options.saveReplayFile.c_str());
        return 1;
    }
    return 0;
}
