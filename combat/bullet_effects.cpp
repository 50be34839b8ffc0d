// Bullet effects: muzzle flashes, rings, sparks and the vanish effects of bullets.
#include "combat/bullet_sprites.h"
#include "combat/bullets.h"

#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_rotate.h"
#include "graphics/surface.h"
#include "shell/game_random.h"
#include "stage/stage_globals.h"

// Stage start and restart (bulletsReset).
ObjectList bulletEffectList;
// Counts reserved effect slots: bulletEffectRoom adds one before the effect exists, and
// updateBulletEffects takes one off as it unlinks. addBulletEffect leaves it alone, so calling
// that without a granted bulletEffectRoom first would make the count too low.
int32_t bulletEffectCount;

namespace {

bool smallBullet(int32_t sizeClass) {
    return !(sizeClass >= 15 && sizeClass <= 22) && !(sizeClass >= 53 && sizeClass <= 58);
}

// One particle of a burst at a random offset of up to 32 pixels each way; the four draws for
// the offset come before the pool test.
void burstParticle(int32_t kind, int32_t x, int32_t y, int32_t colour) {
    // The commas separate declarators, so the draws happen in order from r1 to r4; folded into one
    // expression their order would be left open.
    int32_t r1 = gameRandomNext(), r2 = gameRandomNext(), r3 = gameRandomNext(), r4 = gameRandomNext();
    int32_t dy = r1 % 33 - r2 % 33, dx = r3 % 33 - r4 % 33;
    // Testing the pool after the offset draws keeps those four in the random sequence even when
    // the pool is full. Debris takes three more draws inside addBulletEffect, and those do depend
    // on the room.
    if (bulletEffectRoom()) addBulletEffect(kind, x + (dx << 16), y + (dy << 16), colour, 0);
}

// Kind-specific step; true when the effect's end condition holds afterwards.
bool stepEffect(BulletEffect* e) {
    // Alpha and scale are 16.16 values with 0x10000 as one, and each end test follows the step. A
    // flash loses 0x888 a step: after 30 steps 16 of 65536 is left, and step 31 goes below zero
    // and ends it.
    switch (e->kind) {
    case BulletEffectFlash:
        e->b += 1;
        e->alpha -= 0x888;
        return e->alpha < 0;
    case BulletEffectRing:
        e->b = (e->b - 1) & 1;
        e->alpha -= 0x1111;
        return e->alpha < 0;
    case BulletEffectSpark:
        e->x += 6 * gameRandomNext() - 0x18000;
        e->y += 6 * gameRandomNext() - 0x18000;
        e->alpha -= 0xCCC;
        return e->alpha < 0;
    case BulletEffectGather:
        // Closes in fast and then settles: from 0x30000, 21 steps of 0x14CC bring the scale to
        // 84804, and 24 steps of 0x333 take it below one. That makes 45 steps, over which alpha
        // rises from 0 to 58950, so it stays under 0x10000.
        e->scale -= e->scale > 0x16000 ? 0x14CC : 0x333;
        e->alpha += 0x51E;
        return e->scale < 0x10000;
    case BulletEffectPulse:
        e->scale -= 0x2222;
        return e->scale < 0;
    case BulletEffectFragment:
        e->x += e->vx;
        e->y += e->vy;
        e->b += 1;
        e->alpha -= 0x888;
        // Shrinks for 14 steps to 4370 and grows for 16 to 74274, about 1.13. The count ends the
        // effect at b 31, just before alpha, then down to 16, would turn negative.
        e->scale += e->b < 15 ? -0x1111 : 0x1111;
        return e->b > 30;
    case BulletEffectDebris:
        // b counts down from 30 … 93: above 30 the piece flies at its own velocity, and the last
        // 31 steps only jitter it by up to half a pixel. A piece that starts at 30 skips the
        // flight.
        if (e->b > 30) {
            e->x += e->vx;
            e->y += e->vy;
        } else {
            e->x += 2 * gameRandomNext() - 0x8000;
            e->y += 2 * gameRandomNext() - 0x8000;
        }
        e->b -= 1;
        return e->b < 0;
    case BulletEffectBloom:
        e->scale += 0x6666;
        e->alpha -= 0x1999;
        return e->alpha < 0;
    case BulletEffectShrink:
        e->scale -= 0xCCC;
        return e->scale < 0;
    case BulletEffectGlint:
        e->alpha -= 0x666;
        return e->alpha < 0;
    default:
        return true; // no such kind
    }
}

// The pixel pointers come from surfaceLock in drawBulletEffects and are used only until its
// surfaceUnlock calls, so a Sheets must not be kept between frames.
struct Sheets {
    const uint16_t* fx;
    int32_t fxPitch;
    const uint16_t* bullet;
    int32_t bulletPitch;
};

// A bullet's own sprite (gather and shrink), upright classes only, scaled by the effect.
void drawBulletSpriteEffect(uint16_t* dst, int32_t pitch, const Sheets& s, const BulletEffect* e, int32_t x,
                            int32_t y, bool blend) {
    BulletSprite sprite;
    // For these two kinds a is the size class and b the colour. Sprites that are not square are
    // dropped because the scaling blits take one side length, sprite.w.
    if (!bulletSprite(e->a, e->b, &sprite) || sprite.w != sprite.h || !spriteInside(sprite, bulletImage)) return;
    // A shrink effect has alpha 0 from its creation, so it has to take the path that ignores
    // alpha.
    if (blend)
        blitScaleAlpha(dst, pitch, x, y, s.bullet, s.bulletPitch, sprite.sx, sprite.sy, sprite.w, e->scale, e->alpha);
    else
        blitScale(dst, pitch, x, y, s.bullet, s.bulletPitch, sprite.sx, sprite.sy, sprite.w, e->scale);
}

// The three frames of a spark; the eight displacement draws are made here, in this order, and
// also for a colour without a column of the sheet (they belong to the stage's sequence).
void drawSpark(uint16_t* dst, int32_t pitch, const Sheets& s, const BulletEffect* e, int32_t x, int32_t y,
               bool drawn) {
    int32_t sx = 32 * e->a;
    if (drawn) blitAlphaKeyedCentred(dst, pitch, x, y, 32, 32, s.fx, s.fxPitch, sx, 128, e->alpha);
    int32_t q1 = gameRandomNext() & 3, q2 = gameRandomNext() & 3, q3 = gameRandomNext() & 3,
            q4 = gameRandomNext() & 3;
    if (drawn)
        blitAlphaKeyedCentred(dst, pitch, x + q2 - q4, y + q1 - q3, 32, 32, s.fx, s.fxPitch, sx, 160,
                              e->alpha);
    int32_t q5 = gameRandomNext() % 10, q6 = gameRandomNext() % 10, q7 = gameRandomNext() % 10,
            q8 = gameRandomNext() % 10;
    if (drawn)
        blitAlphaKeyedCentred(dst, pitch, x + q6 - q8, y + q5 - q7, 32, 32, s.fx, s.fxPitch, sx, 192,
                              e->alpha);
}

void drawEffect(uint16_t* dst, int32_t pitch, const Sheets& s, const BulletEffect* e) {
    int32_t x = (int16_t)(e->x >> 16) - cameraX, y = (int16_t)(e->y >> 16) - cameraY;
    // Colours index columns of the effect sheet: only 0 … 7 exist.
    bool colourOk = e->a >= 0 && e->a < 8;
    switch (e->kind) {
    case BulletEffectFlash:
        // b goes up by one a step, so showing odd values alone makes the flash flicker every other
        // frame.
        if (!(e->b & 1)) return;
        if (e->a)
            blitAlphaKeyedCentred(dst, pitch, x, y, 128, 128, s.fx, s.fxPitch, 384, 128, e->alpha);
        else
            blitAlphaKeyedCentred(dst, pitch, x, y, 64, 64, s.fx, s.fxPitch, 256, 128, e->alpha);
        return;
    case BulletEffectRing:
        if (colourOk) blitAlphaKeyedCentred(dst, pitch, x, y, 64, 64, s.fx, s.fxPitch, 64 * e->a, 64 * e->b, e->alpha);
        return;
    case BulletEffectSpark:
        drawSpark(dst, pitch, s, e, x, y, colourOk);
        return;
    case BulletEffectGather:
        drawBulletSpriteEffect(dst, pitch, s, e, x, y, true);
        return;
    case BulletEffectPulse:
        blitScaleAlpha(dst, pitch, x, y, s.fx, s.fxPitch, 320, 160, 32, e->scale, 0x8000);
        return;
    case BulletEffectFragment:
    case BulletEffectBloom:
        if (colourOk) blitScaleAlpha(dst, pitch, x, y, s.fx, s.fxPitch, 32 * e->a, 224, 32, e->scale, e->alpha);
        return;
    case BulletEffectDebris:
        // The countdown in b also picks one of four 16-pixel rows, so the piece tumbles; it is not
        // negative here, because stepEffect ends the effect first.
        if (colourOk) blitKeyedCentred(dst, pitch, x, y, 16, 16, s.fx, s.fxPitch, 256 + 16 * e->a, 192 + 16 * (e->b & 3));
        return;
    case BulletEffectShrink:
        drawBulletSpriteEffect(dst, pitch, s, e, x, y, false);
        return;
    case BulletEffectGlint:
        if (colourOk) blitAlphaKeyedCentred(dst, pitch, x, y, 8, 8, s.fx, s.fxPitch, 320 + 8 * e->a, 128 + e->b, e->alpha);
        return;
    default:
        return;
    }
}

} // namespace

