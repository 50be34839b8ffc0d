// The option scene's loader, frame and release.
#include "frontend/option.h"

#include "frontend/title.h"
#include "graphics/blit_copy.h"
#include "graphics/clip.h"
#include "graphics/effects.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/loader.h"
#include "shell/scene.h"
#include "shell/scene_frame.h"
#include "shell/settings.h"
#include "shell/sine.h"
#include "sound/menu_sounds.h"
#include "sound/music.h"
#include "stage/popup.h"
#include "stage/popup_texts.h"

#include <cstdio>

// Runs the option scene as a chain of procedures stored in SceneProc. optionStart starts
// optionLoader and installs optionFrame, which waits for the loading to end, then steps the input
// and hands optionDraw to the back buffer. The steps and the drawing share the record behind
// optionCursor, which exists only from the end of the loader to optionRelease. Volume changes go
// straight into bgmVolume and seVolume, so optionRelease has only to write the settings and hand
// over to the title. The dot toy reads its surroundings from the drawn pixels, which makes the
// drawing order part of its rules.
OptionCursor* optionCursor;
Surface* optionBg;
Surface* optionTool;
int optionSaveResult;

namespace {

constexpr uint16_t tileShadow = 0x4000, labelShadow = 0x2104;
constexpr uint16_t burstRed = 0xF800, messageBlue = 0x001F, sparkColour = 0x18DF;

// Cells of the tool sheet.
constexpr int32_t digitWidth = 16, cellHeight = 32;
constexpr int32_t musicLabelX = 160, musicLabelWidth = 64;
constexpr int32_t effectLabelX = 224, effectLabelWidth = 32;
constexpr int32_t rightHalfX = 256, leftHalfX = 384, halfWidth = 128;
constexpr int32_t tileRowY = 32, tileSize = 32;
// The dot and the mark both lie inside the sheet square where tile 0 would be (x 0 to 31, y 32 to
// 63), so decorateBackground must not use 0 as a tile.
constexpr int32_t dotCellY = 32, dotSize = 4;
constexpr int32_t markY = 40, markWidth = 32, markHeight = 8;

// Tiles the background at random (one draw a cell), each tile over its own shadow, then the mark.
void decorateBackground() {
    uint16_t *bg, *tool;
    int bgPitch, toolPitch;
    if (!surfaceLock(optionBg, &bg, &bgPitch)) return;
    if (!surfaceLock(optionTool, &tool, &toolPitch)) {
        surfaceUnlock(optionBg);
        return;
    }
    for (int32_t y = 0; y <= 448; y += 32)
        for (int32_t x = 32; x <= 416; x += 32) {
            // A draw of 0 leaves the cell bare; 1 to 15 pick a tile, so 5 is cut from x = 160.
            int32_t t = gameRandomNext() & 15;
            if (t == 0) continue;
            // The shadow reaches two pixels into the cells to the right and below. Those come
            // later in this loop order, so their tiles are drawn over it.
            blitTint(bg, bgPitch, x + 2, y + 2, tileSize, tileSize, tool, toolPitch, 32 * t, tileRowY,
                     tileShadow);
            blitKeyed(bg, bgPitch, x, y, tileSize, tileSize, tool, toolPitch, 32 * t, tileRowY);
        }
    blitKeyed(bg, bgPitch, 512, 16, markWidth, markHeight, tool, toolPitch, 0, markY);
    surfaceUnlock(optionTool);
    surfaceUnlock(optionBg);
}

// Once transitionProc is set, optionFrame stops stepping the scene from the next frame on. In the
// frame of the key press the steps still run.
void closeDarkening() {
    transitionColour = 0x0000;
    transitionLevel = 0x4000;
    transitionCounter = 0;
    transitionProc = colourRamp;
}

// One volume in percent, 5 a press, kept within 0 … 100: Left lowers it while it can go down,
// else Right raises it while it can go up.
void volumeChange(int32_t* volume) {
    // The step is cut at the ends: 3 goes down to 0 and 98 up to 100. A volume already above 100
    // ignores Right but can still be lowered, 250 to 245.
    if ((padPressed & PAD_LEFT) && *volume >= 1)
        *volume = *volume - 5 < 0 ? 0 : *volume - 5;
    else if ((padPressed & PAD_RIGHT) && *volume < 100)
        *volume = *volume + 5 > 100 ? 100 : *volume + 5;
}

void drawCursor(uint16_t* bits, int32_t pitch, const uint16_t* tool, int32_t toolPitch) {
    // The mask repeats the swing after 512 frames, whatever phase has grown to. The halves move in
    // opposite directions: with x at 440.0 and s = 65536, xL is 408 and xR is 472.
    int32_t s = sinTable[optionCursor->phase & 511];
    int32_t xL = (optionCursor->x - 32 * s) >> 16, xR = (optionCursor->x + 32 * s) >> 16;
    int32_t row = optionCursor->row;
    blitTint(bits, pitch, xR + 2, row + 2, halfWidth, cellHeight, tool, toolPitch, rightHalfX, 0, 520);
    blitKeyed(bits, pitch, xR, row, halfWidth, cellHeight, tool, toolPitch, rightHalfX, 0);
    // Drawn after the right half, so the left half and its shadow lie on top where the two
    // overlap.
    blitTint(bits, pitch, xL + 18, row + 2, halfWidth, cellHeight, tool, toolPitch, leftHalfX, 0, 512);
    blitKeyed(bits, pitch, xL + 16, row, halfWidth, cellHeight, tool, toolPitch, leftHalfX, 0);
}

// A label and the three digits of a volume on row y, each over its shadow. The settings file is
// read unchecked, so a volume beyond three digits shows as the nearest of 0 and 999.
void drawRow(uint16_t* bits, int32_t pitch, const uint16_t* tool, int32_t toolPitch, int32_t y,
             int32_t labelX, int32_t labelWidth, int32_t volume) {
    blitTint(bits, pitch, 482, y + 2, labelWidth, cellHeight, tool, toolPitch, labelX, 0, labelShadow);
    blitKeyed(bits, pitch, 480, y, labelWidth, cellHeight, tool, toolPitch, labelX, 0);
    volume = volume < 0 ? 0 : volume > 999 ? 999 : volume;
    // Leading zeros are kept: 85 gives 0, 8, 5 at x = 556, 572 and 588.
    int32_t digits[3] = {volume / 100 % 10, volume / 10 % 10, volume % 10};
    for (int i = 0; i < 3; i++) {
        int32_t x = 556 + 16 * i;
        blitTint(bits, pitch, x + 2, y + 2, digitWidth, cellHeight, tool, toolPitch, 16 * digits[i], 0,
                 labelShadow);
        blitKeyed(bits, pitch, x, y, digitWidth, cellHeight, tool, toolPitch, 16 * digits[i], 0);
    }
}

void optionDraw(uint16_t* bits, int32_t pitch) {
    uint16_t *bg, *tool;
    int bgPitch, toolPitch;
    if (surfaceLock(optionBg, &bg, &bgPitch)) {
        blitKeyed(bits, pitch, 0, 0, 640, 480, bg, bgPitch, 0, 0);
        surfaceUnlock(optionBg);
    }
    if (surfaceLock(optionTool, &tool, &toolPitch)) {
        drawCursor(bits, pitch, tool, toolPitch);
        drawRow(bits, pitch, tool, toolPitch, optionMusicRow, musicLabelX, musicLabelWidth, bgmVolume);
        drawRow(bits, pitch, tool, toolPitch, optionEffectRow, effectLabelX, effectLabelWidth, seVolume);
        surfaceUnlock(optionTool);
    }
    effectsDraw(bits, pitch);
    popupDraw(bits, pitch);
    // Must come last, so that the test sees the finished picture, effects and messages included.
    // It locks the tool sheet itself, after the unlock above.
    optionDotTest(bits, pitch);
}

} // namespace

