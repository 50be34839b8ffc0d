// Pop-up messages: short lines over the picture that slide across the screen in free lanes or
// stand still for four seconds, drawn from a cache of rendered rows.
#pragma once
#include "shell/object_list.h"

#include <cstdint>

struct Surface;

enum PopupMode : int32_t {
    PopupFromRight = 0, // enters at the right edge and moves by speed (negative) until gone
    PopupStill = 1,     // stands at its place for 240 frames
    PopupFromLeft = 2,  // enters at the left edge and moves by speed (positive) until gone
};

struct Popup {
    int32_t x, y;   // screen pixels of the top-left corner
    int32_t lane;   // the lane it slides in (its y before the wrap), or y when still
    int32_t speed;  // pixels a frame, negative leftwards
    int32_t age;    // frames shown (still messages)
    int32_t mode;   // PopupMode
    int32_t width;  // pixels: 32 a drawn glyph
    int32_t cacheY; // row of popupCache holding the text: slot × 32
};

// Made by popupLoad (in the loaders of the stage and the front-end scenes that show pop-ups) and
// freed by popupRelease (their release procedures).
extern Surface* popupFont;  // 512×7104: the talk font at double size, 32×32 cells, 16 a row
extern Surface* popupCache; // 1024×1024: 32 rows of 32 pixels, row i the text of cache slot i
// Reset by popupClear.
extern int32_t popupCount;    // live messages, at most 32
extern int32_t popupNextSlot; // where the search for a free cache row starts, 0 … 31
extern ObjectList popupList;  // live messages, newest first

// Creates popupFont and popupCache and fills the font from the talk font
// "2/action/subscene/talkfont.gif" of gameArchive, doubled in both directions. Safe on a loader
// thread: it touches neither the clip rectangle nor the back buffer. Returns 0, or 1 when the
// picture is missing or a surface cannot be made (nothing is then left allocated).
int popupLoad();
// popupLoad in a front-end scene's loader procedure: when it fails, says so on stderr and marks
// the loader as failed. Returns 0 or 1.
int popupLoadInLoader();
// Adds a message: text in glyph markup, colour RGB 5-6-5, mode a PopupMode; speed is read by the
// sliding modes, x and y by PopupStill. Dropped while 32 messages are alive. Main thread only
// (it sets the clip rectangle while it renders).
void popupAdd(const char* text, uint16_t colour, int32_t mode, int32_t speed, int32_t x, int32_t y);
// Moves, ages and removes the messages (once a frame).
void popupUpdate();
// Draws every message, newest first, colour-keyed into the locked destination.
void popupDraw(uint16_t* bits, int32_t pitch);
// Empties the list: popupCount = popupNextSlot = 0.
void popupClear();
// popupClear, then frees popupFont and popupCache.
void popupRelease();
