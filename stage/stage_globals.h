// The stage globals that the title, the records and every stage object read: which stage runs and
// at which difficulty. Owned by the stage module; the front end sets them before a stage starts.
#pragma once
#include <cstdint>

// Difficulty of a run; also the column of a stage's four score tables.
enum Difficulty : int32_t {
    DifficultyEasy = 0,
    DifficultyNormal = 1,
    DifficultyHard = 2,
    DifficultyImpossible = 3,
};

// Set by the title's release for a stage start, by the replay playback from the slot record, and
// stepped through every table by the title's extra-stage check (which leaves both at 0). Never
// reset otherwise: the ranking and the ending read what the stage left.
extern int32_t stageNo;       // 0 … 8 (0 the extra stage), 9 the tutorial stage
extern Difficulty difficulty; // Easy … Impossible

// The view's top-left corner in map pixels; 0 at stage set-up, placed each frame by the stage's
// camera procedure and then clamped to the map (stage/camera.h).
extern int32_t cameraX, cameraY;

// The phase that StageFrame runs this frame (its table index).
enum StagePhaseIndex : int32_t {
    PhaseStageTitle = 0,
    PhaseAction = 1,
    PhasePause = 2,
    PhaseTalk = 3,
    PhaseGameOver = 4,
    PhaseStageClear = 5,
};
extern int32_t stagePhase;
// Event and scroll bits of the running stage: cleared at set-up, set and cleared by the talk
// scripts, read by the stage cameras, the dressing and the stage hazards.
extern uint32_t stageEventFlags;

// Why the running stage ends; ExitNone while it plays (and when the stage clear ends it).
enum StageExitReason : int32_t {
    ExitNone = 0,
    ExitRetry = 1,
    ExitToTitle = 2,
    ExitToRanking = 3,
    ExitContinue = 4,
};
extern int32_t stageExitRequest;
// 1 while a recorded replay plays back, 0 in live play; replayFrame is the next input word of the
// replay record; recordingOverflow is set once a live run outgrows the record.
extern int32_t replayPlayback; // defined beside the replay file (records/replay_file.h)
extern int32_t replayFrame;
extern int32_t recordingOverflow;
// Which music plays (1 the stage music, 2 the second music) and the working copy of the music
// volume (percent) that a talk fades down.
extern int32_t musicChannel;
extern int32_t stageMusicVolume;
