// The option scene: the music and effect volumes, heard at once and saved on leaving, beside a
// small dot toy on a randomly tiled background.
#pragma once
#include <cstdint>

struct Surface;

// The scene's one record, made by the loader and freed by the release.
struct OptionCursor {
    int32_t x;          // centre x of the cursor halves, 16.16
    int32_t row;        // 320 the music volume, 352 the effect volume
    int32_t phase;      // frames shown, drives the cursor's swing
    int32_t dotX, dotY; // top-left of the dot, screen pixels
};
constexpr int32_t optionMusicRow = 320, optionEffectRow = 352;
constexpr int32_t optionDotStartX = 14, optionDotStartY = 238;

extern OptionCursor* optionCursor;
extern Surface* optionBg;   // "2/optionbg.gif", decorated by the loader
extern Surface* optionTool; // "2/optiontool.gif"
// What the last release's write of the settings file returned (0 written).
extern int optionSaveResult;

// The scene (shell/scene.h protocol).
int optionStart();
int optionLoader();
int optionFrame();
int optionRelease();

// One frame's volume step and dot step (no drawing).
void optionVolumeStep();
void optionDotStep();
// The dot test on the drawn back buffer (bits, pitch): bursts on pure red, may raise a message
// on pure blue; then draws the dot.
void optionDotTest(uint16_t* bits, int32_t pitch);
