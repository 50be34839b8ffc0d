// The data room's loader, frame and release.
#include "frontend/data_room.h"

#include "frontend/title.h"
#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/effects.h"
#include "graphics/glyph_text.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "records/score_file.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/loader.h"
#include "shell/scene.h"
#include "shell/scene_frame.h"
#include "sound/menu_sounds.h"
#include "stage/popup.h"
#include "stage/popup_texts.h"
#include "stage/stage_globals.h"

#include <cstdio>
#include <cstring>

// Shows one score table at a time and turns the pages through a fade. dataRoomStart reads the
// first table and starts the loader; once that has finished, dataRoomFrame runs dataRoomStep when
// no transition is active and then draws. A direction press stores its bits in pageChange, and
// pageChangeStep lowers pageOpacity, turns the page, reads the new table into dataRoomBlock and
// raises the opacity again. The drawing uses the same two values to blend the labels and make the
// table flicker. X starts the fade-out, and dataRoomRelease frees everything and hands over to the
// title.
uint8_t* dataRoomBlock;
uint32_t pageChange;
int32_t pageOpacity;

namespace {

Surface* dataRoomBg;   // "2/dataroombg.gif", 640×480
Surface* dataRoomFont; // "2/dataroomfont.gif", 16×16 cells from the space on
Surface* dataRoomTool; // "2/dataroomtool.gif": the stage label, the digits, the difficulty names

// About a tenth of 0x10000. Ten steps down from 65536 leave 6, so the eleventh goes below zero and
// turns the page.
constexpr int32_t pageStep = 6553;
constexpr uint16_t messageColour = 0x0841;

struct PictureNeed {
    const char* name;
    Surface** target;
    int width, height;
};

// The sizes match what the drawing cuts out: the font is 16 × 6 cells of 16 pixels, and the tool
// sheet has four rows of 32, one for each difficulty name. The first failure ends the loop with 1.
int loadPictures() {
    const PictureNeed needs[3] = {{"2/dataroombg.gif", &dataRoomBg, 640, 480},
                                  {"2/dataroomfont.gif", &dataRoomFont, 256, 96},
                                  {"2/dataroomtool.gif", &dataRoomTool, 256, 128}};
    for (const PictureNeed& n : needs)
        if (loaderPicture(&gameArchive, n.name, n.target, n.width, n.height)) return 1;
    return 0;
}

uint16_t readU16(const uint8_t* p) {
    return (uint16_t)(p[0] | p[1] << 8);
}

// A direction press: a burst somewhere and the start (or restart) of a page change.
void directionPress() {
    // Overwrites a change already running but leaves pageOpacity alone, so a press during the
    // fade-in darkens again from the current level instead of jumping.
    pageChange = padPressed;
    int32_t style = gameRandomNext() & 1;
    int32_t kind = gameRandomNext() & 7;
    int32_t y = gameRandomNext() % 480;
    int32_t x = gameRandomNext() % 640;
    effectSpawn(x << 16, y << 16, kind, style);
    menuSoundPlay(MenuSoundCursor);
}

void maybeMessage() {
    // A message comes only when the low eight bits of the draw are all zero. A second draw then
    // picks it: 0 to 5 enter from the right, 6 from the left, and 7 shows nothing.
    if ((gameRandomNext() & 255) != 0) return;
    int32_t k = gameRandomNext() & 7;
    if (k <= 5)
        popupAdd(popupText((PopupText)(PopupDataRoom0 + k)), messageColour, PopupFromRight, -3, 0, 0);
    else if (k == 6)
        popupAdd(popupText(PopupDataRoom6), messageColour, PopupFromLeft, 3, 0, 0);
}

// The page the first of Down, Up, Left, Right in `bits` turns to.
void turnPage(uint32_t bits) {
    // One direction is obeyed even if several bits are set, and both values wrap: Down from
    // difficulty 0 gives 3, Right from stage 9 gives 0.
    if (bits & PAD_DOWN) {
        difficulty = (Difficulty)(difficulty - 1 < 0 ? 3 : difficulty - 1);
    } else if (bits & PAD_UP) {
        difficulty = (Difficulty)(difficulty + 1 >= 4 ? 0 : difficulty + 1);
    } else if (bits & PAD_LEFT) {
        stageNo = stageNo - 1 < 0 ? 9 : stageNo - 1;
    } else if (bits & PAD_RIGHT) {
        stageNo = stageNo + 1 >= 10 ? 0 : stageNo + 1;
    }
}

int pageChangeStep() {
    if (pageChange & 0x0F) {
        pageOpacity -= pageStep;
        if (pageOpacity < 0) {
            turnPage(pageChange);
            // Moves the direction bits up a nibble, for example 0x04 to 0x40, which selects the
            // fade-in branch from the next step on. The page has to be turned before the read, as
            // the table is the one of stageNo and difficulty.
            pageChange *= 16;
            if (scoreBlockRead(dataRoomBlock) != 0) return 1;
        }
    } else if (pageChange & 0xF0) {
        pageOpacity += pageStep;
        if (pageOpacity > 0x10000) {
            pageChange = 0;
            pageOpacity = 0x10000;
        }
    }
    return 0;
}

// A label cell, blended at the page's opacity while its own kind of change runs.
void drawLabel(uint16_t* bits, int32_t pitch, const uint16_t* tool, int32_t toolPitch, int32_t x, int32_t y,
               int32_t w, int32_t sx, int32_t sy, bool changing) {
    if (changing)
        blitAlphaKeyed(bits, pitch, x, y, w, 32, tool, toolPitch, sx, sy, pageOpacity);
    else
        blitKeyed(bits, pitch, x, y, w, 32, tool, toolPitch, sx, sy);
}

void dataRoomDraw(uint16_t* bits, int32_t pitch) {
    uint16_t *bg, *tool, *font;
    int bgPitch, toolPitch, fontPitch;
    if (surfaceLock(dataRoomBg, &bg, &bgPitch)) {
        blitKeyed(bits, pitch, 0, 0, 640, 480, bg, bgPitch, 0, 0);
        surfaceUnlock(dataRoomBg);
    }
    effectsDraw(bits, pitch);
    popupDraw(bits, pitch);
    if (surfaceLock(dataRoomTool, &tool, &toolPitch)) {
        // Each mask pairs two direction bits with the same bits a nibble higher, so a label stays
        // blended through both halves of the change.
        bool stageChanging = (pageChange & 0xCC) != 0, levelChanging = (pageChange & 0x33) != 0;
        drawLabel(bits, pitch, tool, toolPitch, 64, 64, 128, 0, 0, stageChanging);
        // The digits stand four to a row below the stage label. Stage 6 is cut from x = 16 × 2 =
        // 32, y = 32 + 32 × 1 = 64.
        drawLabel(bits, pitch, tool, toolPitch, 192, 64, 16, 16 * (stageNo % 4), 32 + 32 * (stageNo / 4),
                  stageChanging);
        drawLabel(bits, pitch, tool, toolPitch, 224, 64, 128, 128, 32 * difficulty, levelChanging);
        surfaceUnlock(dataRoomTool);
    }
    // Bit 12 of the falling or rising opacity makes the table flicker: 58983 (0xE667) shows it,
    // 45877 (0xB335) hides it. At rest 0x10000 has the bit clear, so the table stays visible.
    if ((pageOpacity & 0x1000) == 0 && surfaceLock(dataRoomFont, &font, &fontPitch)) {
        dataRoomTableDraw(bits, pitch, dataRoomBlock, font, fontPitch);
        surfaceUnlock(dataRoomFont);
    }
}

} // namespace

