// The ending's start, loader, show, drawing and release.
#include "frontend/ending.h"

#include "combat/bullets.h"
#include "combat/enemies.h"
#include "combat/enemy_record.h"
#include "frontend/ending_cards.h"
#include "frontend/ending_texts.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/effects.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "objects/items.h"
#include "records/ranking_scene.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/loader.h"
#include "shell/scene.h"
#include "shell/scene_frame.h"
#include "shell/settings.h"
#include "sound/music.h"
#include "stage/popup.h"
#include "stage/screen_overlays.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

#include <cstdio>

// Plays the ending as a script driven by a step counter. endingStart launches endingLoader, which
// loads the pictures, map and music and then empties the object pools. After that endingFrame runs
// endingStep whenever no transition is active: it raises endingCounter, starts whatever
// timedScript has for that number and updates cards, effects, pop-ups, overlays, items, bullets
// and enemies, which endingDraw then paints. The last step starts a fade-out, and endingRelease
// frees the resources and passes on to the ranking scene.
Surface* endingBackground;
// Steps taken, not frames shown: holding Ctrl adds 32 in one frame. The loader sets it to 0, so
// the first step is number 1.
uint16_t endingCounter;

namespace {

constexpr int32_t px = 65536;
const char* const endingMusicPath = "data/3/skovb14.oto";
constexpr uint16_t captionColour = 0xFFFF, shadowColour = 0x10A2;

// How an event shows its texts: captions A (64, 96) and B (96, 128) and a scrolling line; A and
// B only; one caption at (64, 128) or (96, 128); a scrolling line only.
enum Layout : uint8_t { CaptionsAndLine, CaptionsOnly, LoneLow, LoneRight, LineOnly };

// One entry of the show: at step `counter` the card appears together with its texts. Which of a
// and b are used depends on the layout, while `line` is used whenever it is not negative.
struct CardEvent {
    uint16_t counter;
    int16_t card;
    Layout layout;
    int8_t a, b, line; // text ids (ending_texts.h); −1 none
};

// The cards in the order of the show, with their texts.
constexpr CardEvent cardEvents[] = {
    {120, 16, CaptionsAndLine, 0, 1, 2},     {380, 17, CaptionsAndLine, 3, 4, 5},
    {640, 18, CaptionsAndLine, 6, 7, 8},     {900, 19, CaptionsOnly, 9, 10, -1},
    {1160, 20, CaptionsAndLine, 11, 12, 13}, {1460, 0, CaptionsAndLine, 14, 14, 15},
    {1720, 1, CaptionsAndLine, 16, 17, 18},  {1980, 2, CaptionsAndLine, 19, 20, 21},
    {2240, 3, CaptionsAndLine, 22, 22, 22},  {2500, 4, CaptionsAndLine, 23, 24, 25},
    {2760, 5, CaptionsAndLine, 26, 27, 28},  {3020, 6, CaptionsAndLine, 29, 30, 31},
    {3280, 7, CaptionsAndLine, 32, 33, 33},  {3540, 8, CaptionsAndLine, 34, 35, 36},
    {3800, 9, CaptionsAndLine, 37, 38, 39},  {4060, 10, CaptionsAndLine, 40, 41, 42},
    {4320, 11, CaptionsOnly, 43, 44, -1},    {4580, 21, LoneLow, 45, -1, -1},
    {4840, 22, LoneLow, 46, -1, -1},         {5100, 23, LoneLow, 47, -1, -1},
    {5400, 24, CaptionsAndLine, 48, 49, 50}, {5660, 25, CaptionsAndLine, 51, 52, 53},
    {5920, 26, CaptionsAndLine, 54, 55, 56}, {6180, 27, CaptionsAndLine, 57, 58, 59},
    {6440, 28, LoneRight, 60, -1, -1},       {6700, 29, LoneRight, 61, -1, -1},
    {6960, 30, LoneRight, 62, -1, -1},       {7300, 31, LineOnly, -1, -1, 63},
};

void caption(int text, int32_t x, int32_t y) {
    popupAdd(endingText(text), captionColour, PopupStill, 0, x, y);
    popupAdd(endingText(text), shadowColour, PopupStill, 0, x + 2, y + 2); // newer: drawn first
}

void scrollingLine(int text) {
    popupAdd(endingText(text), shadowColour, PopupFromRight, -3, 0, 0);
}

void cardEvent(const CardEvent& e) {
    endingCardAdd(e.card, 320 * px, 240 * px);
    switch (e.layout) {
    case CaptionsAndLine:
    case CaptionsOnly:
        caption(e.a, 64, 96);
        caption(e.b, 96, 128);
        break;
    case LoneLow:
        caption(e.a, 64, 128);
        break;
    case LoneRight:
        caption(e.a, 96, 128);
        break;
    default:
        break;
    }
    // Decided by the id and not by the layout, which is why CaptionsAndLine and CaptionsOnly can
    // share a case and LineOnly needs none.
    if (e.line >= 0) scrollingLine(e.line);
}

void bulletShower() {
    for (int32_t i = 0; i < 128; i++) {
        // The draws are taken in separate declarations because C++ leaves the order of evaluating
        // call arguments open; this way each number always goes to the same use.
        int32_t r1 = gameRandomNext(), r2 = gameRandomNext(), r3 = gameRandomNext(), r4 = gameRandomNext();
        // Positions are 16.16, x 0 to 511 and y 0 to 255. 0x50000 is 5.0, so a draw of 0 gives −5
        // and a draw of 16384 gives 20 × 16384 − 0x50000 = 0.
        spawnBulletFan(1, (r4 & 511) << 16, (r3 & 255) << 16, 20 * r2 - 0x50000, 20 * r1 - 0x50000, 0, 0, 0,
                       0, 0, 0, i & 63, i & 7, 0, 0, 0);
    }
}

void itemShower() {
    for (int32_t i = 0; i < 128; i++) {
        int32_t r1 = gameRandomNext(), r2 = gameRandomNext();
        // The count is raised before each spawn and never passes DroppedItemLimit here. The random
        // numbers are drawn even when the limit is reached, so the sequence moves on by the same
        // amount either way.
        if (droppedCount < DroppedItemLimit) {
            droppedCount++;
            spawnItem((r2 & 511) << 16, (r1 & 255) << 16, i & 7);
        }
    }
}

void enemyFlock() {
    for (int32_t i = 0; i < 32; i++) {
        int32_t r1 = gameRandomNext(), r2 = gameRandomNext(), r3 = gameRandomNext(), r4 = gameRandomNext();
        // The 32 enemies use each of 16 graphics twice, with 1 hit point for even i and 2 for odd:
        // i = 21 gives graphic 5 and 2 points. Subtracting 0x40000 centres the speeds on a draw of
        // 16384.
        endingEnemyAdd(i & 15, (r4 & 511) << 16, (r3 & 255) << 16, 16 * r2 - 0x40000, 16 * r1 - 0x40000,
                       (i & 1) ? 2 : 1);
    }
}

void timedScript(uint16_t n) {
    for (const CardEvent& e : cardEvents)
        if (e.counter == n) cardEvent(e);
    switch (n) {
    case 30:
        if (stageMusic != nullptr) soundPlay(stageMusic);
        break;
    case 4640:
        bulletShower();
        break;
    case 4900:
        itemShower();
        break;
    case 5160:
        enemyFlock();
        break;
    case 6500:
        addScreenOverlay(OverlayMirror, 180, 0, 0, 640, 480, 128, 0);
        break;
    case endingLastStep:
        transitionColour = 0;
        transitionLevel = 0;
        transitionProc = fadeOut;
        break;
    default:
        break;
    }
}

// A load step of the loader: on failure the abort bit and a line on stderr.
bool failed(int result, const char* what) {
    // A stopped loader also counts as failed although the load itself returned 0; the caller then
    // gives up without a message or the abort bit.
    if (result == 0 && !loaderStopped()) return false;
    if (result != 0) {
        std::fprintf(stderr, "vantor: cannot load %s for the ending; the data folder is incomplete\n", what);
        loaderFail();
    }
    return true;
}

int loadMap() {
    if (archiveLoad(&gameArchive, "2/endingmap.map") != 0) return 1;
    // Builds from the entry just loaded, which the archive keeps in lastData and lastSize, so no
    // other load may come between the two calls.
    return mapBuild(gameArchive.lastData, gameArchive.lastSize);
}

void emptyPools() {
    effectsClear();
    popupClear();
    screenOverlaysClear();
    itemsReset();
    bulletsReset();
    enemiesReset();
    cameraX = cameraY = 0;
    endingCounter = 0;
    // Needs the music already loaded, one reason why the loader calls emptyPools last. Playing
    // starts only at step 30.
    soundSetVolume(stageMusic, bgmVolume);
    endingCardsClear();
}

void endingDraw(uint16_t* bits, int32_t pitch) {
    uint16_t* bg;
    int bgPitch;
    if (surfaceLock(endingBackground, &bg, &bgPitch)) {
        blitOpaqueExact(bits, pitch, 0, 0, 640, 480, bg, bgPitch, 0, 0);
        surfaceUnlock(endingBackground);
        // Done before anything else is painted, so only the background is darkened. The rest goes
        // from back to front, with the overlays over the finished picture.
        darkenScreen(bits, pitch, 0x2000);
    }
    effectsDraw(bits, pitch);
    popupDraw(bits, pitch);
    endingCardsDraw(bits, pitch);
    itemsDraw(bits, pitch);
    drawBullets(bits, pitch);
    drawEnemies(bits, pitch);
    drawScreenOverlays(bits, pitch);
}

} // namespace

