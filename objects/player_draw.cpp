// Drawing the player: the body with its readouts, the effects and chains, and the particles.
#include <cstdio>

#include "graphics/blit_blend.h"
#include "graphics/blit_cells.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_rotate.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "shell/sine.h"
#include "stage/stage_globals.h"

namespace {

// Draws the player, its effects and its particles by blending cells of sprite sheets into a 16-bit
// frame given by bits and pitch. playerDraw, playerEffectsDraw and particlesDraw lock their sheets
// through Sheet, which unlocks when it leaves scope; null bits mean a missing sheet or a failed
// lock, and must be tested before drawing. Map positions are 16.16 and become screen pixels
// through screenX and screenY. Drawing leaves the player's state as the update steps set it,
// except that a reflect field's hitFlag is cleared once it has been shown.
struct Sheet {
    uint16_t* bits = nullptr;
    int pitch = 0;
    Surface* surface = nullptr;
    explicit Sheet(Surface* s) : surface(s) {
        if (s == nullptr || !surfaceLock(s, &bits, &pitch)) bits = nullptr;
    }
    ~Sheet() {
        if (bits != nullptr) surfaceUnlock(surface);
    }
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
};

// Drops the 16 fraction bits before subtracting the camera, which is in whole pixels: 0x01900000
// is 400, and with cameraX at 100 the result is 300.
int32_t screenX(int32_t x) {
    return (x >> 16) - cameraX;
}
int32_t screenY(int32_t y) {
    return (y >> 16) - cameraY;
}

// A number in 16×32 glyphs of the tool sheet, glyphRowShift rows above the character's own.
void drawReadout(uint16_t* bits, int pitch, const Sheet& tool, int32_t value, int32_t x, int32_t y,
                 int glyphRowShift) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", (int)value);
    for (int i = 0; text[i] != 0; ++i) {
        // The sheet holds 16 glyphs to a row, starting at the space character. '5' gives 53 - 32 =
        // 21, so column 5 of row 1, or of row 0 with a shift of 1.
        const int g = text[i] - 32;
        const int row = (g >> 4) - glyphRowShift;
        blitKeyed(bits, pitch, x + i * 16, y, 16, 32, tool.bits, tool.pitch, (g & 15) * 16, row * 32);
    }
}

void drawEffect(uint16_t* bits, int pitch, const Sheet& sheet, PlayerEffect& e) {
    const int32_t cx = screenX(e.x), cy = screenY(e.y);
    switch (e.kind) {
    case EffectReflectField: {
        const int32_t a = (player.state & FacingLeft) ? -e.counter * 4 : e.counter * 4;
        const int32_t row = e.hitFlag ? 256 : 0;
        // Cleared on reading, so one hit shows the second row of cells for a single draw.
        e.hitFlag = 0;
        blitRotateScaleAlpha(bits, pitch, cx, cy, sheet.bits, sheet.pitch, 0, row, 256, e.scale, a, e.alpha);
        // effectStep raises a field's alpha to at most 20 × 0x666 = 32760, so the doubled value
        // stays just below 0x10000.
        blitRotateScaleAlpha(bits, pitch, cx, cy, sheet.bits, sheet.pitch, 256, row, 256, 0x8000, 2 * a,
                             e.alpha * 2);
        break;
    }
    case EffectHitBurst:
        blitScaleAlpha(bits, pitch, cx, cy, sheet.bits, sheet.pitch, 512, 0, 256, e.scale, e.alpha);
        break;
    case EffectCallRing:
        // The 256-pixel tiles stand 192 apart, so neighbours overlap by 64 pixels and the ring
        // spans cx - 192 to cx + 256.
        for (int q = 0; q < 4; ++q) {
            blitAlphaKeyed(bits, pitch, cx - 192 + (q & 1) * 192, cy - 192 + (q >> 1) * 192, 256, 256,
                           sheet.bits, sheet.pitch, 512, 256, e.alpha);
        }
        break;
    default: break;
    }
}

void drawAura(uint16_t* bits, int pitch, const Sheet& fx, const PlayerParticle& p, int32_t x, int32_t y) {
    blitAlphaKeyed(bits, pitch, x, y, 64, 64, fx.bits, fx.pitch, 192, 128, p.alpha);
    // The circle has 512 steps, so adding 128 turns the sine into a cosine, and 8 steps per frame
    // make a full turn in 64 frames.
    const int32_t s = sinTable[(p.age * 8) & 511] >> 11, c = sinTable[(p.age * 8 + 128) & 511] >> 11;
    // Cells 0 and 2 sit opposite each other, as do 1 and 3. Swapping s and c makes the second pair
    // circle the other way.
    const int32_t ox[4] = {s, c, -s, -c}, oy[4] = {c, s, -c, -s};
    for (int i = 0; i < 4; ++i) {
        blitAlphaKeyed(bits, pitch, x + 16 + ox[i], y + 16 + oy[i], 32, 32, fx.bits, fx.pitch, 128 + 32 * i, 224,
                       p.alpha);
    }
}

