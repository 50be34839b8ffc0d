// The talk's effects (name plates with their bursts and banners, the darkening flashes) and the
// window with its darkened bars.
#include "stage/talk.h"

#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/surface.h"

namespace {

constexpr int32_t one = 0x10000;
constexpr int32_t plateAlpha = 0xA000;

TalkEffect* addEffect(const TalkEffect& e) {
    // New effects go in behind a running talkEffectsUpdate walk, so one added during a step is
    // first stepped in the next update.
    return listPushFront(&talkEffects, e);
}

// The plate has arrived: copies burst out right, left, down and up, and it waits as variant 3.
void plateArrives(TalkEffect* e) {
    // The 512-pixel start offset at 32 pixels a step lands on the target in the 16th step; the age
    // runs on from there.
    e->x = e->targetX;
    e->y = e->targetY;
    e->vx = e->vy = 0;
    TalkEffect copy = *e;
    copy.variant = 1;
    copy.age = 0;
    copy.alpha = plateAlpha;
    // Eight speeds each way sideways and seven each way vertically below make 30 copies. After 15
    // moves neighbours stand 60 pixels apart (4 × 15, 8 × 15 … 480), just under the 64-pixel plate
    // side, so the copies form a closed cross.
    for (int32_t s = 4; s <= 32; s += 4) {
        copy.vx = s * one, copy.vy = 0;
        addEffect(copy);
        copy.vx = -s * one;
        addEffect(copy);
    }
    for (int32_t s = 4; s <= 28; s += 4) {
        copy.vx = 0, copy.vy = s * one;
        addEffect(copy);
        copy.vy = -s * one;
        addEffect(copy);
    }
    e->variant = 3;
}

// A plate effect's step. Returns false when it is to be removed.
bool plateStep(TalkEffect* e) {
    // Tested before the move, so a copy moves at ages 0 to 14 only.
    if (e->variant == 1 && e->age >= 15) {
        e->vx = e->vy = 0;
        e->variant = 2;
    }
    e->x += e->vx;
    e->y += e->vy;
    // Testing x is enough: y starts with the same offset and speed and arrives in the same step.
    if (e->variant == 0 && e->x <= e->targetX) plateArrives(e);
    // This comes 15 steps after the landing. The equality holds for a single step, so one pair of
    // banners appears; burst copies never become variant 3 and add none.
    if (e->variant == 3 && e->age == 30) {
        TalkEffect banner{};
        banner.kind = TalkBanner;
        banner.picture = e->picture;
        banner.alpha = one;
        banner.x = 640 * one, banner.y = e->y, banner.variant = 0;
        addEffect(banner);
        banner.x = e->x, banner.y = 0, banner.variant = 1;
        addEffect(banner);
    }
    // From 40960, 60 steps of 682 leave 40 and the 61st goes below zero, which removes the plate
    // at age 241.
    if (e->age > 180) e->alpha -= 682;
    return e->alpha >= 0;
}

// A banner slides fast, creeps while the plate stands, then leaves.
bool bannerStep(TalkEffect* e) {
    // The horizontal banner goes from x 640 to 576 in 4 steps, to 216 in the next 180, then off
    // the left edge; the vertical one goes from y 0 to 64, to 244, then off the bottom.
    int32_t speed = e->age >= 184 ? 32 : e->age >= 4 ? (e->variant == 0 ? 2 : 1) : 16;
    if (e->variant == 0)
        e->x -= speed * one;
    else
        e->y += speed * one;
    return e->age <= 200;
}

bool flashStep(TalkEffect* e) {
    // Thirty steps up reach 65520, just under opaque, and thirty down end at exactly 0.
    e->alpha += e->age < 30 ? 2184 : -2184;
    return e->age + 1 < 60; // gone once it is 60 frames old
}

// The top-left corner of picture p's block in the name sheet.
void blockOf(int32_t p, int32_t* bx, int32_t* by) {
    *bx = (p >> 4) * 192;
    *by = (p & 15) * 128;
}

void drawFlashes(uint16_t* bits, int32_t pitch, uint8_t kind) {
    for (ObjectNode* n = talkEffects.first(); n != nullptr; n = n->next) {
        const TalkEffect* e = listPayload<TalkEffect>(n);
        if (e->kind == kind) fillRectBlend(bits, pitch, 64, 32, 624, 472, 0x0000, e->alpha);
    }
}

} // namespace

