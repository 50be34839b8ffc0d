// The stage title sequence.
#include "stage/stage_title.h"

#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/effects.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "sound/music.h"
#include "stage/popup.h"
#include "stage/popup_texts.h"
#include "stage/stage_globals.h"
#include "stage/stage_sounds.h"

// Runs a timed sequence from one record in stageTitleList. stageTitleInit creates the record, each
// update moves it by its clock, and drawing only reads it. The last update switches the phase,
// starts the music and frees the record, after which update and draw find an empty list and do
// nothing. The pictures must be loaded before drawing; they outlast the record, so a new init can
// run the sequence again.
Surface* stageTitlePicture;
Surface* stageTitleSheet;
ObjectList stageTitleList;

// Each value is a cell column on the sheet, 16 pixels wide: 10 is drawn from x 160.
const int8_t stageTitleCodes[10][14] = {
    {1, 2, 0, 3, 0, 3, 0, 1, 1, 1, 0, 2, 0, 2},      {10, 10, 10, 10, 10, 1, 0, 3, 9, 0, 0, 7, 2, 9},
    {10, 10, 10, 10, 10, 2, 1, 8, 4, 9, 1, 1, 0, 1}, {10, 10, 10, 10, 10, 2, 1, 8, 6, 0, 0, 4, 1, 0},
    {10, 10, 10, 10, 10, 8, 0, 1, 0, 2, 0, 6, 0, 2}, {10, 10, 10, 10, 10, 7, 9, 1, 2, 0, 0, 8, 0, 8},
    {1, 2, 0, 3, 0, 3, 0, 1, 1, 1, 0, 2, 0, 1},      {10, 10, 10, 10, 10, 10, 2, 0, 2, 4, 1, 1, 2, 9},
    {10, 10, 10, 10, 10, 2, 1, 8, 5, 9, 1, 1, 0, 1}, {10, 10, 10, 10, 10, 10, 2, 0, 1, 2, 0, 1, 2, 7},
};
// {1, 5} shows as 15.
const int8_t stageTitleMinutes[10][2] = {{3, 0}, {1, 5}, {1, 5}, {2, 0}, {1, 0},
                                         {2, 5}, {2, 0}, {3, 0}, {2, 5}, {1, 0}};

namespace {

const char* const pictureName = "2/action/subscene/stagetitle.gif";
const char* const sheetName = "2/action/subscene/stagetitletool.gif";
// The heading makes 32 steps of (8, 3) from (-192, -64) and stops at (64, 32). The other plates
// make 32 steps of 8 and stop at x 64 on their own row.
constexpr int32_t plateStartY[5] = {-64, 96, 176, 256, 336};

// A stage number outside 0 to 9 uses row 0 of the tables and of both pictures.
int32_t titleStage() {
    return stageNo >= 0 && stageNo <= 9 ? stageNo : 0;
}

StageTitle* currentTitle() {
    ObjectNode* node = stageTitleList.first();
    return node != nullptr ? listPayload<StageTitle>(node) : nullptr;
}

// The plates slide in, the time line fades in, blinks and comes back, the picture comes and goes.
void stageTitleMotion(StageTitle* title, int32_t t) {
    if (t < 32) {
        title->plateX[0] += 8;
        title->plateY[0] += 3;
    } else if (t < 160) {
        // One plate at a time: t 32 to 63 moves plate 1, and t 128 to 159 moves plate 4.
        title->plateX[1 + (t - 32) / 32] += 8;
    } else if (t < 192) {
        // The steps add up to exact full or zero alpha: 32 × 2048 = 65536, then 8 × 8192 back to
        // 0, then 64 × 1024 up to 65536. Changing a range means changing its step too.
        title->timeAlpha += 2048;
    } else if (t < 200) {
        title->timeAlpha -= 8192;
    } else if (t < 264) {
        title->timeAlpha += 1024;
    } else if (t >= 288 && t < 416) {
        // 128 steps of 512 reach 65536; the picture then holds until t 454 and takes as many steps
        // back to 0.
        title->pictureAlpha += 512;
    } else if (t >= 454 && t < 582) {
        title->pictureAlpha -= 512;
    }
}

// The hand-over to the action phase.
void stageTitleEnd() {
    stagePhase = PhaseAction;
    // The mask keeps the offset within 0 to 3, so four consecutive texts must start at PopupEasy.
    popupAdd(popupText((PopupText)(PopupEasy + (difficulty & 3))), 31, PopupFromRight, -3, 0, 0);
    // Six rows of seven make 42 sparkles, each taking a GameRandom draw, so the grid size affects
    // the random sequence of the run.
    for (int32_t y = 64; y <= 224; y += 32) {
        for (int32_t x = 64; x <= 352; x += 48) {
            int32_t cell = gameRandomNext() & 7;
            effectSpawn(x << 16, y << 16, cell, 1);
        }
    }
    if (!soundIsPlaying(stageSounds[StageSoundKirann])) soundPlay(stageSounds[StageSoundKirann]);
    soundPlayLooping(stageMusic);
    // This frees the record that stageTitleUpdate still points to, so nothing may touch the title
    // afterwards.
    listFreeAll(&stageTitleList);
}

} // namespace

