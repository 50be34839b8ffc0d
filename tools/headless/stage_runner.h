// The headless runner's stage options: starting a stage (or a replay) right after the opening
// has opened the game archive, stopping at a chosen moment, the final report line and saving the
// run's recording. Everything runs through the game's own scene procedures: the runner only
// watches SceneProc between frames and replaces the title's start, once, by the stage's.
#pragma once
#include <cstdint>
#include <string>

enum class RunUntil { FrameLimit, Clear, GameOver, Title };

struct StageRunOptions {
    int32_t stage = -1; // 0 … 9, −1: the game starts as usual (opening, title)
    int32_t difficulty = 0;
    int64_t seed = -1;      // 0 … 32767, −1: the C library's draw
    std::string replayFile; // empty: no playback
    int32_t replaySlot = 0;
    std::string saveReplayFile; // empty: nothing saved
    RunUntil until = RunUntil::FrameLimit;
    bool report = false;
};

// Parses "--until" values: clear, gameover, title. Returns false for anything else.
bool parseRunUntil(const std::string& text, RunUntil* out);
// Parses "FILE[:SLOT]" (SLOT 0 … 4, default 0). Returns false for a bad slot or an empty file.
bool parseReplayArgument(const std::string& text, std::string* file, int32_t* slot);

// Installs the options before gameMain runs. Returns 0, or 1 with one line on stderr when the
// replay file cannot be read or holds no run in the slot.
int stageRunnerInstall(const StageRunOptions& options);
// After gameMain: the report line (when asked for) on stdout and the saved recording. Returns 0,
// or 1 when the recording could not be written (one line on stderr).
int stageRunnerFinish(const StageRunOptions& options);

// The report line of the state the run ended in: frames, scene, stage, difficulty, phase, exit,
// score, hp, x, y, time, cleared, kills, hits (the times the player was hurt).
std::string stageRunnerReport();
