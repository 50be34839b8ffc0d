// Drawing the live enemies: halo, aura layers, body, the change marker and the two badges.
#include "combat/enemies.h"

#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_rotate.h"
#include "graphics/surface.h"
#include "shell/sine.h"
#include "stage/stage_globals.h"

namespace {

// Paints the live enemies into the back buffer from two sheets, one for bodies and one for the
// halo, auras, marker and badges. drawEnemies locks both sheets once for the whole list, and
// drawEnemy layers one enemy from back to front at its position relative to the camera. The pixel
// pointers hold only between lock and unlock, so a failed second lock must still release the
// first. Cells chosen by script values are checked against the sheet size before they are read.
struct Sheet {
    uint16_t* bits;
    int pitch;
    int width, height;
};

// Cells are looked up in 64 bits: the script's values may be anything.
bool inside(const Sheet& s, int64_t x, int64_t y, int32_t w, int32_t h) {
    return x >= 0 && y >= 0 && x + w <= s.width && y + h <= s.height;
}

int32_t auraLayers(int32_t flags) {
    int32_t n = 0;
    // Counts by shifting, so the four aura flags must stay consecutive bits, with EnemyAura1 the
    // lowest.
    for (int32_t bit = EnemyAura1; bit <= EnemyAura4; bit <<= 1) n += (flags & bit) ? 1 : 0;
    return n;
}

void drawAuras(uint16_t* dst, int32_t pitch, const Sheet& t, const Enemy* e, int32_t sx, int32_t sy) {
    int32_t age = e->age;
    if (e->flags & EnemyAura1)
        blitRotateScaleAlpha(dst, pitch, sx, sy, t.bits, t.pitch, 0, 0, 128, 0x10000, age, 0x8000);
    if (e->flags & EnemyAura2)
        blitRotateScaleAlpha(dst, pitch, sx, sy, t.bits, t.pitch, 128, 0, 128, 0x10000, -age, 0x6000);
    if (e->flags & EnemyAura3) {
        // A satellite circling the body 32 pixels out.
        int32_t ox = (32 * cosFixed(age)) >> 16, oy = (32 * sinFixed(age)) >> 16;
        blitRotateScaleAlpha(dst, pitch, sx + ox, sy + oy, t.bits, t.pitch, 256, 0, 128, 0x10000, age, 0x4000);
    }
    if (e->flags & EnemyAura4) {
        // The cosine divided by 8 makes the layer pulse between 0.625 and 0.875 of its natural
        // size.
        int32_t scale = 0xC000 + (cosFixed(age) >> 3);
        blitRotateScaleAlpha(dst, pitch, sx, sy, t.bits, t.pitch, 384, 0, 128, scale, age, 0x8000);
    }
}

void drawEnemy(uint16_t* dst, int32_t pitch, const Sheet& body, const Sheet& t, const Enemy* e) {
    int32_t sx = (e->x >> 16) - cameraX, sy = (e->y >> 16) - cameraY;
    // Far outside the view nothing of it can show (the largest layer reaches 128 pixels out).
    if (sx < -160 || sx > 800 || sy < -160 || sy > 640) return;
    if (e->flags & EnemyHalo) blitAlphaKeyedCentred(dst, pitch, sx, sy, 64, 64, t.bits, t.pitch, 448, 128, 0xD000);
    drawAuras(dst, pitch, t, e, sx, sy);
    int64_t bx = 32 * (int64_t)e->graphic, by = 32 * (int64_t)e->frame;
    if (inside(body, bx, by, 32, 32))
        blitKeyedCentred(dst, pitch, sx, sy, 32, 32, body.bits, body.pitch, (int32_t)bx, (int32_t)by);
    if (e->animState == 1 || e->animState == 3) blitKeyed(dst, pitch, sx - 16, sy - 80, 32, 64, t.bits, t.pitch, 416, 128);
    int64_t hx = 32 * ((int64_t)e->hp + 13);
    // Hp 0 starts at x = 416 and hp 2 at 480, the last cell that fits a sheet 512 pixels wide.
    // From hp 3 on, inside fails and no badge is drawn.
    if (e->hp >= 0 && inside(t, hx, 192, 32, 64))
        blitKeyed(dst, pitch, sx - 48, sy - 32, 32, 64, t.bits, t.pitch, (int32_t)hx, 192);
    int32_t layers = auraLayers(e->flags);
    if (layers > 0 && e->colour >= 0 && e->colour < 8) {
        // The column follows the colour and the row the number of auras: colour 2 with three
        // layers reads the cell at (224, 192).
        int32_t lx = 32 * (e->colour + 5), ly = 96 + 32 * layers;
        if (inside(t, lx, ly, 32, 32))
            blitKeyed(dst, pitch, sx + 16, sy - 32, 32, 32, t.bits, t.pitch, lx, ly);
    }
}

} // namespace

void drawEnemies(uint16_t* dst, int32_t dstPitch) {
    if (enemyImage == nullptr || enemyToolImage == nullptr || enemyList.first() == nullptr) return;
    Sheet body{nullptr, 0, enemyImage->width, enemyImage->height};
    Sheet tool{nullptr, 0, enemyToolImage->width, enemyToolImage->height};
    if (!surfaceLock(enemyImage, &body.bits, &body.pitch)) return;
    if (!surfaceLock(enemyToolImage, &tool.bits, &tool.pitch)) {
        surfaceUnlock(enemyImage);
        return;
    }
    for (ObjectNode* n = enemyList.first(); n != nullptr; n = n->next) drawEnemy(dst, dstPitch, body, tool, listPayload<Enemy>(n));
    surfaceUnlock(enemyToolImage);
    surfaceUnlock(enemyImage);
}
