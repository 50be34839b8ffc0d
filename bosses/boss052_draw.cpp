// Boss 052's pictures: the hit-point panel, the slashes, shards and shatters, the impacts,
// bursts and frost.
#include "bosses/boss052.h"
#include "bosses/boss_module.h"
#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_rotate.h"
#include "graphics/surface.h"
#include "stage/stage_globals.h"

// Draws boss 052 from its module's sheets, each locked for one pass. The hit-point panel is a
// surface of its own: boss052DrawPanel composes it, and boss052DrawBody only copies the finished
// picture to the screen. Projectiles and effects come from the module's lists, where kind picks
// the cell and the blit, and map positions lose their fraction and the camera offset to become
// screen pixels.
extern BossModule boss052;

namespace {

// A w×h copy inside the panel, independent of the screen's clip rectangle.
void panelCopy(uint16_t* dst, int dstPitch, int dx, int dy, const uint16_t* src, int srcPitch, int sx, int sy,
               int w, int h, bool keyed) {
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint16_t p = src[(sy + y) * srcPitch + sx + x];
            if (p || !keyed) dst[(dy + y) * dstPitch + dx + x] = p;
        }
}

} // namespace

// When the panel or tool sheet is missing, the sheet is too small or the panel cannot be locked,
// hpShown stays as it was. The size test matters because panelCopy does not clip, and the cells
// read here reach x 256 and y 128.
void boss052DrawPanel(Boss* b) {
    BossModule& m = boss052;
    uint16_t *dst, *src;
    int dstPitch, srcPitch;
    if (!m.panel || !m.tool || m.tool->width < 256 || m.tool->height < 128) return;
    if (!surfaceLock(m.panel, &dst, &dstPitch)) return;
    if (surfaceLock(m.tool, &src, &srcPitch)) {
        // Only two digits fit: 137 becomes 37, drawn from the cells at x 48 and 112, and a
        // negative value shows 00.
        int32_t hp = b->hp < 0 ? 0 : b->hp % 100;
        // The unkeyed background goes first, as it wipes the previous digits.
        panelCopy(dst, dstPitch, 0, 0, src, srcPitch, 0, 0, 256, 64, false);
        panelCopy(dst, dstPitch, 64, 0, src, srcPitch, 160, 64, 32, 64, true);
        panelCopy(dst, dstPitch, 112, 16, src, srcPitch, 16 * (hp % 10), 64, 16, 32, true);
        panelCopy(dst, dstPitch, 96, 16, src, srcPitch, 16 * (hp / 10), 64, 16, 32, true);
        surfaceUnlock(m.tool);
    }
    surfaceUnlock(m.panel);
    b->hpShown = b->hp;
}

void boss052DrawBody(uint16_t* bits, int32_t pitch) {
    BossModule& m = boss052;
    Boss* b = moduleBoss(m);
    if (!b) return;
    bossDrawBody(m, bits, pitch);
    uint16_t* src;
    int srcPitch;
    // The lock comes last in the condition, so it is taken only when the block that unlocks it
    // runs.
    if (stagePhase != PhaseTalk && (b->flags & BossFighting) && m.panel &&
        surfaceLock(m.panel, &src, &srcPitch)) {
        blitOpaque(bits, pitch, 256, 64, 256, 64, src, srcPitch, 0, 0);
        surfaceUnlock(m.panel);
    }
}

void boss052DrawProjectiles(uint16_t* bits, int32_t pitch) {
    BossModule& m = boss052;
    uint16_t* src;
    int srcPitch;
    if (!m.bullet || !surfaceLock(m.bullet, &src, &srcPitch)) return;
    for (ObjectNode* n = m.projectiles.first(); n; n = n->next) {
        IceObject* o = listPayload<IceObject>(n);
        int32_t x = (o->x >> 16) - cameraX, y = (o->y >> 16) - cameraY;
        switch (o->kind) {
        case IceSlash:
            // Sixteen frames lie in two rows of eight: frame 11 is the cell at (192, 64).
            blitAlphaKeyed(bits, pitch, x, y, 64, 64, src, srcPitch, 64 * (o->frame % 8),
                           64 * (o->frame / 8 % 2), 0xB000);
            break;
        case IceShard:
            blitRotateScaleAlpha(bits, pitch, x, y, src, srcPitch, 0, 128, 64, 0x10000, o->spin, o->opacity);
            break;
        case IceShatter:
            // Column 0 of this row is the shard, so shatter frame 0 starts at x 64.
            blitKeyedCentred(bits, pitch, x, y, 64, 64, src, srcPitch, 64 * (o->frame + 1), 128);
            break;
        }
    }
    surfaceUnlock(m.bullet);
}

void boss052DrawEffects(uint16_t* bits, int32_t pitch) {
    BossModule& m = boss052;
    uint16_t* src;
    int srcPitch;
    if (!m.effect || !surfaceLock(m.effect, &src, &srcPitch)) return;
    for (ObjectNode* n = m.effects.first(); n; n = n->next) {
        IceEffect* e = listPayload<IceEffect>(n);
        int32_t x = (e->x >> 16) - cameraX, y = (e->y >> 16) - cameraY;
        switch (e->kind) {
        case IceImpact:
            blitRotateScale(bits, pitch, x, y, src, srcPitch, 128 * (e->frame & 3), 0, 128, 0x8000, e->angle);
            break;
        case IceBurst:
            blitKeyedCentred(bits, pitch, x, y, 128, 128, src, srcPitch, 128 * (e->frame & 1), 128);
            break;
        case IceFrost:
            blitRotateScaleAlpha(bits, pitch, x, y, src, srcPitch, 256, 256, 256, e->size, e->angle, 0xB000);
            break;
        }
    }
    surfaceUnlock(m.effect);
}
