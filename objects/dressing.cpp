// The back and front layers of every stage and their scroll states.
#include "objects/dressing.h"

#include <algorithm>
#include <cstdio>

#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_screen.h"
#include "graphics/clip.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "objects/tile_animations.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/sine.h"
#include "stage/stage_globals.h"

// Scrolls and draws the picture layers behind and in front of a stage. dressingLoad fetches the
// two pictures for stageNo, dressingSetup fills the lists with the scroll states that stage needs,
// and dressingRelease frees both. In between, the four layer functions look up the stage's
// procedure by stageNo. Update procedures turn the camera position or a clock into offsets in the
// list payloads, and draw procedures read those offsets to choose the part of the picture to copy.
// A null picture draws nothing.
Surface* backPicture;
Surface* frontPicture;
ObjectList backLayerList;
ObjectList frontLayerList;
int32_t tileClock[8];
int32_t dressClock;
int32_t panClock;
int32_t frontSpawnClock;

// A v equal to width is left as it is: with width 1280, 2570 gives 10 but 2560 gives 1280.
// drawWrap accepts that, as its first strip is then empty and the second covers the full width.
// The single addition is enough for v down to -width.
int32_t bringInto(int32_t v, int32_t width) {
    while (v > width)
        v -= width;
    if (v < 0) v += width;
    return v;
}

