// The stage globals.
#include "stage/stage_globals.h"

// Start-up: stage 0 at Easy until the title chooses.
int32_t stageNo;
Difficulty difficulty;

int32_t cameraX, cameraY;

int32_t stagePhase;
uint32_t stageEventFlags;

int32_t stageExitRequest;
int32_t replayFrame;
int32_t recordingOverflow;
int32_t musicChannel;
int32_t stageMusicVolume;
