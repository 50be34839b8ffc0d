// Boss 049's pictures: the status panel in its red frame, the money objects and the sparkles.
#include <cstdio>

#include "bosses/boss049.h"
#include "bosses/boss_module.h"
#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/blit_pixel.h"
#include "graphics/blit_rotate.h"
#include "graphics/surface.h"
#include "stage/stage_globals.h"

// Paints everything for this boss from state that other code steps. boss049DrawPanel prints the
// boss's numbers into an off-screen surface, and boss049DrawBody later copies that surface beside
// the body, so the text is as old as the last panel call. The projectile and effect functions walk
// the module's lists without changing them, turning world positions into screen ones by
// subtracting the camera. Each function pairs its surface locks with unlocks on every path.
extern BossModule boss049;

namespace {

// Glyphs are copied keyed straight into the panel, independent of the screen's clip rectangle.
void printLine(Surface* panel, uint16_t* dst, int dstPitch, const Surface* tool, const uint16_t* font,
               int fontPitch, int32_t row, const char* text) {
    // Stops at the last glyph that fits whole: a panel 256 wide holds 32 characters.
    for (int i = 0; text[i] && 8 * i + 8 <= panel->width; i++) {
        // The font starts at the space character, 16 glyphs of 8 by 16 to a row. 'A' is 65 - 32 =
        // 33, so column 1 of row 2, at pixel (8, 32). The unsigned cast keeps codes above 127 from
        // turning negative.
        int g = (unsigned char)text[i] - 32;
        int sx = (g % 16) * 8, sy = (g / 16) * 16;
        // Glyphs outside the font or rows below the panel are skipped, but still take up their
        // column.
        if (g < 0 || sx + 8 > tool->width || sy + 16 > tool->height || 16 * row + 16 > panel->height)
            continue;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 8; x++) {
                uint16_t p = font[(sy + y) * fontPitch + sx + x];
                // Zero font pixels are left out, so the background shows through.
                if (p) dst[(16 * row + y) * dstPitch + 8 * i + x] = p;
            }
    }
}

} // namespace

void boss049DrawPanel(Boss* b) {
    BossModule& m = boss049;
    if (!m.panel || !m.tool) return;
    uint16_t *dst, *font;
    int dstPitch, fontPitch;
    if (!surfaceLock(m.panel, &dst, &dstPitch)) return;
    if (!surfaceLock(m.tool, &font, &fontPitch)) {
        // The panel is already locked here and must be released before giving up.
        surfaceUnlock(m.panel);
        return;
    }
    // Clear to 0 first, or digits of a longer old value would stay behind. Zero is also the colour
    // the keyed copy leaves transparent.
    for (int y = 0; y < m.panel->height; y++)
        for (int x = 0; x < m.panel->width; x++)
            dst[y * dstPitch + x] = 0;
    // Eight rows of 16 pixels come to 128, the height of the red frame. snprintf cuts each line at
    // 31 characters plus the terminator.
    char line[8][32];
    std::snprintf(line[0], 32, "X=%d", b->x >> 16);
    std::snprintf(line[1], 32, "Y=%d", b->y >> 16);
    std::snprintf(line[2], 32, "COUNT=%d", b->actionTimer);
    std::snprintf(line[3], 32, "MOVE=%d", b->action);
    std::snprintf(line[4], 32, "HP=%d", b->hp);
    std::snprintf(line[5], 32, "MONEY=%d", b->money);
    std::snprintf(line[6], 32, "AGE=%d", stageNo == 8 ? 36 : 26);
    std::snprintf(line[7], 32, "BANK=%dk", stageNo == 8 ? 320 : 12);
    for (int i = 0; i < 8; i++)
        printLine(m.panel, dst, dstPitch, m.tool, font, fontPitch, i, line[i]);
    surfaceUnlock(m.tool);
    surfaceUnlock(m.panel);
    // Records which values the panel now shows.
    b->hpShown = b->hp;
    b->moneyShown = b->money;
}

void boss049DrawBody(uint16_t* bits, int32_t pitch) {
    BossModule& m = boss049;
    Boss* b = moduleBoss(m);
    if (!b) return;
    int32_t bx = (b->x >> 16) - cameraX, by = (b->y >> 16) - cameraY;
    // A diagonal from the frame's top left corner to the boss's position; the next four lines are
    // the frame, 128 pixels square, to the left of the boss.
    drawLine(bits, pitch, bx - 128, by - 64, bx, by, 0xF800);
    drawLine(bits, pitch, bx - 128, by - 64, bx, by - 64, 0xF800);
    drawLine(bits, pitch, bx - 128, by - 64, bx - 128, by + 64, 0xF800);
    drawLine(bits, pitch, bx, by - 64, bx, by + 64, 0xF800);
    drawLine(bits, pitch, bx - 128, by + 64, bx, by + 64, 0xF800);
    uint16_t* src;
    int srcPitch;
    if (m.panel && surfaceLock(m.panel, &src, &srcPitch)) {
        blitKeyed(bits, pitch, bx - 128, by - 64, m.panel->width, m.panel->height, src, srcPitch, 0, 0);
        surfaceUnlock(m.panel);
    }
    // The body goes last so that it covers the panel where the two overlap.
    bossDrawBody(m, bits, pitch);
}

void boss049DrawProjectiles(uint16_t* bits, int32_t pitch) {
    BossModule& m = boss049;
    uint16_t* src;
    int srcPitch;
    if (!m.bullet || !surfaceLock(m.bullet, &src, &srcPitch)) return;
    for (ObjectNode* n = m.projectiles.first(); n; n = n->next) {
        MoneyObject* o = listPayload<MoneyObject>(n);
        int32_t x = (o->x >> 16) - cameraX, y = (o->y >> 16) - cameraY;
        switch (o->kind) {
        case MoneyPile:
            // A pile is hidden until its first update has moved the timer off 0.
            if (o->timer == 0) break;
            if (o->variant == 2) {
                blitKeyed(bits, pitch, x, y, 32, 64, src, srcPitch, 192, 64);
            } else {
                // A new column every 4 ticks up to the sixth: timer 12 gives 96, and 20 or more
                // stays at 160. As the timer runs down again the same columns play backwards.
                int32_t sx = 32 * (o->timer / 4);
                blitKeyed(bits, pitch, x, y, 32, 64, src, srcPitch, sx < 160 ? sx : 160, 64 * o->variant);
            }
            break;
        case MoneySpray:
            blitRotate(bits, pitch, x, y, src, srcPitch, 192, 0, 64, o->angle);
            break;
        case MoneyThrown:
            blitKeyed(bits, pitch, x, y, 32, 32, src, srcPitch, 224, 64);
            break;
        case MoneyBundle:
            // Phases 0 to 3 select the cells at 0, 64, 128 and 192 of this row.
            blitKeyed(bits, pitch, x, y, 64, 64, src, srcPitch, 64 * o->phase, 128);
            break;
        }
    }
    surfaceUnlock(m.bullet);
}

void boss049DrawEffects(uint16_t* bits, int32_t pitch) {
    BossModule& m = boss049;
    uint16_t* src;
    int srcPitch;
    if (!m.effect || !surfaceLock(m.effect, &src, &srcPitch)) return;
    for (ObjectNode* n = m.effects.first(); n; n = n->next) {
        MoneySparkle* s = listPayload<MoneySparkle>(n);
        blitAlphaKeyed(bits, pitch, (s->x >> 16) - cameraX, (s->y >> 16) - cameraY, 4, 4, src, srcPitch, 0, 0,
                       s->opacity);
    }
    surfaceUnlock(m.effect);
}
