// Gimmicks: the stage's moving platforms and solid blocks, 128×64 objects placed by the stage's
// gimmick script, their schedules, the riding and the push-out of the player.
#pragma once
#include <cstdint>

#include "shell/object_list.h"

struct Surface;

// Bits of GimmickPlace::flags and Gimmick::flags.
enum GimmickFlagBits : uint32_t {
    GimmickSolid = 0x01, // pushes the player out of itself
};

enum GimmickBehaviour : int32_t {
    GimmickStill = 0,
    GimmickDownAndBack = 1,  // 128 pixels down, rest, back up, rest
    GimmickRightAndBack = 2, // the same sideways
    GimmickBehaviourCount = 5,
};

enum GimmickPlaceState : int32_t {
    GimmickPresent = 0,
    GimmickArmed = 1,
    GimmickLeft = 2,
};

struct GimmickPlace {
    int32_t column, row; // map tiles
    int32_t off;         // non-zero: inert, never moved, drawn or touched
    int32_t picture;     // row of the gimmick sheet
    int32_t behaviour;   // GimmickBehaviour
    uint32_t flags;      // GimmickFlagBits
    int32_t state;       // GimmickPlaceState
};

struct Gimmick {
    int32_t x, y;   // 16.16 top-left corner
    int32_t vx, vy; // 16.16 per frame
    int32_t off, picture;
    int32_t age;
    int32_t behaviour;
    uint32_t flags;
    GimmickPlace* place;
};

constexpr int32_t GimmickWidth = 128, GimmickHeight = 64;
constexpr int32_t GimmickScriptFields = 6;
constexpr int32_t GimmickScriptFieldLength = 30;

// Stage load to stage release.
extern Surface* gimmickImage; // "2/action/gimmick/gimmick0.gif", picture p at (0, p × 64)
// Stage set-up and every restart.
extern ObjectList gimmickPlaces;  // GimmickPlace, reverse file order
extern ObjectNode* gimmickCursor; // next place the scan examines; null = the front
extern ObjectList gimmicks;       // Gimmick, newest first

// The sheet. 0, or 1 with a line on stderr.
int gimmickLoad();
// Empties places, gimmicks and the cursor.
void gimmicksReset();
void gimmickRelease();

// "2/action/gimmick/g00.txt" … "g08.txt", "g0t.txt" for stage 9.
const char* gimmickScriptFile(int32_t stage);
// Parses script text of count bytes (a NUL inside ends it) into gimmickPlaces, armed. Never
// fails; returns the number of places added.
int32_t parseGimmickScript(const char* text, int32_t count);
// Reads the current stage's script (places and gimmicks emptied first). 0, or 1 when missing.
int gimmickScriptLoad();

// Action phase: the spawn scan (first step), the schedules and culling, drawing.
void gimmickPlace();
void gimmickUpdate();
void gimmickDraw(uint16_t* bits, int pitch);
// Contact step: clears OnPlatform, pushes the player out of solid blocks and lets it ride.
void ridePlatforms();
// The push-out of one block with its integer corner (bx, by) on the player.
void pushPlayerOutOfBlock(int32_t bx, int32_t by);
