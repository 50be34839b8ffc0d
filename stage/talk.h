// The talk sub-scene: trigger lines in the map start a talk, which darkens the playfield, types
// the stage's script into a 512×96 window one step a frame and runs the script's commands
// (music, name plates, flashes, poses, the stage's boss scenes), then hands back to the action
// or asks for the stage clear.
#pragma once
#include <cstdint>

#include "shell/object_list.h"

struct Surface;

// A trigger line: kind 0 covers map column `column`, kind 1 map row `row`; other kinds never fire.
struct TalkTrigger {
    int32_t column, row, kind;
};

// Name plates, their bursts and banners, and the darkening flashes.
struct TalkEffect {
    int32_t x, y, vx, vy, targetX, targetY; // 16.16 screen pixels
    int32_t alpha;                          // 16.16, 0x10000 opaque
    int16_t age;
    int16_t picture; // block of the name sheet
    uint8_t kind;    // TalkEffectKind
    uint8_t variant; // plates: 0 flying in, 1 burst copy, 2 stopped copy, 3 arrived
};

enum TalkEffectKind : uint8_t {
    TalkPlate = 0,
    TalkBanner = 1,     // variant 0 the horizontal banner, 1 the vertical one
    TalkFlashBack = 2,  // drawn behind the player and the bosses
    TalkFlashFront = 3, // drawn in front of them
};

// The stage's script, NUL-terminated (malloc'd), and the offset of its next byte: it runs on
// from talk to talk and goes back to 0 only at the stage set-up.
extern char* talkScript;
extern int32_t talkCursor;
// Pen position in the window canvas; the glyph side and colour live with the cell blitter
// (talkGlyphSize, talkColour in graphics/blit_cells.h).
extern int32_t talkX, talkY;
extern uint8_t talkGlyphMode;
extern int32_t talkOpenCounter; // frames since the talk began, up to 120 (the window opening)
extern int32_t talkWait;        // frames before the script runs again
extern Surface* talkCanvas;     // 512×96: the window's contents
extern Surface* talkFont;       // 16×16 cells, 16 a row
extern Surface* talkWindowSheet; // 512×96 backgrounds stacked vertically
extern Surface* nameSheet;       // 192×128 blocks: plate, second plate, two banners
extern Surface* deadSheet;       // loaded with the talk, shown by no command
extern uint8_t musicFadeStage, musicFadeSecond; // set while a music fades out
extern ObjectList talkTriggers; // TalkTrigger, the file's last triple first
extern ObjectList talkEffects;  // TalkEffect, newest first

// StageStart: the canvas (filled with 0xFFFF), the font, the window sheet and the two name plate
// sheets. Returns 0, or 1 naming the missing picture on stderr.
int talkLoad();
// StageSetup: the stage's script and trigger files ("2/action/subscene/t<s>.txt", "ts<s>.txt",
// the tutorial 't'), cursor and counters at 0. Returns 0, or 1 naming a missing file.
int talkSetup();
// Empties the trigger and effect lists (the stage reset).
void talkReset();
// StageRelease: surfaces, lists and script.
void talkRelease();

// Fills the trigger list from a trigger text: decimal fields separated by commas or line feeds,
// three at a time (column, row, kind), each triple put at the front.
void talkTriggersParse(const char* text);
// Action phase: while the player lives, the first trigger line the player's sprite touches
// starts a talk and is removed (it fires once per attempt).
void talkTriggerCheck();
// Enters the talk phase (also called by the bosses before a fight and after their defeat).
void startTalk();
// One talk step: 0 go on, 1 the talk ended (the phase is back to the action), 2 the stage clear.
int talkStep();
// One step of the script: one glyph, one command, one line break or one ignored CR.
// 0, or 1 at the end of a talk, 2 at the end of the stage.
int talkScriptStep();

// The stage events `!"` + stage + letter (stage '0' … '8' or 't'); unknown letters do nothing.
void talkStageEvent(char stage, char letter);

// Talk effects: one update a talk step; the back flashes; the plates, banners and front flashes.
void talkEffectsUpdate();
void talkEffectsDrawBack(uint16_t* bits, int32_t pitch);
void talkEffectsDrawFront(uint16_t* bits, int32_t pitch);
// Adds a name plate of picture p flying to the screen point (x, y) (pixels).
void talkAddNamePlate(int32_t picture, int32_t x, int32_t y);
// Adds a darkening flash of kind TalkFlashBack or TalkFlashFront.
void talkAddFlash(uint8_t kind);
// The darkened bars and the window canvas.
void talkWindowDraw(uint16_t* bits, int32_t pitch);

// The talk phase's frame (the phase table's entry 3).
int phaseTalk();