int endingCardFirstText(int card) {
    for (const CardEvent& e : cardEvents)
        if (e.card == card) return e.a >= 0 ? e.a : e.line;
    return -1;
}

void endingEnemyAdd(int32_t graphic, int32_t x, int32_t y, int32_t vx, int32_t vy, int32_t hp) {
    EnemyScriptEntry entry{};
    entry.graphic = graphic;
    entry.hp = hp;
    Enemy* e = createEnemy(&entry, x, y);
    // The entry is a local that ends with this call, so the enemy must not keep a pointer to it.
    e->script = nullptr; // made from no script entry
    e->vx = vx;
    e->vy = vy;
    enemyCount++; // all 32 of the flock, past the stage's limit
}

void endingStep() {
    endingCounter++;
    // A burst every 32 steps. x runs to 1023 on a screen 640 wide, so some start beyond the right
    // edge.
    if ((endingCounter & 31) == 0) {
        int32_t r1 = gameRandomNext(), r2 = gameRandomNext(), r3 = gameRandomNext(), r4 = gameRandomNext();
        effectSpawn((r4 & 1023) << 16, (r3 & 255) << 16, r2 & 7, r1 & 1);
    }
    // Runs before the updates, so whatever an event creates is already updated in the same step.
    timedScript(endingCounter);
    endingCardsUpdate();
    effectsUpdate();
    popupUpdate();
    ageScreenOverlays();
    itemsUpdate();
    updateBullets();
    updateEnemies();
}

