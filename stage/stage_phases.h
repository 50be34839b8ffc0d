// The six phases of the stage frame, called through one table by stagePhase.
#pragma once
#include <cstdint>

// A phase's frame: 0 to go on, non-zero to end the program.
using StagePhaseProc = int (*)();

// Indexed by stagePhase (stage/stage_globals.h). The stage title and the action phase are built
// in; the pause, talk, game-over and stage clear sub-scenes install their frame procedures in
// entries 2 to 5, which stay null until those sub-scenes exist (no phase leads into them yet).
extern StagePhaseProc stagePhaseTable[6];

// Phase 0: the camera pan under the stage title; phase 1: the game proper.
int phaseStageTitle();
int phaseAction();

// One update step of the stage title phase (run 20 times a frame while Ctrl is held).
void stageTitlePhaseUpdate();
// One update of the action phase: spawning, objects, contacts, phase checks, camera.
void actionPhaseUpdate();
// The phases' drawing into the locked back buffer.
void stageTitlePhaseDraw(uint16_t* bits, int32_t pitch);
void actionPhaseDraw(uint16_t* bits, int32_t pitch);
