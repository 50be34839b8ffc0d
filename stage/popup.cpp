// Pop-up messages: the cache, the lanes, the motion and the drawing.
#include "stage/popup.h"

#include "graphics/blit_copy.h"
#include "graphics/clip.h"
#include "graphics/glyph_text.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "resources/archive.h"
#include "shell/loader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

Surface* popupFont;
Surface* popupCache;
int32_t popupCount;
int32_t popupNextSlot;
ObjectList popupList;

static const int popupSlots = 32;
static const int32_t laneStep = 32;
static const int32_t stillFrames = 240;

// Copies src into dst at twice its size: pixel (x, y) of dst is pixel (x/2, y/2) of src. On an
// empty destination this is the nearest-neighbour keyed stretch, done without the clip
// rectangle, which the main thread may be using while a loader runs.
static void doubleInto(const Surface* src, Surface* dst) {
    int w = std::min(src->width * 2, dst->width), h = std::min(src->height * 2, dst->height);
    for (int y = 0; y < h; y++) {
        const uint16_t* from = src->pixels + (size_t)(y >> 1) * src->pitch;
        uint16_t* to = dst->pixels + (size_t)y * dst->pitch;
        for (int x = 0; x < w; x++)
            to[x] = from[x >> 1];
    }
}

int popupLoad() {
    Surface* talkFont = nullptr;
    if (surfaceCreate(&popupFont, 512, 7104) != 0 || surfaceCreate(&popupCache, 1024, 1024) != 0 ||
        archiveLoad(&gameArchive, "2/action/subscene/talkfont.gif") != 0 ||
        surfaceFromImage(&talkFont, gameArchive.lastData, gameArchive.lastSize) != 0) {
        surfaceRelease(&popupFont);
        surfaceRelease(&popupCache);
        return 1;
    }
    doubleInto(talkFont, popupFont);
    surfaceRelease(&talkFont);
    return 0;
}

int popupLoadInLoader() {
    if (popupLoad() == 0) return 0;
    std::fprintf(stderr,
                 "vantor: cannot make the pop-up font from the talk font; the data folder is incomplete\n");
    loaderFail();
    return 1;
}

// The first cache row from popupNextSlot on that no live message shows, so that a message on
// screen never changes its text. With fewer than 32 messages alive there always is one.
static int32_t freeSlot() {
    for (int k = 0; k < popupSlots; k++) {
        int32_t slot = (popupNextSlot + k) % popupSlots;
        bool used = false;
        for (ObjectNode* n = popupList.first(); n != nullptr && !used; n = n->next)
            used = listPayload<Popup>(n)->cacheY == slot * 32;
        if (!used) return slot;
    }
    return popupNextSlot;
}

// The first lane from 32 on, in steps of 32, in which no sliding message is still entering:
// from the right, one whose right end has not yet come past the right edge; from the left, one
// whose left end has not yet come past the left edge. A message added earlier in the same frame,
// still wholly outside (x = 640, or x = −width), counts as entering too, so that two messages
// added together never share a lane.
static int32_t freeLane(bool fromRight) {
    int32_t lane = laneStep;
    for (ObjectNode* n = popupList.first(); n != nullptr;) {
        const Popup* p = listPayload<Popup>(n);
        bool entering = fromRight ? p->x <= 640 && p->x + p->width >= 641 : p->x < 0 && p->x + p->width >= 0;
        if (p->mode != PopupStill && p->lane == lane && entering) {
            lane += laneStep;
            n = popupList.first();
        } else {
            n = n->next;
        }
    }
    return lane;
}

void popupAdd(const char* text, uint16_t colour, int32_t mode, int32_t speed, int32_t x, int32_t y) {
    if (popupCount >= popupSlots) return;
    int32_t slot = freeSlot();
    popupNextSlot = (slot + 1) % popupSlots;
    popupCount++;
    int32_t left = clipLeft, top = clipTop, right = clipRight, bottom = clipBottom;
    setClipRect(1024, 1024);
    int silent = renderGlyphText(popupCache, popupFont, 0, slot * 32, colour, "%s", text);
    clipLeft = left, clipTop = top, clipRight = right, clipBottom = bottom;
    // renderGlyphText formats into 256 bytes; a row holds 32 glyphs.
    int32_t length = (int32_t)std::min<size_t>(std::strlen(text), 255);
    Popup p{};
    p.width = std::clamp<int32_t>((length - silent) * 32, 0, 1024);
    p.mode = mode;
    p.cacheY = slot * 32;
    if (mode == PopupStill) {
        p.x = x;
        p.y = y;
        p.lane = y;
    } else {
        p.x = mode == PopupFromRight ? 640 : -p.width;
        p.lane = freeLane(mode == PopupFromRight);
        p.y = p.lane > 832 ? p.lane - 832 : p.lane > 416 ? p.lane - 416 : p.lane;
        p.speed = speed;
    }
    listPushFront(&popupList, p);
}

// Whether a message has run its course after this frame's step.
static bool popupStep(Popup* p) {
    switch (p->mode) {
    case PopupFromRight:
        p->x += p->speed;
        return p->x + p->width < 0;
    case PopupFromLeft:
        p->x += p->speed;
        return p->x >= 641;
    case PopupStill:
        p->age++;
        return p->age >= stillFrames + 1;
    default:
        return true; // a mode no caller makes: never left on screen for ever
    }
}

void popupUpdate() {
    for (ObjectNode* n = popupList.first(); n != nullptr;) {
        if (popupStep(listPayload<Popup>(n))) {
            n = listNodeUnlink(n);
            popupCount--;
        } else {
            n = n->next;
        }
    }
}

void popupDraw(uint16_t* bits, int32_t pitch) {
    uint16_t* cache;
    int cachePitch;
    if (!surfaceLock(popupCache, &cache, &cachePitch)) return;
    for (ObjectNode* n = popupList.first(); n != nullptr; n = n->next) {
        const Popup* p = listPayload<Popup>(n);
        int32_t first = std::min<int32_t>(p->width, 512);
        blitKeyed(bits, pitch, p->x, p->y, first, 32, cache, cachePitch, 0, p->cacheY);
        if (p->width > 512)
            blitKeyed(bits, pitch, p->x + 512, p->y, p->width - 512, 32, cache, cachePitch, 512, p->cacheY);
    }
    surfaceUnlock(popupCache);
}

void popupClear() {
    listFreeAll(&popupList);
    popupCount = 0;
    popupNextSlot = 0;
}

void popupRelease() {
    popupClear();
    surfaceRelease(&popupFont);
    surfaceRelease(&popupCache);
}