// A press that changes the row leaves the volumes alone in that frame. The current volume is
// applied again on each call, changed or not.
void optionVolumeStep() {
    OptionCursor* c = optionCursor;
    if (c->row == optionMusicRow) {
        if (padPressed & PAD_DOWN)
            c->row = optionEffectRow;
        else
            volumeChange(&bgmVolume);
        if (stageMusic != nullptr) soundSetVolume(stageMusic, bgmVolume);
    } else {
        if (padPressed & PAD_UP)
            c->row = optionMusicRow;
        else
            volumeChange(&seVolume);
        menuSoundsSetVolume(seVolume);
        menuSoundPlay(MenuSoundDecision); // goes on while it plays: a sample of the volume
    }
    c->phase++;
}

// Works from held keys, one pixel a call along one axis; with several held, Up wins, then Down,
// then Left. Up and Down also switch the volume row.
void optionDotStep() {
    OptionCursor* c = optionCursor;
    if (padHeld & PAD_UP)
        c->dotY--;
    else if (padHeld & PAD_DOWN)
        c->dotY++;
    else if (padHeld & PAD_LEFT)
        c->dotX--;
    else if (padHeld & PAD_RIGHT)
        c->dotX++;
    // 636 and 476 are the screen size less the four pixels of the dot, so it stays wholly visible.
    c->dotX = c->dotX < 0 ? 0 : c->dotX > 636 ? 636 : c->dotX;
    c->dotY = c->dotY < 0 ? 0 : c->dotY > 476 ? 476 : c->dotY;
}