namespace {

const char* const backNames[10] = {
    "2/action/more/back_0.jpg", "2/action/more/back_1.jpg", "2/action/more/back_2.jpg",
    "2/action/more/back_3.jpg", "2/action/more/back_4.jpg", "2/action/more/back_5.jpg",
    "2/action/more/back_6.jpg", "2/action/more/back_7.jpg", "2/action/more/back_8.jpg",
    "2/action/more/back_t.jpg",
};
const char* const frontNames[10] = {
    "2/action/more/front_0.gif", "2/action/more/front_1.gif", "2/action/more/front_2.gif",
    "2/action/more/front_3.gif", "2/action/more/front_4.gif", "2/action/more/front_5.gif",
    "2/action/more/front_6.gif", "2/action/more/front_7.jpg", "2/action/more/front_8.gif",
    "2/action/more/front_t.gif",
};

// The payload type is not checked, so on frontLayerList this fits stage 4 but not stage 5, which
// keeps RisingSprite there.
LayerState* firstLayer(ObjectList& list) {
    ObjectNode* n = list.first();
    return n ? listPayload<LayerState>(n) : nullptr;
}

// The part of the picture a layer may read. The strip blitters do not know the source size, so
// every draw first narrows the clip rectangle to what the picture holds.
struct SourceGuard {
    int32_t savedRight, savedBottom;
    // Screen column d reads source column sx + d - dx, so drawing must stop at dx + width - sx.
    // With a 640-wide picture, sx 200 and dx 0, the right clip drops to 440. Taking the minimum
    // means a guard can narrow the clip but not widen it.
    SourceGuard(const Surface* picture, int32_t dx, int32_t sx, int32_t dy, int32_t sy) {
        savedRight = clipRight;
        savedBottom = clipBottom;
        clipRight = std::min(clipRight, dx + picture->width - sx);
        clipBottom = std::min(clipBottom, dy + picture->height - sy);
    }
    // The clip edges are shared globals, so a guard that outlived its strip would narrow later
    // draws too.
    ~SourceGuard() {
        clipRight = savedRight;
        clipBottom = savedBottom;
    }
};

// Two full-height strips that make a picture `width` wide repeat sideways from offset x.
void drawWrap(uint16_t* bits, int32_t pitch, Surface* picture, int32_t width, int32_t x, int32_t sy,
              bool keyed) {
    // x must lie in 0 to width for both strips to have a non-negative width. With width 640 and x
    // 200, source columns 200 to 639 go to screen column 0, and source columns 0 to 199 follow at
    // column 440.
    if (picture == nullptr || x < 0 || x > width || sy < 0) return;
    uint16_t* src;
    int srcPitch;
    if (!surfaceLock(picture, &src, &srcPitch)) return;
    int32_t w = std::min(width, picture->width);
    // Past the picture's own width there is nothing left for the first strip, and w - x would be
    // negative.
    if (x <= w) {
        SourceGuard guard(picture, 0, x, 0, sy);
        if (keyed)
            blitColumnsKeyed(bits, pitch, 0, w - x, src, srcPitch, x, sy);
        else
            blitColumns(bits, pitch, 0, w - x, src, srcPitch, x, sy);
    }
    {
        // The first guard ended with its block, so this one starts from the caller's clip
        // rectangle, not the first strip's.
        SourceGuard guard(picture, width - x, 0, 0, sy);
        if (keyed)
            blitColumnsKeyed(bits, pitch, width - x, x, src, srcPitch, 0, sy);
        else
            blitColumns(bits, pitch, width - x, x, src, srcPitch, 0, sy);
    }
    surfaceUnlock(picture);
}

// A w×h region of a picture at (sx, sy) to the screen's top-left corner, by one of the copies.
template <class Copy>
void drawRegion(Surface* picture, int32_t sx, int32_t sy, int32_t w, int32_t h, Copy copy) {
    if (picture == nullptr || sx < 0 || sy < 0) return;
    uint16_t* src;
    int srcPitch;
    if (!surfaceLock(picture, &src, &srcPitch)) return;
    {
        // One guard covers the whole copy call. A callback that blits several times must keep its
        // source column at or below the screen column plus sx.
        SourceGuard guard(picture, 0, sx, 0, sy);
        copy(src, srcPitch, sx, sy, w, h);
    }
    surfaceUnlock(picture);
}

void drawFull(uint16_t* bits, int32_t pitch, int32_t sy) {
    drawRegion(backPicture, 0, sy, 640, 480,
               [&](const uint16_t* s, int32_t sp, int32_t sx, int32_t y, int32_t w, int32_t h) {
                   blitOpaque(bits, pitch, 0, 0, w, h, s, sp, sx, y);
               });
}

void drawFrontKeyed(uint16_t* bits, int32_t pitch, int32_t w) {
    drawRegion(frontPicture, 0, 0, w, 480,
               [&](const uint16_t* s, int32_t sp, int32_t sx, int32_t sy, int32_t ww, int32_t h) {
                   blitKeyed(bits, pitch, 0, 0, ww, h, s, sp, sx, sy);
               });
}

// Stage 0: the sky-road drifts sideways while the gate is open (flag bit 0).
void back0Update() {
    // Stepped before the early return, so the tile animations run even while the flag is clear.
    tileAnimationsStep(TileAnimationsA);
    LayerState* s = firstLayer(backLayerList);
    if (s == nullptr || (stageEventFlags & 1) == 0) return;
    s->x += s->step;
    // The step of 0x30000 is 3 pixels in 16.16, so 639 becomes 642 and wraps to 2. Subtracting the
    // width keeps the overshoot and holds x in the 0 to 640 range drawWrap accepts.
    if (s->x > (640 << 16)) s->x -= 640 << 16;
}
void back0Draw(uint16_t* bits, int32_t pitch) {
    if (LayerState* s = firstLayer(backLayerList))
        drawWrap(bits, pitch, backPicture, 640, s->x >> 16, 0, false);
}

void back1Update() {
    if (LayerState* s = firstLayer(backLayerList)) {
        s->x = bringInto(cameraX, 1280);
        s->y = cameraY;
    }
}
void back1Draw(uint16_t* bits, int32_t pitch) {
    if (LayerState* s = firstLayer(backLayerList))
        drawWrap(bits, pitch, backPicture, 1280, s->x, s->y, false);
}

void back2Update() {
    if (LayerState* s = firstLayer(backLayerList)) {
        // The picture moves one pixel for every 32 of the camera. The shift rounds down, so a
        // cameraX of -1 gives -1, then 1279.
        s->x = cameraX >> 5;
        if (s->x < 0) s->x += 1280;
        s->y = cameraY;
    }
}
void back2Draw(uint16_t* bits, int32_t pitch) {
    LayerState* s = firstLayer(backLayerList);
    if (s == nullptr) return;
    // A single strip without wrap-around: it spans 640 columns while x is at most 640, which holds
    // up to cameraX 20511.
    drawRegion(backPicture, s->x, s->y, 1280 - s->x, 480,
               [&](const uint16_t* src, int32_t sp, int32_t sx, int32_t sy, int32_t w, int32_t h) {
                   blitOpaque(bits, pitch, 0, 0, w, h, src, sp, sx, sy);
               });
}

void back3Update() {
    // One pixel for every 128 of the camera, so a full repeat takes 81920 camera pixels.
    if (LayerState* s = firstLayer(backLayerList)) s->x = bringInto(cameraX >> 7, 640);
}
void back3Draw(uint16_t* bits, int32_t pitch) {
    if (LayerState* s = firstLayer(backLayerList)) drawWrap(bits, pitch, backPicture, 640, s->x, 0, false);
}

// Stage 4: smoke drifting sideways, barely there.
void front4Update() {
    LayerState* s = firstLayer(frontLayerList);
    if (s == nullptr) return;
    // The step of 0x6666 is about 0.4 pixels, so a full turn takes some 1600 frames. x has to keep
    // its fraction, or the layer would never move.
    s->x += s->step;
    if (s->x > (640 << 16)) s->x -= 640 << 16;
}
void front4Draw(uint16_t* bits, int32_t pitch) {
    LayerState* s = firstLayer(frontLayerList);
    if (s == nullptr || frontPicture == nullptr) return;
    int32_t x = s->x >> 16;
    drawRegion(frontPicture, 0, 0, 640, 480,
               [&](const uint16_t* src, int32_t sp, int32_t, int32_t, int32_t, int32_t) {
                   // Both blits share drawRegion's guard, which stops screen columns at the
                   // picture width. The second strip reads column d - (640 - x) for screen column
                   // d; x is at most 640, so that is never above d and stays inside the picture.
                   // The guard also cuts off rows the picture lacks, as dressingLoad accepts fewer
                   // than 480 here.
                   int32_t w = std::min(640, frontPicture->width);
                   if (x <= w) blitAlphaKeyed(bits, pitch, 0, 0, w - x, 480, src, sp, x, 0, 4096);
                   blitAlphaKeyed(bits, pitch, 640 - x, 0, x, 480, src, sp, 0, 0, 4096);
               });
}

void backFullDraw(uint16_t* bits, int32_t pitch) {
    drawFull(bits, pitch, 0);
}

// Stage 5: motes rising from the water, one every 256 frames, swaying as they climb.
void front5Update() {
    frontSpawnClock += 1;
    if ((frontSpawnClock & 255) == 0) {
        // Two statements fix the order in which the random sequence is used: first the position,
        // then the sideways speed.
        int32_t r = gameRandomNext();
        int32_t r2 = gameRandomNext();
        RisingSprite sprite{};
        // The start column is 0 to 1023 pixels right of cameraX, so some motes begin beyond the
        // 640-pixel view and may sway or scroll into it.
        sprite.x = (cameraX + (r & 1023)) * 65536;
        sprite.y = (cameraY + 480) * 65536;
        // Maps 0 to 32767 onto -1.5 up to just under 1.5 pixels per frame; 16384 gives 0.
        sprite.vx = (int32_t)((r2 / 32768.0 * 3.0 - 1.5) * 65536.0);
        sprite.vy = -0x18000;
        listPushFront(&frontLayerList, sprite);
    }
    for (ObjectNode* n = frontLayerList.first(); n;) {
        RisingSprite* s = listPayload<RisingSprite>(n);
        s->age += 1;
        // Reversing every 32 frames makes the sway as wide as the speed allows, about 32 pixels at
        // 1 pixel per frame.
        if ((s->age & 31) == 0) s->vx = -s->vx;
        s->x += s->vx;
        s->y += s->vy;
        // With a still camera a mote climbs 1.5 pixels a frame from 480 to beyond -256 and goes on
        // its 491st step. The next node must come from listNodeUnlink, because n has left the
        // list.
        n = (s->y >> 16) < cameraY - 256 ? listNodeUnlink(n) : n->next;
    }
}
void front5Draw(uint16_t* bits, int32_t pitch) {
    // These blits run without a SourceGuard, so this size test keeps the 32 by 32 read inside the
    // picture.
    if (frontPicture == nullptr || frontPicture->width < 32 || frontPicture->height < 32) return;
    uint16_t* src;
    int srcPitch;
    if (!surfaceLock(frontPicture, &src, &srcPitch)) return;
    for (ObjectNode* n = frontLayerList.first(); n; n = n->next) {
        const RisingSprite* s = listPayload<RisingSprite>(n);
        blitAlphaKeyed(bits, pitch, (s->x >> 16) - cameraX, (s->y >> 16) - cameraY, 32, 32, src, srcPitch, 0,
                       0, 0x6000);
    }
    surfaceUnlock(frontPicture);
}

void back6Update() {
    tileAnimationsStep(TileAnimationsB);
}

// Stage 7: two skies cross-fading and two bands of peaks climbing at their own speeds.
void back7Update() {
    tileAnimationsStep(TileAnimationsC);
    dressClock += 1;
    for (ObjectNode* n = backLayerList.first(); n; n = n->next) {
        LayerState* s = listPayload<LayerState>(n);
        if (s->kind == 0) {
            // For kind 0, x holds an opacity and not an offset. Adding 128 to the 512-step index
            // shifts the wave a quarter turn, and the mask repeats the fade every 512 frames.
            s->x = (sinTable[(dressClock + 128) & 511] >> 2) + 45056;
        } else if (s->kind == 1) {
            s->x = bringInto(cameraX >> 4, 1280);
            // back7Draw adds 960 to this y. The cap of 480 makes the 480-row window end at row
            // 1919, just above the skies.
            s->y = std::min(cameraY >> 6, 480);
        } else {
            s->x = bringInto(cameraX >> 2, 1280);
            // This band lies in rows 0 to 959. A cameraY of 4000 gives 500, capped to 480 so that
            // the window does not run into the kind 1 band at row 960.
            s->y = std::min(cameraY >> 3, 480);
        }
    }
}
void back7Draw(uint16_t* bits, int32_t pitch) {
    auto alphaRegion = [&](int32_t sx, int32_t alpha) {
        drawRegion(backPicture, sx, 1920, 640, 480,
                   [&](const uint16_t* src, int32_t sp, int32_t x, int32_t y, int32_t w, int32_t h) {
                       blitAlpha(bits, pitch, 0, 0, w, h, src, sp, x, y, alpha);
                   });
    };
    // The skies sit side by side from row 1920, at columns 0 and 640. This one has a fixed
    // opacity; the changing opacity of the other makes the fade.
    alphaRegion(0, 0x8000);
    for (ObjectNode* n = backLayerList.first(); n; n = n->next) {
        const LayerState* s = listPayload<LayerState>(n);
        if (s->kind == 0)
            alphaRegion(640, s->x);
        else
            drawWrap(bits, pitch, backPicture, 1280, s->x, s->kind == 1 ? s->y + 960 : s->y, true);
    }
}

void back8Update() {
    tileAnimationsStep(TileAnimationsD);
}
void back8Draw(uint16_t* bits, int32_t pitch) {
    // Flag bit 0 switches to the picture's second block of 480 rows.
    drawFull(bits, pitch, (stageEventFlags & 1) ? 480 : 0);
}

void front2Draw(uint16_t* bits, int32_t pitch) {
    drawFrontKeyed(bits, pitch, 512);
}
void front7Draw(uint16_t* bits, int32_t pitch) {
    drawFrontKeyed(bits, pitch, 640);
}

} // namespace

