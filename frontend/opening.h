// The opening: the first scene of the game. Its loader opens the game archive "data/2.bzo"
// behind the loading screen; then four logo strips sparkle in and out over a background, and
// the scene hands over to the title (Z or Ctrl skips to a fade to white).
#pragma once
#include <cstdint>

struct Surface;

// Loaded by the opening's loader from the system archive, released by openingRelease.
extern Surface* openingBg;   // "1/openingbg.foi", 640×480, copied opaquely
extern Surface* openingTool; // "1/openingtool.ehf", four 256×64 logo strips stacked at y = 0, 64, 128, 192

// Reset by the opening's loader.
extern uint16_t openingCounter;    // frames of the logo sequence; at 640 it fades to black
extern int16_t openingStrength[4]; // dissolve density of each strip, 0 … 256

// The scene (shell/scene.h protocol); openingStart is the first value of SceneProc.
int openingStart();
int openingFrame();
int openingRelease();
