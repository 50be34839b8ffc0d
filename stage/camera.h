// The camera clamp: keeps the 640×480 view (cameraX, cameraY in stage/stage_globals.h) inside the
// map after every camera move.
#pragma once

// Run after every camera move. On a map narrower (or lower) than the view a camera of 0 or more
// is set to the negative bound while a negative camera is set to 0: only one test applies a call.
void cameraClamp();
