// The ranking scene: insertion of the new score, the name entry and the table's drawing.
#include "records/ranking.h"

#include "frontend/title.h"
#include "graphics/blit_copy.h"
#include "graphics/effects.h"
#include "graphics/glyph_text.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "platform/clock.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "shell/scene_frame.h"
#include "sound/menu_sounds.h"
#include "stage/popup.h"
#include "stage/popup_texts.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene.h"

#include <cstring>

// rankingStart loads the pictures and the score block, inserts the candidate score in memory and
// hands over to rankingFrame. If the score earned a place, rankingInputStep writes the player's
// name straight into rankingBlock; otherwise it waits for X. Either way the input step ends in
// closeToBlack, and rankingRelease writes the block back and sets titleStart as the next scene.
// Input, effects and popups stand still while a transition runs, but drawing goes on.
uint8_t rankingBlock[scoreBlockBytes];
// Non-zero while a name is being entered; it selects the input handling, popup texts and letter
// grid.
int32_t rankingEntry;
RankingCursor rankingCursor;
// Wraps at 65536, a multiple of 4, 32 and 64, so the intervals tested on it stay even across the
// wrap.
uint16_t rankingClock;
Surface* rankingBg;
Surface* rankingFont;
Surface* rankingTool;

namespace {

constexpr int32_t gridLeft = 80, gridTop = 304, nameLength = 8;
constexpr uint16_t popupColour = 0xCE59;

// The parts of an entry that move with it: score, name and its zero, year, month, day.
struct Movable {
    int32_t offset, size;
};
// Bytes 0–12, 14–17 and 20–21. Bytes outside these ranges stay with their place in the table when
// entries shift down.
constexpr Movable movable[] = {{0, 13}, {14, 4}, {20, 2}};

void putLe16(uint8_t* p, int32_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
}

int32_t le16(const uint8_t* p) {
    return p[0] | p[1] << 8;
}

uint8_t* entryAt(uint8_t* block, int32_t i) {
    return block + i * scoreEntryBytes;
}

void closeToBlack() {
    transitionColour = 0x0000;
    transitionLevel = 0;
    transitionProc = fadeOut;
}

// Moves the cursor by the first of Up, Down, Left, Right pressed, wrapping round the grid.
void cursorMove() {
    RankingCursor& c = rankingCursor;
    // The grid holds codes 32 to 127 in six rows of 16, each cell 16 pixels square. Code and pixel
    // position must change together: Left from code 32 gives 47 and moves x from 80 to 320.
    int32_t g = c.code - 32;
    if (padPressed & PAD_UP) {
        if (g < 16) c.code += 80, c.y += 80;
        else c.code -= 16, c.y -= 16;
    } else if (padPressed & PAD_DOWN) {
        if (g >= 80) c.code -= 80, c.y -= 80;
        else c.code += 16, c.y += 16;
    } else if (padPressed & PAD_LEFT) {
        if (g % 16 == 0) c.code += 15, c.x += 240;
        else c.code -= 1, c.x -= 16;
    } else if (padPressed & PAD_RIGHT) {
        if (g % 16 == 15) c.code -= 15, c.x -= 240;
        else c.code += 1, c.x += 16;
    } else {
        return;
    }
    menuSoundPlay(MenuSoundCursor);
}

// Blanks the place under the marker and steps back one place.
void nameBackspace(uint8_t* name) {
    if (rankingCursor.column <= 0) return;
    name[rankingCursor.column] = ' ';
    rankingCursor.column--;
}

// Decide and cancel on the name. Returns 1 on the end key.
int nameStep() {
    // The name starts at byte 4 of the entry and is edited in place, so the table shows each
    // letter at once.
    uint8_t* name = entryAt(rankingBlock, rankingCursor.row) + 4;
    if (padPressed & PAD_Z) {
        menuSoundPlay(MenuSoundDecision);
        if (rankingCursor.code == rankingEndCode) return 1;
        if (rankingCursor.code == rankingDeleteCode) {
            nameBackspace(name);
        } else {
            name[rankingCursor.column] = (uint8_t)rankingCursor.code;
            // The marker stops at column 7, so further letters replace the eighth instead of
            // running into the zero at byte 12.
            if (rankingCursor.column < nameLength - 1) rankingCursor.column++;
        }
    } else if (padPressed & PAD_X) {
        menuSoundPlay(MenuSoundCancel);
        nameBackspace(name);
    }
    return 0;
}

void rankingDecorations() {
    rankingClock = (uint16_t)(rankingClock + 1);
    if (rankingClock % 4 == 0) {
        int32_t kind = gameRandomNext() & 7;
        int32_t y = gameRandomNext() & 255;
        int32_t x = gameRandomNext() & 1023;
        effectSpawn(x * 65536, y * 65536, kind, 0);
    }
    if (rankingClock % 64 == 0) {
        int32_t r = gameRandomNext() & 7;
        // Three of the eight values add a popup; r / 2 turns 0, 2 and 4 into text 0, 1 or 2 of the
        // set, so each set must be consecutive in PopupText.
        if (r == 0 || r == 2 || r == 4) {
            int base = rankingEntry ? PopupRankingEntry0 : PopupRankingIdle0;
            popupAdd(popupText((PopupText)(base + r / 2)), popupColour, PopupFromRight, -3, 0, 0);
        }
    }
}

const char* const placeLabels[10] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10s"};

void drawTable(uint16_t* bits, int32_t pitch, const uint16_t* font, int32_t fontPitch) {
    for (int32_t i = 0; i < scoreEntriesPerBlock; i++) {
        const uint8_t* e = entryAt(rankingBlock, i);
        int32_t y = 80 + 16 * i;
        char name[nameLength + 1];
        std::memcpy(name, e + 4, nameLength);
        name[nameLength] = '\0';
        drawText(bits, pitch, 80, y, font, fontPitch, "%s", placeLabels[i]);
        drawText(bits, pitch, 144, y, font, fontPitch, "%s", name);
        drawText(bits, pitch, 288, y, font, fontPitch, "%10d", scoreEntryScore(rankingBlock, i));
        drawText(bits, pitch, 464, y, font, fontPitch, "%04d", le16(e + 14));
        drawText(bits, pitch, 528, y, font, fontPitch, "%02d", le16(e + 16));
        drawText(bits, pitch, 560, y, font, fontPitch, "%02d", le16(e + 20));
    }
}

void drawEntry(uint16_t* bits, int32_t pitch, const uint16_t* font, int32_t fontPitch, const uint16_t* tool,
               int32_t toolPitch) {
    const RankingCursor& c = rankingCursor;
    int32_t g = c.code - 32;
    blitKeyed(bits, pitch, gridLeft, gridTop, 256, 96, font, fontPitch, 0, 0);
    // Code 65 gives g = 33: column 1, row 2 of the font, at (16, 32). The glyph is drawn in colour
    // 0 on its cell, then again above the marker, two pixels up and left, so it looks raised.
    blitTint(bits, pitch, c.x, c.y, 16, 16, font, fontPitch, (g & 15) * 16, (g >> 4) * 16, 0x0000);
    blitKeyed(bits, pitch, c.x, c.y, 16, 16, tool, toolPitch, 16 * c.blink, 0);
    blitKeyed(bits, pitch, c.x - 2, c.y - 2, 16, 16, font, fontPitch, (g & 15) * 16, (g >> 4) * 16);
    // Follows drawTable's layout: column 0, row 0 lands at (144, 80), where the first name starts.
    blitKeyed(bits, pitch, (c.column + 9) * 16, (c.row + 5) * 16, 16, 16, tool, toolPitch, 16 * c.blink, 16);
}

void drawHeader(uint16_t* bits, int32_t pitch, const uint16_t* tool, int32_t toolPitch) {
    blitKeyed(bits, pitch, 380, 16, 128, 32, tool, toolPitch, 64, 0);
    blitKeyed(bits, pitch, 508, 16, 16, 32, tool, toolPitch, 16 * stageNo, 32);
    blitKeyed(bits, pitch, 412, 48, 96, 32, tool, toolPitch, 160, 32);
    // Difficulty 0 to 3 picks a cell of a 2×2 block: 1 takes (128, 64), 3 takes (128, 96).
    blitKeyed(bits, pitch, 508, 48, 128, 32, tool, toolPitch, 128 * (difficulty % 2), difficulty < 2 ? 64 : 96);
}

void rankingDraw(uint16_t* bits, int32_t pitch) {
    uint16_t *bg, *font, *tool;
    int bgPitch, fontPitch, toolPitch;
    if (surfaceLock(rankingBg, &bg, &bgPitch)) {
        for (int32_t y = 0; y <= 432; y += 48)
            for (int32_t x = 0; x <= 672; x += 48) blitOpaque(bits, pitch, x, y, 48, 48, bg, bgPitch, 0, 0);
        surfaceUnlock(rankingBg);
    }
    effectsDraw(bits, pitch);
    popupDraw(bits, pitch);
    if (!surfaceLock(rankingFont, &font, &fontPitch)) return;
    if (surfaceLock(rankingTool, &tool, &toolPitch)) {
        drawTable(bits, pitch, font, fontPitch);
        if (rankingEntry) drawEntry(bits, pitch, font, fontPitch, tool, toolPitch);
        drawHeader(bits, pitch, tool, toolPitch);
        surfaceUnlock(rankingTool);
    }
    surfaceUnlock(rankingFont);
}

// Must run before rankingStart replaces previousScene, which decides the opening: a fade, the
// doors, or no transition at all, in which case input works as soon as loading is done.
void rankingIncomingTransition() {
    transitionProc = nullptr;
    bool fromStage = previousScene == StageSetup;
    // The null test keeps a null previousScene from matching an unset ending scene.
    bool fromEnding = stageEndingScene != nullptr && previousScene == stageEndingScene;
    if ((fromStage && stageExitRequest == ExitNone) || fromEnding) {
        transitionLevel = 0x10000;
        transitionProc = fadeIn;
    } else if (fromStage && stageExitRequest == ExitToRanking) {
        transitionCounter = 92;
        transitionProc = doorsOpen;
    }
}

} // namespace

