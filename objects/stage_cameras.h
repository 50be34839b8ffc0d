// Stage cameras: how each stage's view follows the player, and the camera pan under the stage
// title. The callers clamp the camera to the map afterwards (stage/camera.h).
#pragma once
#include <cstdint>

using StageCameraProc = void (*)();

// Indexed by stageNo: places cameraX, cameraY for this frame.
extern const StageCameraProc stageCamera[10];
// Runs stageCamera[stageNo].
void stageCameraRun();

// The integer top-left of the sprite that stage 2's camera frames while flag bit 0 is set (its
// boss); the boss module keeps it current. 0, 0 until then.
extern int32_t cameraFocusX, cameraFocusY;

// StageSetup's last step: the camera relative to the player where the pan starts, then clamped.
void titlePanStart();
// One update of the stage title phase: moves the camera one pan step (the caller clamps).
void titlePanStep();

// Camera building blocks on the player's integer top-left (px, py).
void cameraFollow(int32_t px, int32_t py, int32_t a, int32_t b);
void cameraWindowX(int32_t px, int32_t a, int32_t b);
void cameraWindowY(int32_t py, int32_t c, int32_t d);