// An update and a draw entry for the same stage must agree on what the list payload means. Stages
// 5 and 9 need no back update because they draw a fixed picture.
const LayerUpdateProc backUpdate[10] = {back0Update, back1Update, back2Update, back3Update, nullptr,
                                        nullptr,     back6Update, back7Update, back8Update, nullptr};
const LayerDrawProc backDraw[10] = {back0Draw,    back1Draw,    back2Draw, back3Draw, nullptr,
                                    backFullDraw, backFullDraw, back7Draw, back8Draw, backFullDraw};
const LayerUpdateProc frontUpdate[10] = {nullptr,      nullptr, nullptr, nullptr, front4Update,
                                         front5Update, nullptr, nullptr, nullptr, nullptr};
const LayerDrawProc frontDraw[10] = {nullptr,    nullptr, front2Draw, nullptr, front4Draw,
                                     front5Draw, nullptr, front7Draw, nullptr, nullptr};

namespace {
bool stageInRange() {
    return stageNo >= 0 && stageNo < 10;
}
} // namespace

void backLayerUpdate() {
    if (stageInRange() && backUpdate[stageNo]) backUpdate[stageNo]();
}
void backLayerDraw(uint16_t* bits, int32_t pitch) {
    if (stageInRange() && backDraw[stageNo]) backDraw[stageNo](bits, pitch);
}
void frontLayerUpdate() {
    if (stageInRange() && frontUpdate[stageNo]) frontUpdate[stageNo]();
}
void frontLayerDraw(uint16_t* bits, int32_t pitch) {
    if (stageInRange() && frontDraw[stageNo]) frontDraw[stageNo](bits, pitch);
}