// Expects the block sorted from highest to lowest. Returns the index taken, or rankingNone with
// the block untouched when no entry is lower.
int32_t scoreInsertInto(uint8_t* block, int32_t score, int32_t year, int32_t month, int32_t day) {
    // Equal scores are passed too, so a tie goes below the older entry: 500 into 900, 500, 300
    // gets index 2.
    int32_t at = 0;
    while (at < scoreEntriesPerBlock && scoreEntryScore(block, at) >= score) at++;
    if (at == scoreEntriesPerBlock) return rankingNone;
    // Works from the bottom up so that each entry is copied before it is overwritten; the last one
    // drops out.
    for (int32_t i = scoreEntriesPerBlock - 1; i > at; i--)
        for (const Movable& m : movable)
            std::memcpy(entryAt(block, i) + m.offset, entryAt(block, i - 1) + m.offset, (size_t)m.size);
    uint8_t* e = entryAt(block, at);
    for (int i = 0; i < 4; i++) e[i] = (uint8_t)((uint32_t)score >> (8 * i));
    std::memset(e + 4, ' ', nameLength);
    e[12] = 0;
    putLe16(e + 14, year);
    putLe16(e + 16, month);
    putLe16(e + 20, day);
    return at;
}

int32_t scoreInsert(int32_t score) {
    PlatformDateTime now{};
    platformLocalDateTime(&now);
    return scoreInsertInto(rankingBlock, score, now.year, now.month, now.day);
}

