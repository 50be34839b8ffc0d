// The stage scene: one run through one stage at one difficulty. StageStart loads every resource
// once, StageSetup (re)builds the playing state, StageFrame runs the input step and the phase of
// the frame, StageExit and StageRelease free everything and choose the next scene.
#pragma once
#include <cstdint>

#include "shell/scene.h"
#include "sound/sound.h"

struct Surface;

// The playfield on the back buffer; the status frame covers the rest.
constexpr int32_t playfieldLeft = 64, playfieldTop = 32, playfieldWidth = 560, playfieldHeight = 440;

// StageStart to StageRelease.
extern Surface* playfieldSnapshot; // 560×440: the playfield when pause, game over or clear begins
extern SoundClip secondMusic;      // the boss music of stages 0, 2, 7 and 8; null elsewhere

// When pause, game over or the clear begins: blends veilColour over the playfield of the back
// buffer at veilLevel (16.16) and keeps the veiled playfield in playfieldSnapshot.
void playfieldSnapshotTake(uint16_t veilColour, int32_t veilLevel);
// Their frames: the snapshot back onto the playfield, under their menus and banners.
void playfieldSnapshotDraw(uint16_t* bits, int32_t pitch);

// The scene procedures (shell/scene.h protocol). StageStart and StageSetup return 1, ending the
// program, when a resource or a stage file is missing (one line on stderr names it).
int StageStart();
int StageSetup();
int StageFrame();
int StageExit();
int StageRelease();

// The seed of a live run: a 15-bit value of the C library generator. A tool that must repeat a
// run may point it at its own source.
extern uint32_t (*stageSeedSource)();
// The scenes a finished run goes on to: the ranking, and the ending after stage 8. Until those
// scenes exist the run goes back to the title.
extern SceneFunction stageRankingScene;
extern SceneFunction stageEndingScene;

// The next scene for a run that ends with `exitRequest` on stage `stage` (in playback always the
// title). Retry and continue give StageSetup.
SceneFunction stageNextScene(int32_t exitRequest, int32_t stage, int32_t playback);

// The stage's files ("2/action/stage/c<n>.gif", "h<n>.txt", "s<n>.map"; the tutorial is 't').
const char* stageTileSheetName(int32_t stage);
const char* stageAttributeName(int32_t stage);
const char* stageMapName(int32_t stage);
// The loose music files of a stage; the second is null for stages without one.
const char* stageMusicName(int32_t stage);
const char* stageSecondMusicName(int32_t stage);
