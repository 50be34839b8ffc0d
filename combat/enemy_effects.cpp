// The enemy effects (appearance, milestone orbs, death, debris, expiry) and the shock waves.
#include "combat/enemies.h"

#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_rotate.h"
#include "graphics/effects.h"
#include "graphics/surface.h"
#include "shell/game_random.h"
#include "stage/stage_globals.h"

// Keeps two pools of short-lived visuals, the enemy effects and the shock waves, and steps and
// draws them. addEnemyEffect tests the limit, counts and sets the starting values by kind;
// stepEffect then advances one frame and reports when the effect is over, and updateEnemyEffects
// unlinks it and lowers the count. Shock waves follow the same cycle, except that the caller tests
// and counts the pool before addShockWave. Positions are in the world, and the camera is
// subtracted when drawing.
ObjectList enemyEffectList;
int32_t enemyEffectCount;
ObjectList shockList;
int32_t shockCount;

namespace {

constexpr int32_t one = 0x10000;

uint16_t orbSparkColour(int32_t a) {
    static const uint16_t colours[8] = {0x001F, 0x07FF, 0x07E0, 0xFFE0, 0xF800, 0xF81F, 0x781F, 0xFFFF};
    return (a >= 1 && a <= 7) ? colours[a] : colours[0];
}

// The shared sparks live in screen pixels, so the grid is placed where the orb shows.
void burstOrb(const EnemyEffect& e) {
    int32_t left = (e.x >> 16) - cameraX - 16, top = (e.y >> 16) - cameraY - 16;
    for (int32_t j = 0; j < 8; j++)
        for (int32_t i = 0; i < 8; i++)
            effectSpawnSpark((left + 4 * i) << 16, (top + 4 * j) << 16, 0, orbSparkColour(e.a));
}

// One frame of an effect; false when it is gone.
bool stepEffect(EnemyEffect& e) {
    switch (e.kind) {
    case EnemyEffectAppearA:
        e.spin += e.b;
        // For its first 21 steps the effect just spins, faster each time because b is added to the
        // angle. After that scale and alpha both last 60 steps (0x10000 / 0x444 and 0x8000 /
        // 0x222), so it shrinks away and fades out together.
        if (e.b > 20) {
            e.alpha -= 0x222;
            e.scale -= 0x444;
        }
        e.b += 1;
        return e.scale >= 0;
    case EnemyEffectAppearB:
        e.spin += 22;
        e.scale += 0xA3D;
        e.alpha -= 0x51E;
        return e.alpha >= 0;
    case EnemyEffectMilestone:
        e.alpha -= 0x924;
        e.scale -= 0x1000;
        // Scale falls from 0x20000 by 0x1000, so a pulse takes 32 steps and then releases an orb.
        // The orb goes to the head of the list, behind the update walk, and is first stepped in
        // the next frame.
        if (e.scale <= 0) {
            e.scale = 2 * one;
            e.alpha = one;
            addEnemyEffect(EnemyEffectOrb, e.x, e.y, e.a, 0);
        }
        e.b -= 1;
        return e.b > 0;
    case EnemyEffectOrb:
        e.x += e.vx;
        e.y += e.vy;
        e.spin += 2;
        e.b += 1;
        // The orb moves for 100 steps and bursts into sparks on the 101st.
        if (e.b > 100) {
            burstOrb(e);
            return false;
        }
        return true;
    case EnemyEffectDeathA:
        e.scale += 0xAF8;
        e.alpha -= 0x750;
        return e.alpha >= 0;
    case EnemyEffectDeathB:
        e.scale += 0x1500;
        // Twelve steps reach 0xFC00 and the thirteenth passes one, so the flash starts again from
        // 0, turned by 22 units. The 40 frames hold three such growths.
        if (e.scale > one) {
            e.spin += 22;
            e.scale = 0;
        }
        e.b += 1;
        return e.b <= 40;
    case EnemyEffectDebris:
        e.vy += 0x147A;
        e.x += e.vx;
        e.y += e.vy;
        // Only the lower edge of the view ends a piece. Gravity keeps raising vy, so even one
        // thrown upwards comes down past it.
        return (e.y >> 16) < cameraY + 480;
    case EnemyEffectExpiry:
        e.scale += 0x1999;
        e.alpha -= 0x888;
        return e.alpha >= 0;
    default:
        return false;
    }
}

// A velocity of ±1.6 pixels a frame from one draw, in single precision.
int32_t orbVelocity() {
    float r = (float)gameRandomNext();
    // A draw of 0 gives −1.6, 16384 gives 0, and 32767 just under 1.6.
    return (int32_t)((r / 32768.0f * 3.2f - 1.6f) * 65536.0f);
}

// No size is kept because the cells stay within fixed bounds: drawEffect tests a for 0 to 7 or
// masks it with 7 wherever a picks a column.
struct Sheet {
    uint16_t* bits;
    int pitch;
};

void drawEffect(uint16_t* dst, int32_t pitch, const Sheet& s, const EnemyEffect& e) {
    int32_t x = (e.x >> 16) - cameraX, y = (e.y >> 16) - cameraY;
    switch (e.kind) {
    case EnemyEffectAppearA:
        blitRotateScaleAlpha(dst, pitch, x, y, s.bits, s.pitch, 768, 384, 128, e.scale, -e.spin, e.alpha);
        blitRotateScaleAlpha(dst, pitch, x, y, s.bits, s.pitch, 640, 384, 128, e.scale, e.spin, e.alpha);
        break;
    case EnemyEffectAppearB:
        blitRotateScaleAlpha(dst, pitch, x, y, s.bits, s.pitch, 128, 384, 128, e.scale, e.spin, e.alpha);
        break;
    case EnemyEffectMilestone:
        // Alpha runs out before scale does: after 28 steps it is 16, after 29 it is negative, and
        // the pulse goes on until step 32. Those last frames are left undrawn.
        if (e.alpha > 0 && e.a >= 0 && e.a < 8)
            blitScaleAlpha(dst, pitch, x, y, s.bits, s.pitch, 128 * e.a, 256, 128, e.scale, e.alpha);
        break;
    case EnemyEffectOrb: {
        int32_t col = 32 * ((e.a & 7) + 12);
        // Four layers share the centre and turn at one to four times the orb's spin.
        for (int32_t k = 0; k < 4; k++)
            blitRotate(dst, pitch, x, y, s.bits, s.pitch, col, 384 + 32 * k, 32, (k + 1) * e.spin);
        break;
    }
    case EnemyEffectDeathA:
        blitRotateScaleAlpha(dst, pitch, x, y, s.bits, s.pitch, 0, 384, 128, e.scale, e.spin, e.alpha);
        break;
    case EnemyEffectDeathB: {
        int32_t col = 128 * (e.a & 7);
        blitRotateScaleAlpha(dst, pitch, x, y, s.bits, s.pitch, col, 0, 128, e.scale, e.spin, 0xA000);
        blitRotateScaleAlpha(dst, pitch, x, y, s.bits, s.pitch, col, 128, 128, e.scale >> 1, e.spin, 0xA000);
        break;
    }
    case EnemyEffectDebris:
        blitKeyedCentred(dst, pitch, x, y, 8, 8, s.bits, s.pitch, 256 + 8 * (e.a & 7), 384);
        break;
    case EnemyEffectExpiry:
        if (e.alpha > 0) blitScaleAlpha(dst, pitch, x, y, s.bits, s.pitch, 896, 384, 128, e.scale, e.alpha);
        break;
    default:
        break;
    }
}

} // namespace