int stageTitleLoad() {
    if (pictureLoad(&gameArchive, pictureName, &stageTitlePicture, 2560, 352) != 0) return 1;
    return pictureLoad(&gameArchive, sheetName, &stageTitleSheet, 1376, 704);
}

void stageTitleInit() {
    listFreeAll(&stageTitleList);
    StageTitle title{};
    for (int k = 0; k < 5; k++) {
        title.plateX[k] = -192;
        title.plateY[k] = plateStartY[k];
    }
    int32_t s = titleStage();
    for (int i = 0; i < 14; i++) {
        // Frames 30, 46 and so on up to 238, so the code settles from left to right.
        title.revealFrame[i] = (int16_t)(16 * i + 30);
        title.codeTarget[i] = stageTitleCodes[s][i];
        title.codeShown[i] = (int8_t)(gameRandomNext() & 15);
    }
    title.timeDigits[0] = stageTitleMinutes[s][0];
    title.timeDigits[1] = stageTitleMinutes[s][1];
    listPushFront(&stageTitleList, title);
}

void stageTitleUpdate() {
    StageTitle* title = currentTitle();
    if (title == nullptr) return;
    int32_t t = title->clock;
    stageTitleMotion(title, t);
    for (int i = 0; i < 14; i++) {
        // The draw is made for settled cells too, which keeps the number of draws per step fixed.
        // Cell 0 shows its target from t 31 on, cell 13 from t 239.
        title->codeShown[i] = (int8_t)(gameRandomNext() & 15);
        if (t > title->revealFrame[i]) title->codeShown[i] = title->codeTarget[i];
    }
    title->clock++;
    // t is the clock before the increment, so the last update has t 600.
    if (t >= stageTitleUpdates - 1) stageTitleEnd();
}

void stageTitleDraw(uint16_t* bits, int32_t pitch) {
    const StageTitle* title = currentTitle();
    if (title == nullptr) return;
    uint16_t *sheet, *picture;
    int sheetPitch, picturePitch;
    if (!surfaceLock(stageTitleSheet, &sheet, &sheetPitch)) return;
    if (!surfaceLock(stageTitlePicture, &picture, &picturePitch)) {
        // The first lock must be given back when the second fails.
        surfaceUnlock(stageTitleSheet);
        return;
    }
    int32_t row = titleStage() * 64;
    int32_t hx = title->plateX[0], hy = title->plateY[0];
    blitKeyed(bits, pitch, hx, hy, 352, 64, sheet, sheetPitch, 0, row);
    for (int i = 0; i < 14; i++) {
        // The shifts split the code into groups of ten, two and two cells with 32 empty pixels
        // between them.
        int32_t shift = i < 10 ? -32 : i < 12 ? 0 : 32;
        blitKeyed(bits, pitch, hx + 48 + 16 * i + shift, hy + 16, 16, 32, sheet, sheetPitch,
                  title->codeShown[i] * 16, 640);
    }
    for (int k = 1; k <= 4; k++)
        blitKeyed(bits, pitch, title->plateX[k], title->plateY[k], 256, 64, sheet, sheetPitch,
                  352 + 256 * (k - 1), row);
    int32_t a = title->timeAlpha;
    // The mask changes the cell every 16 updates and runs through sixteen cells in 256.
    blitAlphaKeyed(bits, pitch, 128, 412, 16, 32, sheet, sheetPitch, title->clock & 0xF0, 672, a);
    // The digits follow those sixteen cells: digit 3 is read from x 304.
    blitAlphaKeyed(bits, pitch, 144, 412, 16, 32, sheet, sheetPitch, (title->timeDigits[0] + 16) * 16, 672,
                   a);
    blitAlphaKeyed(bits, pitch, 160, 412, 16, 32, sheet, sheetPitch, (title->timeDigits[1] + 16) * 16, 672,
                   a);
    blitAlphaKeyed(bits, pitch, 176, 412, 48, 32, sheet, sheetPitch, 416, 672, a);
    blitAlphaKeyed(bits, pitch, 352, 92, 256, 352, picture, picturePitch, titleStage() * 256, 0,
                   title->pictureAlpha);
    surfaceUnlock(stageTitlePicture);
    surfaceUnlock(stageTitleSheet);
}

void stageTitleRelease() {
    listFreeAll(&stageTitleList);
    surfaceRelease(&stageTitlePicture);
    surfaceRelease(&stageTitleSheet);
}
