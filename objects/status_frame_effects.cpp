// The status frame's effects: rising pickup numbers, the flyers they turn into and the sparks
// that fall from the item gauge.
#include <cstdio>

#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_rotate.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "objects/status_frame.h"
#include "objects/status_frame_internal.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/sine.h"
#include "stage/stage_globals.h"

namespace {

// Moves and draws three kinds of effect that share one list and one record, told apart by kind. A
// pickup number rises in map coordinates and after 40 frames becomes four flyers in screen
// coordinates, which speed away, play the pickup sound and die out. Gauge sparks, also in screen
// coordinates, simply fall. frameEffectsUpdate unlinks an effect as soon as its step function
// returns false.
Surface* frameEffectSheet = nullptr;
constexpr int32_t px = 0x10000;
// New effects go to the front of the list, so beyond 512 the oldest are left undrawn, though they
// still update.
constexpr int kDrawLimit = 512;

int32_t randomBetween(int32_t lo, int32_t hi) {
    // The product needs 64 bits: for −3 … 3 pixels it can reach 32767 × 393216. A random value of
    // 16384 gives the midpoint, 0.
    return lo + (int32_t)(((int64_t)gameRandomNext() * (hi - lo)) >> 15);
}

FrameEffect* addEffect(int32_t kind, int32_t x, int32_t y, int32_t style, int32_t value) {
    FrameEffect e{};
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.style = style & 3;
    e.value = value;
    return listPushFront(&frameEffects, e);
}

// A rising number: after 40 frames four flyers from its screen position.
bool numberStep(FrameEffect& e) {
    e.y += e.vy;
    if (++e.age < 40) return true;
    const int32_t sx = e.x - cameraX * px, sy = e.y - cameraY * px;
    for (int i = 0; i < 4; ++i) pickupFlyer(sy, sx + 8 * i * px, e.style, e.value / 4);
    return false;
}

bool flyerStep(FrameEffect& e) {
    // Speed climbs from 0.5 to 8.5 pixels a frame over ages 0 … 9, is back at 0.5 after age 39,
    // then rises to about 7.7 by age 49.
    if (e.age <= 9 || (e.age >= 41 && e.age <= 49)) e.speed += 0xCCCC;
    else if (e.age <= 39) e.speed -= 0x4444;
    e.x += (cosFixed(e.angle) >> 8) * (e.speed >> 8);
    e.y += (sinFixed(e.angle) >> 8) * (e.speed >> 8);
    if (e.age == 51) framePlayPlus();
    // Forty steps of 1638 leave 16 of 0x10000, so the flyer ends on the 41st, at age 91.
    if (e.age >= 51) e.scale -= 1638;
    e.age++;
    return e.scale >= 0;
}

bool burstStep(FrameEffect& e) {
    e.vy += 0xCCC;
    e.x += e.vx;
    e.y += e.vy;
    e.angle += 22;
    e.age++;
    // Only the bottom edge ends a spark; one thrown above the screen falls back as vy grows.
    return (e.y >> 16) <= 480;
}

void drawNumber(uint16_t* bits, int pitch, uint16_t* src, int spitch, const FrameEffect& e) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", (int)e.value);
    const int32_t x = (e.x >> 16) - cameraX, y = (e.y >> 16) - cameraY;
    for (int i = 0; text[i] != 0; ++i) {
        // The sheet begins at the space character, 16 to a row: '7' is 55 − 32 = 23, hence x = 56
        // and y = 8, plus 8 for each style.
        const int c = text[i] - 32;
        blitKeyed(bits, pitch, x + i * 8, y, 8, 8, src, spitch, (c & 15) * 8, (c >> 4) * 8 + e.style * 8);
    }
}

void drawFlyer(uint16_t* bits, int pitch, uint16_t* src, int spitch, const FrameEffect& e) {
    const int32_t m = e.age > 50 ? 15 : 3;
    for (int cell = 0; cell < 2; ++cell) {
        // Drawing takes numbers from the game's generator, so each flyer drawn shifts what later
        // callers such as meteorSpawn receive.
        const int32_t r1 = gameRandomNext(), r2 = gameRandomNext();
        blitAdd(bits, pitch, (e.x >> 16) + (r2 & m), (e.y >> 16) + (r1 & m), 8, 8, src, spitch,
                e.style * 16 + cell * 8, 0, e.scale);
    }
}

} // namespace

// The widest cut is the odd gauge spark of style 3, x 136 … 151; the lowest, the style-3 digits
// in rows 32 … 39.
int frameEffectsLoad() {
    return pictureLoad(&gameArchive, "2/action/flame/flameeffect.gif", &frameEffectSheet, 152, 40);
}

void frameEffectsRelease() {
    surfaceRelease(&frameEffectSheet);
}

void pickupNumber(int32_t x, int32_t y, int32_t style, int32_t amount) {
    addEffect(0, x, y, style, amount)->vy = -0x4CCC;
}

void pickupFlyer(int32_t screenY, int32_t screenX, int32_t style, int32_t value) {
    FrameEffect* e = addEffect(1, screenX, screenY, style, value);
    // Four angle units a pixel: the flyers of one number start 8 pixels apart, so they fan out 32
    // units, or 22.5 degrees, from each other.
    e->angle = ((screenX >> 14) + (screenY >> 14)) & 511;
    e->speed = 0x8000;
    e->scale = 0x10000;
}

void gaugeBurst(int32_t x) {
    FrameEffect* e = addEffect(2, x, 8 * px, (x >> 16) & 3, 0);
    e->vx = randomBetween(-3 * px, 3 * px);
    e->vy = randomBetween(-3 * px, 3 * px);
}

void frameEffectsUpdate() {
    // Flyers added by numberStep go in front of n, so this walk does not reach them until the next
    // call.
    for (ObjectNode* n = frameEffects.first(); n;) {
        FrameEffect& e = *listPayload<FrameEffect>(n);
        bool alive = false;
        if (e.kind == 0) alive = numberStep(e);
        else if (e.kind == 1) alive = flyerStep(e);
        else if (e.kind == 2) alive = burstStep(e);
        n = alive ? n->next : listNodeUnlink(n);
    }
}

void frameEffectsDraw(uint16_t* bits, int pitch) {
    uint16_t* src = nullptr;
    int spitch = 0;
    if (frameEffectSheet == nullptr || !surfaceLock(frameEffectSheet, &src, &spitch)) return;
    int drawn = 0;
    for (ObjectNode* n = frameEffects.first(); n && drawn < kDrawLimit; n = n->next, ++drawn) {
        const FrameEffect& e = *listPayload<FrameEffect>(n);
        if (e.kind == 0) drawNumber(bits, pitch, src, spitch, e);
        else if (e.kind == 1) drawFlyer(bits, pitch, src, spitch, e);
        else if (e.kind == 2)
            blitRotateRect(bits, pitch, e.x >> 16, e.y >> 16, src, spitch, (10 + 2 * e.style + ((e.y >> 16) & 1)) * 8, 0,
                           16, 8, e.angle);
    }
    surfaceUnlock(frameEffectSheet);
}
