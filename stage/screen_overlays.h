// Screen overlays: full-screen and rectangle effects applied to the back buffer after everything
// else is drawn (veils, flashes, tints, mosaics, scan lines, shakes, zooms, flips).
#pragma once
#include <cstdint>

#include "shell/object_list.h"

struct Surface;

// One overlay. For kinds 0, 1, 2 and 7, (c, d) is the opposite corner (x2, y2); for kinds 3 to 6,
// 11 and 12 it is a width and a height.
struct ScreenOverlay {
    int32_t x, y, c, d;
    int32_t kind;
    int32_t framesLeft; // −1: forever
    uint32_t amount;    // density, alpha, block size or shake reach, by kind
    uint16_t colour;    // RGB 5-6-5
};

enum ScreenOverlayKind : int32_t {
    OverlayNoise = 0,           // C-library noise in colour at density amount (0 … 255)
    OverlayFill = 1,            // colour
    OverlayBlend = 2,           // colour at alpha amount (0 … 0x10000)
    OverlayGrey = 3,            // the rectangle turned grey in place
    OverlayGreyRed = 4,         // grey with a red cast
    OverlayGreyGreen = 5,       // grey with a green cast
    OverlayGreyBlue = 6,        // grey with a blue cast
    OverlayMosaic = 7,          // blocks of amount pixels
    OverlayVerticalLines = 8,   // up to 127 full-height lines at GameRandom columns
    OverlayHorizontalLines = 9, // up to 127 full-width lines at GameRandom rows
    OverlayShake = 10,          // the screen displaced by up to ±amount pixels (GameRandom)
    OverlayShrink = 11,         // the screen squeezed into the rectangle
    OverlayZoom = 12,           // the rectangle stretched over the screen
    OverlayFlip = 13,           // upside down
    OverlayMirror = 14,         // left to right
    OverlayPicture = 15,        // a full-screen picture that no stage supplies: draws nothing
};

// Live overlays, newest first; emptied by StageSetup (screenOverlaysClear) and StageRelease.
extern ObjectList overlayList;
// The 640×480 scratch picture of kinds 10 to 14: made by StageStart, freed by StageRelease.
extern Surface* overlayScratch;

// Adds an overlay that lasts `frames` updates (−1 forever). Kinds outside 0 … 15 are ignored.
void addScreenOverlay(int32_t kind, int32_t frames, int32_t x, int32_t y, int32_t c, int32_t d,
                      uint32_t amount, uint16_t colour);
// Counts every timed overlay down and removes those that fall below 1.
void ageScreenOverlays();
// Applies every overlay, in list order, to the locked 640×480 back buffer. Kinds 8 to 10 draw
// from GameRandom, so they must be drawn in the same frames in a replay as in the recording.
void drawScreenOverlays(uint16_t* bits, int32_t pitch);
// Empties the list.
void screenOverlaysClear();