EnemyEffect* addEnemyEffect(int32_t kind, int32_t x, int32_t y, int32_t a, int32_t b) {
    // A full pool returns before a random number is drawn, so how far the shared generator
    // advances depends on the room left.
    if (enemyEffectCount >= EnemyEffectLimit) return nullptr;
    enemyEffectCount++;
    EnemyEffect e{};
    e.x = x;
    e.y = y;
    e.kind = kind;
    e.a = a;
    e.b = b;
    // Taken from the position, so effects at different points tend to start at different angles
    // without using a random draw.
    int32_t spinStart = (x >> 16) + (y >> 16);
    switch (kind) {
    case EnemyEffectAppearA:
        e.scale = one;
        e.alpha = one / 2;
        e.b = 0;
        break;
    case EnemyEffectAppearB:
    case EnemyEffectExpiry:
        e.alpha = one;
        break;
    case EnemyEffectMilestone:
        e.scale = 2 * one;
        e.alpha = one;
        break;
    case EnemyEffectOrb:
        // Separate statements fix which draw becomes vx and which vy.
        e.vx = orbVelocity();
        e.vy = orbVelocity();
        e.spin = spinStart;
        e.b = 0;
        break;
    case EnemyEffectDeathA:
        e.alpha = one;
        e.spin = spinStart;
        break;
    case EnemyEffectDebris:
        // For draws of 0 to 32767 this spans −4 to just under 4 pixels a frame.
        e.vx = 16 * gameRandomNext() - 0x40000;
        e.vy = 16 * gameRandomNext() - 0x40000;
        break;
    default:
        break;
    }
    return listPushFront(&enemyEffectList, e);
}

void updateEnemyEffects() {
    for (ObjectNode* n = enemyEffectList.first(); n != nullptr;) {
        if (stepEffect(*listPayload<EnemyEffect>(n))) {
            n = n->next;
        } else {
            enemyEffectCount--;
            n = listNodeUnlink(n);
        }
    }
}

void drawEnemyEffects(uint16_t* dst, int32_t dstPitch) {
    if (enemyEffectImage == nullptr || enemyEffectList.first() == nullptr) return;
    Sheet s;
    if (!surfaceLock(enemyEffectImage, &s.bits, &s.pitch)) return;
    for (ObjectNode* n = enemyEffectList.first(); n != nullptr; n = n->next)
        drawEffect(dst, dstPitch, s, *listPayload<EnemyEffect>(n));
    surfaceUnlock(enemyEffectImage);
}

void addShockWave(int32_t x, int32_t y) {
    listPushFront(&shockList, ShockWave{x, y, 0, one, 0});
}

void updateShockWaves() {
    for (ObjectNode* n = shockList.first(); n != nullptr;) {
        ShockWave* w = listPayload<ShockWave>(n);
        w->age += 1;
        w->scale += 0xCCC;
        w->alpha -= 0x444;
        // Alpha lasts 60 steps, 60 × 0x444 leaving 16, and the wave goes on the 61st. At age 60
        // the scale is about 3, so the 128-pixel image is some 384 across, while the cancel radius
        // is 180.
        if (w->alpha >= 0) {
            n = n->next;
        } else {
            shockCount--;
            n = listNodeUnlink(n);
        }
    }
}

void drawShockWaves(uint16_t* dst, int32_t dstPitch) {
    if (shockImage == nullptr || shockList.first() == nullptr) return;
    uint16_t* bits;
    int pitch;
    if (!surfaceLock(shockImage, &bits, &pitch)) return;
    for (ObjectNode* n = shockList.first(); n != nullptr; n = n->next) {
        const ShockWave* w = listPayload<ShockWave>(n);
        blitScaleAlpha(dst, dstPitch, (w->x >> 16) - cameraX, (w->y >> 16) - cameraY, bits, pitch, 0, 0, 128,
                       w->scale, w->alpha);
    }
    surfaceUnlock(shockImage);
}