void dataRoomTableDraw(uint16_t* bits, int32_t pitch, const uint8_t* block, const uint16_t* font,
                       int32_t fontPitch) {
    static const char* const places[10] = {"1st", "2nd", "3rd", "4th", "5th",
                                           "6th", "7th", "8th", "9th", "10s"};
    for (int i = 0; i < scoreEntriesPerBlock; i++) {
        const uint8_t* e = block + scoreEntryBytes * i;
        int32_t y = 96 + 16 * i;
        char name[9];
        // The entry keeps the name as eight bytes with no room for a terminator, so it is copied
        // and ended here. It is printed through "%s" so that a percent sign in a name is not taken
        // as a format.
        std::memcpy(name, e + 4, 8);
        name[8] = '\0';
        drawText(bits, pitch, 64, y, font, fontPitch, "%s", places[i]);
        drawText(bits, pitch, 128, y, font, fontPitch, "%s", name);
        drawText(bits, pitch, 272, y, font, fontPitch, "%10d", scoreEntryScore(block, i));
        drawText(bits, pitch, 448, y, font, fontPitch, "%04d", readU16(e + 14));
        drawText(bits, pitch, 512, y, font, fontPitch, "%02d", readU16(e + 16));
        drawText(bits, pitch, 544, y, font, fontPitch, "%02d", readU16(e + 20));
    }
}

int dataRoomStep() {
    // A direction wins over X when both are pressed in the same frame.
    if (padPressed & 0x0F) {
        directionPress();
    } else if (padPressed & PAD_X) {
        menuSoundPlay(MenuSoundCancel);
        transitionColour = 0x0000;
        transitionLevel = 0;
        transitionProc = fadeOut;
    }
    maybeMessage();
    if (pageChangeStep() != 0) return 1;
    effectsUpdate();
    popupUpdate();
    return 0;
}

int dataRoomStart() {
    sceneRelease = dataRoomRelease;
    // The first table is read here rather than on the loader thread, so that the score file's
    // message box, when it cannot be read, comes from the main thread.
    stageNo = 0;
    difficulty = DifficultyEasy;
    // The block is kept for the whole visit and reused by each page; the release frees it and sets
    // it to null, so the next visit allocates again.
    if (dataRoomBlock == nullptr) dataRoomBlock = new uint8_t[scoreBlockBytes];
    if (scoreBlockRead(dataRoomBlock) != 0) return 1;
    if (sceneStartLoader(2, 0, dataRoomLoader) != 0) return 1;
    previousScene = SceneProc;
    transitionCounter = 640;
    transitionProc = slideOut;
    SceneProc = dataRoomFrame;
    return 0;
}

// Returns 0 on every path, also when a load fails or the loader is stopped. The page state is
// reset last, while dataRoomFrame is still returning early and not using it.
int dataRoomLoader() {
    if (loadPictures() != 0) return 0;
    if (loaderStopped()) return 0;
    if (popupLoadInLoader() != 0) return 0;
    effectsClear();
    popupClear();
    pageChange = 0;
    pageOpacity = 0x10000;
    return 0;
}

int dataRoomFrame() {
    int loading = sceneLoadingFrame();
    if (loading >= 0) return loading;
    if (transitionProc == nullptr && dataRoomStep() != 0) return 1;
    backBufferDraw(dataRoomDraw);
    sceneTransitionFrame();
    return 0;
}

int dataRoomRelease() {
    popupRelease();
    surfaceRelease(&dataRoomBg);
    surfaceRelease(&dataRoomFont);
    surfaceRelease(&dataRoomTool);
    delete[] dataRoomBlock;
    dataRoomBlock = nullptr;
    effectsClear();
    sceneRelease = nullptr;
    SceneProc = titleStart;
    return 0;
}