void drawDamageNumber(uint16_t* bits, int pitch, const Sheet& fx, const PlayerParticle& p, int32_t x,
                      int32_t y) {
    // The label opens from the left by 4 pixels a frame until age 16, and from age 32 its left
    // edge closes in the same way. At age 40, w is 64 and e is 32, so the right half is drawn.
    const int32_t w = p.age * 4 < 64 ? p.age * 4 : 64;
    int32_t e = 0;
    if (p.age > 32) e = p.age * 4 - 128 < 64 ? p.age * 4 - 128 : 64;
    if (w - e > 0) blitKeyed(bits, pitch, x + e, y, w - e, 16, fx.bits, fx.pitch, e, 256);
    if (p.alpha > 0) {
        // spin carries the damage amount here, not an angle. Amounts to 9 pick their own cell, 3
        // giving column 112, and larger ones share the cell at 224.
        const int32_t sx = p.spin > 9 ? 224 : (p.spin + 4) * 16;
        blitAlphaKeyed(bits, pitch, x + 64, y, 16, 16, fx.bits, fx.pitch, sx, 256, p.alpha);
    }
}

void drawParticle(uint16_t* bits, int pitch, const Sheet& fx, const PlayerParticle& p) {
    const int32_t x = screenX(p.x), y = screenY(p.y);
    switch (p.kind) {
    case ParticleLostItem:
        blitRotateScale(bits, pitch, x, y, fx.bits, fx.pitch, 0, 128, 64, 0x8000, p.spin);
        break;
    case ParticleShard: blitKeyed(bits, pitch, x, y, 16, 16, fx.bits, fx.pitch, p.param * 16, 224); break;
    case ParticleAura: drawAura(bits, pitch, fx, p, x, y); break;
    case ParticleDamageNumber: drawDamageNumber(bits, pitch, fx, p, x, y); break;
    case ParticleSlash:
        blitRotateScaleAlpha(bits, pitch, x, y, fx.bits, fx.pitch, p.param * 32, 192, 32, p.scale, p.spin, 0x8000);
        break;
    case ParticleReflectFlash:
        blitScaleAlpha(bits, pitch, x, y, fx.bits, fx.pitch, 64, 128, 64, p.scale, p.alpha);
        break;
    case ParticleReflectSpark:
        // particleStep first lowers alpha in the step that takes age from 40 to 41, so up to 40
        // the spark is still opaque.
        if (p.age <= 40) blitOpaqueExact(bits, pitch, x, y, 8, 8, fx.bits, fx.pitch, p.param * 8, 320);
        else blitAlphaExact(bits, pitch, x, y, 8, 8, fx.bits, fx.pitch, p.param * 8, 320, p.alpha);
        break;
    case ParticleChainTrail: blitGlowCell(bits, pitch, x, y, fx.bits, fx.pitch, p.param * 16, p.alpha); break;
    case ParticleJumpPuff:
        blitRotateScaleAlpha(bits, pitch, x, y, fx.bits, fx.pitch, 0, 0, 128, 0x8000, p.spin, p.alpha);
        break;
    case ParticleLandingDust:
        blitRotateScaleAlpha(bits, pitch, x, y, fx.bits, fx.pitch, 128, 128, 64, 0x8000, p.spin, p.alpha);
        break;
    default: break;
    }
}

} // namespace

void playerDraw(uint16_t* bits, int pitch) {
    // While the counter runs, only multiples of 4 are drawn, which makes the player blink together
    // with the readouts; 0 draws normally.
    if (player.invincibleFrames & 3) return;
    Sheet body(player.bodySheet);
    if (body.bits == nullptr) return;
    // The cells facing left lie 80 further on, five rows of 16. Cell 20 becomes 100, which is
    // column 4 of row 6.
    const int32_t cell = player.anim.frame + ((player.state & FacingLeft) ? 80 : 0);
    const int32_t x = screenX(player.x), y = screenY(player.y);
    blitKeyed(bits, pitch, x, y, 64, 64, body.bits, body.pitch, (cell & 15) * 64, (cell >> 4) * 64);
    Sheet tool(player.toolSheet);
    if (tool.bits == nullptr) return;
    if (player.grazeReadoutFrames > 0) {
        int32_t shown = player.grazeCount;
        // Above 60 frames a changing offset makes the number roll before it settles. With 70
        // frames left, 70 & 31 = 6 is added.
        if (player.grazeReadoutFrames > 60) shown += player.grazeReadoutFrames & 31;
        drawReadout(bits, pitch, tool, shown, x + 16, y + 64, 0);
    }
    if (player.reflectReadoutFrames > 0) {
        int32_t shown = player.reflectStock;
        if (player.reflectReadoutFrames > 60) shown += player.reflectReadoutFrames & 15;
        drawReadout(bits, pitch, tool, shown, x, y - 32, 1);
    }
}

void playerEffectsDraw(uint16_t* bits, int pitch) {
    Sheet sheet(player.bulletSheet);
    if (sheet.bits == nullptr) return;
    for (ObjectNode* n = player.effects.first(); n; n = n->next)
        drawEffect(bits, pitch, sheet, *listPayload<PlayerEffect>(n));
    for (ObjectNode* n = player.chains.first(); n; n = n->next) {
        const ChainSegment& s = *listPayload<ChainSegment>(n);
        // Colours are columns from 768 on and segments are rows: colour 2, segment 3 is read from
        // (800, 48).
        blitRotateAdd(bits, pitch, screenX(s.x), screenY(s.y), sheet.bits, sheet.pitch, (s.colour + 48) * 16,
                      s.segmentIndex * 16, 16, s.angle, s.alpha);
    }
}

void particlesDraw(uint16_t* bits, int pitch) {
    Sheet fx(player.playerEffectSheet);
    if (fx.bits == nullptr) return;
    for (ObjectNode* n = player.particles.first(); n; n = n->next)
        drawParticle(bits, pitch, fx, *listPayload<PlayerParticle>(n));
}