int dressingLoad() {
    if (!stageInRange()) return 1;
    // The least each layer reads; stage 4 never shows its back picture, and the stages without a
    // front layer never show theirs.
    static const int32_t backMin[10][2] = {{640, 480}, {640, 480}, {640, 480}, {640, 480}, {1, 1},
                                           {640, 480}, {640, 480}, {640, 480}, {640, 480}, {640, 480}};
    // The sizes follow the draws: 512 columns for front2Draw, 640 for front7Draw, one 32 by 32
    // sprite for stage 5.
    static const int32_t frontMin[10][2] = {{1, 1},   {1, 1}, {512, 480}, {1, 1}, {640, 1},
                                            {32, 32}, {1, 1}, {640, 480}, {1, 1}, {1, 1}};
    if (pictureLoad(&gameArchive, backNames[stageNo], &backPicture, backMin[stageNo][0],
                    backMin[stageNo][1]) != 0)
        return 1;
    return pictureLoad(&gameArchive, frontNames[stageNo], &frontPicture, frontMin[stageNo][0],
                       frontMin[stageNo][1]);
}

void dressingSetup() {
    // Emptying both lists first keeps a repeated set-up from stacking a second state on the old
    // one.
    listFreeAll(&backLayerList);
    listFreeAll(&frontLayerList);
    std::fill(tileClock, tileClock + 8, 0);
    dressClock = panClock = frontSpawnClock = 0;
    switch (stageNo) {
    case 0:
        listPushFront(&backLayerList, LayerState{0, 0, 0x30000, 0});
        break;
    case 1:
    case 2:
    case 3:
        listPushFront(&backLayerList, LayerState{0, 0, 0, 0});
        break;
    case 4:
        listPushFront(&frontLayerList, LayerState{0, 0, 0x6666, 0});
        break;
    case 7:
        // Pushing at the front leaves kind 2 first and kind 0 last, and back7Draw draws in that
        // order.
        for (int32_t kind = 0; kind < 3; kind++)
            listPushFront(&backLayerList, LayerState{0, 0, 0, kind});
        break;
    default:
        break;
    }
}

void dressingRelease() {
    listFreeAll(&backLayerList);
    listFreeAll(&frontLayerList);
    surfaceRelease(&backPicture);
    surfaceRelease(&frontPicture);
}
