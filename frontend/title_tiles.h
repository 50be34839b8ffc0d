// The title's toy: 42 picture tiles that float, bounce off each other and the screen edges, can
// be pushed with the arrows (tile 41) and settle one by one into a picture behind the main menu.
#pragma once
#include "shell/object_list.h"

#include <cstdint>

// One tile, the payload of a node of titleTiles.
struct TitleTile {
    int32_t x, y;   // top-left corner in screen pixels, 16.16
    int32_t vx, vy; // pixels per frame, 16.16
    uint8_t index;  // 0 … 41: its picture in the title sheet and its home position
    uint8_t locked; // 1 once settled at home; a locked tile no longer collides
};

constexpr int32_t titleTileCount = 42;
constexpr int32_t titleSteerableTile = 41; // pushed by the arrows held
constexpr int32_t titleTileSize = 32;

// Built by titleStart (newest first, so tile 41 leads the list), freed by titleRelease.
extern ObjectList titleTiles;

// The home of tile t: five across each of the eight main-menu rows for t = 0 … 39; tiles 40 and
// 41 get (−100, −100), which no tile can reach, so they never settle.
void titleTileHome(int32_t index, int32_t* x, int32_t* y);
// Frees the old tiles and makes the 42 new ones at random places and speeds (four draws of
// GameRandom each, tile 0 first).
void titleTilesCreate();
// Entering the stage list or a confirmation: each tile, in list order, bursts (one shared
// effect sprite, eight draws) and starts again somewhere new, unlocked.
void titleTilesScatter();
// One frame of the toy, in this order: motion (steering, friction, moving, bouncing),
// collisions, settling. Reads padHeld for tile 41.
void titleTilesMove();
void titleTilesCollide();
void titleTilesSettle();
void titleTilesFree();