void optionDotTest(uint16_t* bits, int32_t pitch) {
    OptionCursor* c = optionCursor;
    // The middle four pixels of the 4×4 dot; touching a colour with its rim does not count.
    const int32_t probes[4][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    bool red = false, blue = false;
    for (const auto& p : probes) {
        int32_t x = c->dotX + p[0], y = c->dotY + p[1];
        // A probe outside the clip rectangle is skipped before the buffer is read.
        if (x < clipLeft || x >= clipRight || y < clipTop || y >= clipBottom) continue;
        uint16_t pixel = bits[y * pitch + x];
        red = red || pixel == burstRed;
        blue = blue || pixel == messageBlue;
    }
    // Red wins over blue. The 16 sparks take the old position in 16.16, so they must be spawned
    // before the dot jumps back to its start.
    if (red) {
        for (int32_t y = 0; y < dotSize; y++)
            for (int32_t x = 0; x < dotSize; x++)
                effectSpawnSpark((c->dotX + x) << 16, (c->dotY + y) << 16, 0, sparkColour);
        c->dotX = optionDotStartX;
        // A random number is drawn only on blue without red, and one in 64 raises the message.
        c->dotY = optionDotStartY;
    } else if (blue && (gameRandomNext() & 63) == 0) {
        popupAdd(popupText(PopupOptionSplash), 0x0841, PopupFromRight, -3, 0, 0);
    }
    uint16_t* tool;
    int toolPitch;
    if (surfaceLock(optionTool, &tool, &toolPitch)) {
        blitKeyed(bits, pitch, c->dotX, c->dotY, dotSize, dotSize, tool, toolPitch, 0, dotCellY);
        surfaceUnlock(optionTool);
    }
}

int optionStart() {
    sceneRelease = optionRelease;
    if (sceneStartLoader(2, 0, optionLoader) != 0) return 1;
    // Must precede the change of SceneProc: the title compares previousScene with optionStart to
    // keep its music playing and to pick its transition.
    previousScene = SceneProc;
    transitionCounter = 256;
    transitionProc = noiseOut;
    SceneProc = optionFrame;
    return 0;
}

// Returns 0 on the early exits too, and then optionCursor is not created.
int optionLoader() {
    if (loaderPicture(&gameArchive, "2/optionbg.gif", &optionBg, 640, 480)) return 0;
    if (loaderPicture(&gameArchive, "2/optiontool.gif", &optionTool, 512, 64)) return 0;
    if (loaderStopped()) return 0;
    if (popupLoadInLoader() != 0) return 0;
    optionCursor = new OptionCursor{440 * 65536, optionMusicRow, 0, optionDotStartX, optionDotStartY};
    // Paints into the loaded picture itself, so the tiles are drawn once a visit and optionDraw
    // copies them along with the background.
    decorateBackground();
    effectsClear();
    popupClear();
    return 0;
}

int optionFrame() {
    int loading = sceneLoadingFrame();
    if (loading >= 0) return loading;
    if (transitionProc == nullptr) {
        if (padPressed & PAD_X) closeDarkening();
        effectsUpdate();
        popupUpdate();
        optionVolumeStep();
        optionDotStep();
    }
    // Drawing goes on during a transition, and with it the dot test, although the input steps are
    // halted.
    backBufferDraw(optionDraw);
    sceneTransitionFrame();
    return 0;
}

int optionRelease() {
    popupRelease();
    surfaceRelease(&optionTool);
    surfaceRelease(&optionBg);
    delete optionCursor;
    optionCursor = nullptr;
    effectsClear();
    // A settings file that cannot be written costs the player the new volumes at the next start,
    // not the game: say so and go back to the title with them still in force.
    optionSaveResult = settingsWrite();
    if (optionSaveResult != 0)
        std::fprintf(stderr,
                     "vantor: cannot write the settings file data/5.bzo; the new volumes last only until "
                     "the game ends (is the data folder writable?)\n");
    sceneRelease = nullptr;
    SceneProc = titleStart;
    return 0;
}
