// Bringing the game up and down: display, sound, the system archive and the shared pictures.
#pragma once

struct Surface;

// Lives for the whole run: the 8×16 system font, 16 cells a row from the space on, with the
// frame-rate label at (0, 96).
extern Surface* systemFont;

// Returns 0 on success, 1 at the first failing step.
int gameInit(int windowed);
// Releases everything gameInit made, skipping what it never got to.
void gameShutdown();