int endingStart() {
    sceneRelease = endingRelease;
    if (sceneStartLoader(2, 0, endingLoader) != 0) return 1;
    previousScene = SceneProc;
    SceneProc = endingFrame;
    if (stageExitRequest == ExitToRanking) {
        transitionCounter = 92;
        transitionProc = doorsOpen;
    } else {
        transitionLevel = 0x10000;
        transitionProc = fadeIn;
    }
    return 0;
}

// Stops at the first load that fails and still returns 0; the failure is reported through
// loaderFail inside failed().
int endingLoader() {
    // Each picture at least as large as the show cuts from it: the whole screen, and the 32
    // blocks of 192×128 of the name sheet.
    if (failed(loaderPicture(&gameArchive, "2/endingbg.jpg", &endingBackground, 640, 480), "2/endingbg.jpg"))
        return 0;
    if (failed(
            loaderPicture(&gameArchive, "2/action/subscene/talkeffectname.gif", &endingNameSheet, 384, 2048),
            "the name pictures"))
        return 0;
    if (failed(loadMap(), "2/endingmap.map")) return 0;
    if (failed(soundLoadFile(endingMusicPath, &stageMusic), endingMusicPath)) return 0;
    if (failed(popupLoad(), "the pop-up font")) return 0;
    // Created only if there is none yet, so an existing one is reused and not lost; endingRelease
    // frees it in both cases.
    if (overlayScratch == nullptr && failed(surfaceCreate(&overlayScratch, 640, 480), "a 640×480 picture"))
        return 0;
    if (failed(itemSheetLoad(), "2/action/item/item.gif")) return 0;
    if (failed(loadBulletSheets(), "the bullet pictures")) return 0;
    if (failed(loadEnemyImages(), "the enemy pictures")) return 0;
    emptyPools();
    return 0;
}

int endingFrame() {
    int loading = sceneLoadingFrame();
    if (loading >= 0) return loading;
    if (transitionProc == nullptr) {
        endingStep();
        // Ctrl adds 31 steps to the one above, so 32 pass for each picture drawn. Held from the
        // start, it brings the card of step 7300 in the 229th such frame, as 228 × 32 = 7296.
        if (padHeld & PAD_CTRL)
            for (int i = 0; i < 31; i++)
                endingStep();
    }
    backBufferDraw(endingDraw);
    sceneTransitionFrame();
    return 0;
}

// Gives back what the loader made and empties the pools that other scenes share, then clears
// sceneRelease, as there is nothing left to release, and names rankingStart as the next scene.
int endingRelease() {
    surfaceRelease(&endingBackground);
    surfaceRelease(&endingNameSheet);
    popupRelease();
    surfaceRelease(&overlayScratch);
    screenOverlaysClear();
    itemsRelease();
    bulletsRelease();
    freeEnemies();
    endingCardsClear();
    effectsClear();
    mapRelease();
    stageMusicRelease();
    sceneRelease = nullptr;
    SceneProc = rankingStart;
    return 0;
}