void rankingCursorStart(int32_t row) {
    rankingCursor = RankingCursor{gridLeft, gridTop, 0, 32, row, 0};
    rankingEntry = 1;
}

int rankingInputStep() {
    if (!rankingEntry) {
        if (padPressed & PAD_X) {
            menuSoundPlay(MenuSoundCancel);
            return 1;
        }
        return 0;
    }
    // The move comes first, so Z pressed together with a direction takes the newly marked letter.
    cursorMove();
    if (rankingClock % 32 == 0) rankingCursor.blink = (rankingCursor.blink + 1) & 3;
    return nameStep();
}

int rankingStart() {
    scoreFileEnsure();
    sceneRelease = rankingRelease;
    if (pictureLoad(&gameArchive, "2/rankingbg.gif", &rankingBg, 48, 48) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/rankingfont.gif", &rankingFont, 256, 96) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/rankingtool.gif", &rankingTool, 256, 128) != 0) return 1;
    if (popupLoad() != 0) return 1;
    if (scoreBlockRead(rankingBlock) != 0) return 1;
    rankingEntry = 0;
    // The block must have been read by now, since the insertion edits it in place. Without a place
    // rankingEntry stays 0 and the table can just be viewed.
    int32_t row = scoreInsert(rankingCandidateScore);
    if (row != rankingNone) rankingCursorStart(row);
    effectsClear();
    popupClear();
    rankingClock = 0;
    rankingIncomingTransition();
    previousScene = SceneProc;
    SceneProc = rankingFrame;
    return 0;
}

int rankingFrame() {
    int loading = sceneLoadingFrame();
    if (loading >= 0) return loading;
    // Once closeToBlack has set a transition no further key is read here, so a second press can't
    // restart the fade.
    if (transitionProc == nullptr) {
        if (rankingInputStep() != 0) closeToBlack();
        effectsUpdate();
        popupUpdate();
        rankingDecorations();
    }
    backBufferDraw(rankingDraw);
    sceneTransitionFrame();
    return 0;
}

int rankingRelease() {
    popupRelease();
    surfaceRelease(&rankingBg);
    surfaceRelease(&rankingFont);
    surfaceRelease(&rankingTool);
    scoreBlockWrite(rankingBlock); // a failure was shown; the new entry is lost
    effectsClear();
    rankingEntry = 0;
    sceneRelease = nullptr;
    SceneProc = titleStart;
    return 0;
}
