// The shared effect particles.
#include "graphics/effects.h"

#include "graphics/blit_pixel.h"
#include "graphics/blit_rotate.h"
#include "graphics/transitions_draw.h"
#include "shell/game_random.h"

// Start-up to shutdown.
Surface* effectSheet;
// Emptied by every scene start and exit.
ObjectList effectList;

int effectLoad() {
    return presentationPictureLoad("1/effect.ehf", &effectSheet, 128, 128);
}

void effectRelease() {
    effectsClear();
    surfaceRelease(&effectSheet);
}

void effectsClear() {
    listFreeAll(&effectList);
}

// A draw of GameRandom (0 … 32767) as a fraction of 1: r × 2⁻¹⁵.
static double randomFraction() {
    return gameRandomNext() * (1.0 / 32768.0);
}

// The sprite's constants are single-precision values widened to double, as the drift they give
// is part of what a replay reproduces.
void effectSpawn(int32_t x, int32_t y, int32_t cell, int32_t variant) {
    EffectParticle p{};
    p.x = x;
    p.y = y;
    p.vx = (int32_t)((randomFraction() * (double)4.6f - (double)2.3f) * 65536.0);
    p.vy = (int32_t)((randomFraction() * (double)1.6f - (double)0.8f + (double)1.3f) * 65536.0);
    int32_t grow = gameRandomNext() % 12289;
    int32_t shrink = gameRandomNext() % 12289;
    p.scale = 32768 + grow - shrink;
    p.angle = gameRandomNext() & 511;
    int32_t spinRight = gameRandomNext() % 11;
    int32_t spinLeft = gameRandomNext() % 11;
    p.spin = spinRight - spinLeft;
    if (variant == 0) {
        p.alpha = 0;
        p.life = 240;
    } else if (variant == 1) {
        p.alpha = 0x10000;
        p.life = 120;
    }
    p.kind = EffectSprite;
    p.param = cell;
    listPushFront(&effectList, p);
}

void effectSpawnSpark(int32_t x, int32_t y, int32_t param, uint16_t colour) {
    EffectParticle p{};
    p.x = x;
    p.y = y;
    p.vx = (int32_t)((randomFraction() * 3.6 - 1.8) * 65536.0);
    p.vy = (int32_t)((randomFraction() * 3.6 - 1.8) * 65536.0);
    p.life = gameRandomNext() & 127;
    p.kind = EffectSpark;
    p.param = param;
    p.colour = colour;
    listPushFront(&effectList, p);
}

// A sprite drifts and turns; it gains weight while more than 119 frames are left and loses it after.
static void spriteUpdate(EffectParticle* p) {
    p->x += p->vx;
    p->y += p->vy;
    p->angle += p->spin;
    p->alpha += p->life < 120 ? -546 : 546;
}

// A spark rises ever faster (vy −= 327 a frame, y grows downwards) and spreads sideways (vx moves
// 65 further from zero; a spark at rest sideways drifts left).
static void sparkUpdate(EffectParticle* p) {
    p->vy -= 327;
    p->vx += p->vx > 0 ? 65 : -65;
    p->x += p->vx;
    p->y += p->vy;
}

void effectsUpdate() {
    for (ObjectNode* node = effectList.first(); node != nullptr;) {
        EffectParticle* p = listPayload<EffectParticle>(node);
        if (p->kind == EffectSprite)
            spriteUpdate(p);
        else
            sparkUpdate(p);
        p->life -= 1;
        node = p->life < 0 ? listNodeUnlink(node) : node->next;
    }
}

void effectsDraw(uint16_t* dst, int32_t dstPitch) {
    SurfaceView sheet(effectSheet);
    for (ObjectNode* node = effectList.first(); node != nullptr; node = node->next) {
        const EffectParticle* p = listPayload<EffectParticle>(node);
        if (p->kind == EffectSprite) {
            if (p->param >= 0 && p->param < 0x10000 && sheet.holds(128 * p->param, 0, 128, 128))
                blitRotateScaleAlpha(dst, dstPitch, p->x >> 16, p->y >> 16, sheet.pixels, sheet.pitch,
                                     128 * p->param, 0, 128, p->scale, p->angle, p->alpha);
        } else if (p->param == 0 || (p->life & 1) != 0) {
            putPixel(dst, dstPitch, p->x >> 16, p->y >> 16, p->colour);
        }
    }
}