// Reserves a slot as well as testing for one, so a result of 1 must be followed by exactly one
// addBulletEffect.
int bulletEffectRoom() {
    if (bulletEffectCount >= BulletEffectLimit) return 0;
    bulletEffectCount++;
    return 1;
}

BulletEffect* addBulletEffect(int32_t kind, int32_t x, int32_t y, int32_t a, int32_t b) {
    BulletEffect e{};
    // Zeroing matters: a gather fades in from alpha 0 and a bloom grows from scale 0, and neither
    // case below sets that field.
    e.x = x;
    e.y = y;
    e.kind = kind;
    e.a = a;
    e.b = b;
    switch (kind) {
    case BulletEffectFlash:
    case BulletEffectRing:
    case BulletEffectSpark:
    case BulletEffectBloom:
        e.alpha = 0x10000;
        break;
    case BulletEffectGather:
        e.scale = 0x30000;
        break;
    case BulletEffectPulse:
        e.scale = 0x20000;
        break;
    case BulletEffectFragment:
        e.vx = 4 * gameRandomNext() - 0x10000;
        e.vy = 4 * gameRandomNext() - 0x10000;
        e.alpha = 0x10000;
        e.scale = 0x10000;
        break;
    case BulletEffectDebris:
        e.vx = 6 * gameRandomNext() - 0x18000;
        e.vy = 6 * gameRandomNext() - 0x18000;
        e.b = (gameRandomNext() & 63) + 30;
        break;
    case BulletEffectShrink:
        e.scale = 0x10000;
        break;
    case BulletEffectGlint:
        e.alpha = 0x10000;
        // The low two bits of the whole-pixel x choose one of four 8-pixel rows without a random
        // draw: pixel 101 gives 1 and row offset 8.
        e.b = ((x >> 16) & 3) * 8;
        break;
    default:
        break;
    }
    return listPushFront(&bulletEffectList, e);
}