void talkAddNamePlate(int32_t picture, int32_t x, int32_t y) {
    TalkEffect e{};
    e.kind = TalkPlate;
    e.variant = 0;
    e.picture = (int16_t)picture;
    e.alpha = plateAlpha;
    e.targetX = x * one, e.targetY = y * one;
    e.x = (x + 512) * one, e.y = (y + 512) * one;
    e.vx = e.vy = -32 * one;
    addEffect(e);
}

void talkAddFlash(uint8_t kind) {
    TalkEffect e{};
    e.kind = kind;
    addEffect(e);
}

void talkEffectsUpdate() {
    for (ObjectNode* n = talkEffects.first(); n != nullptr;) {
        TalkEffect* e = listPayload<TalkEffect>(n);
        bool alive = e->kind == TalkPlate    ? plateStep(e)
                     : e->kind == TalkBanner ? bannerStep(e)
                                             : flashStep(e);
        e->age++;
        n = alive ? n->next : listNodeUnlink(n);
    }
}

void talkEffectsDrawBack(uint16_t* bits, int32_t pitch) {
    drawFlashes(bits, pitch, TalkFlashBack);
}

void talkEffectsDrawFront(uint16_t* bits, int32_t pitch) {
    if (nameSheet != nullptr) {
        for (ObjectNode* n = talkEffects.first(); n != nullptr; n = n->next) {
            const TalkEffect* e = listPayload<TalkEffect>(n);
            int32_t bx, by;
            // Sixteen blocks stack in a column: picture 17 has its block at (192, 128).
            blockOf(e->picture, &bx, &by);
            int32_t x = e->x >> 16, y = e->y >> 16;
            if (e->kind == TalkPlate)
                blitAlphaKeyed(bits, pitch, x, y, 64, 64, nameSheet->pixels, nameSheet->pitch, bx, by, e->alpha);
            else if (e->kind == TalkBanner && e->variant == 0)
                blitKeyed(bits, pitch, x, y, 128, 64, nameSheet->pixels, nameSheet->pitch, bx, by + 64);
            else if (e->kind == TalkBanner)
                blitKeyed(bits, pitch, x, y, 64, 128, nameSheet->pixels, nameSheet->pitch, bx + 128, by);
        }
    }
    // Drawn after the plates and banners, so it darkens them too, and it runs even without a name
    // sheet.
    drawFlashes(bits, pitch, TalkFlashFront);
}

void talkWindowDraw(uint16_t* bits, int32_t pitch) {
    if (talkCanvas == nullptr) return;
    if (talkOpenCounter < 120) {
        // The bars grow one pixel a frame to 64 while their alpha climbs to 119 × 341 = 40579,
        // close to the final 0xA000; the canvas reaches 119 × 546 = 64974, nearly opaque, so the
        // switch to the fixed drawing below hardly shows.
        int32_t n = talkOpenCounter < 64 ? talkOpenCounter : 64;
        fillRectBlend(bits, pitch, 64, 32, 624, 32 + n, 0x0000, talkOpenCounter * 341);
        fillRectBlend(bits, pitch, 64, 472 - n, 624, 472, 0x0000, talkOpenCounter * 341);
        blitAlphaKeyed(bits, pitch, 80, 32, 512, 96, talkCanvas->pixels, talkCanvas->pitch, 0, 0,
                       talkOpenCounter * 546);
        return;
    }
    fillRectBlend(bits, pitch, 64, 32, 624, 96, 0x0000, 0xA000);
    fillRectBlend(bits, pitch, 64, 408, 624, 472, 0x0000, 0xA000);
    blitKeyed(bits, pitch, 80, 32, 512, 96, talkCanvas->pixels, talkCanvas->pitch, 0, 0);
}