// Small classes break into four fragments, the others into sixteen pieces of debris. A burst below
// 8 adds sixteen glints and a higher one a single bloom, so one call asks for between 5 and 33
// effects, and each asks for its own slot.
void burstBullet(int32_t x, int32_t y, int32_t burst, int32_t sizeClass, int32_t colour) {
    if (smallBullet(sizeClass)) {
        for (int i = 0; i < 4; i++)
            if (bulletEffectRoom()) addBulletEffect(BulletEffectFragment, x, y, colour, 0);
    } else {
        for (int i = 0; i < 16; i++)
            burstParticle(BulletEffectDebris, x, y, colour);
    }
    if (burst < 8) {
        for (int i = 0; i < 16; i++)
            burstParticle(BulletEffectGlint, x, y, colour);
    } else if (bulletEffectRoom()) {
        addBulletEffect(BulletEffectBloom, x, y, colour, 0);
    }
    // The arguments swap roles here: the size class goes into a and the colour into b, as
    // drawBulletSpriteEffect reads them.
    if (sizeClass < 23 && bulletEffectRoom()) addBulletEffect(BulletEffectShrink, x, y, sizeClass, colour);
}

void updateBulletEffects() {
    for (ObjectNode* n = bulletEffectList.first(); n != nullptr;) {
        if (stepEffect(listPayload<BulletEffect>(n))) {
            bulletEffectCount--;
            // Unlinking hands back the node to continue with; n->next must not be read once n is
            // out of the list.
            n = listNodeUnlink(n);
        } else {
            n = n->next;
        }
    }
}

void drawBulletEffects(uint16_t* dst, int32_t dstPitch) {
    uint16_t *fx, *bullet;
    int fxPitch, bulletPitch;
    if (!surfaceLock(bulletEffectImage, &fx, &fxPitch)) return;
    if (!surfaceLock(bulletImage, &bullet, &bulletPitch)) {
        // The first lock is already held at this point, so it has to be released before leaving.
        surfaceUnlock(bulletEffectImage);
        return;
    }
    Sheets sheets{fx, fxPitch, bullet, bulletPitch};
    for (ObjectNode* n = bulletEffectList.first(); n != nullptr; n = n->next)
        drawEffect(dst, dstPitch, sheets, listPayload<BulletEffect>(n));
    surfaceUnlock(bulletImage);
    surfaceUnlock(bulletEffectImage);
}
