// Bullet drawing: the size-class table of the bullet sheet and the walk over the pool.
#include "combat/bullet_sprites.h"
#include "combat/bullets.h"

#include "graphics/blit_copy.h"
#include "graphics/blit_rotate.h"
#include "graphics/surface.h"
#include "stage/stage_globals.h"

bool bulletSprite(int32_t c, int32_t k, BulletSprite* out) {
    // Each row: first and last class, edge, sheet corner as x0 + xk·k, y0 + yc·c, and the mode.
    struct Range {
        int32_t first, last, edge, x0, xk, y0, yc, mode;
    };
    static const Range ranges[] = {
        {0, 2, 8, 896, 8, 640, 8, BulletUpright},        {3, 8, 16, 768, 16, 592, 16, BulletUpright},
        {9, 14, 32, 512, 32, 352, 32, BulletUpright},    {15, 18, 64, 0, 64, -320, 64, BulletUpright},
        {19, 21, 128, 0, 128, -2176, 128, BulletUpright}, {22, 22, 256, 0, 256, 0, 0, BulletUpright},
        {23, 28, 8, 1920, 8, 200, 8, BulletTurned},      {29, 38, 16, 1792, 16, -80, 16, BulletTurned},
        {39, 52, 32, 1536, 32, -864, 32, BulletTurned},  {53, 57, 64, 1024, 64, -3008, 64, BulletTurned},
        {58, 58, 128, 1024, 128, 256, 0, BulletTurned},  {59, 59, 32, 1792, 32, 800, 0, BulletTurnedAdd},
        {60, 60, 16, 1792, 16, 832, 0, BulletTurnedAdd}, {63, 63, 8, 1984, 8, 848, 0, BulletTurnedAdd},
    };
    for (const Range& r : ranges) {
        if (c < r.first || c > r.last) continue;
        *out = {r.x0 + r.xk * k, r.y0 + r.yc * c, r.edge, r.edge, r.mode};
        return true;
    }
    if (c == 61) {
        *out = {1792, 848 + 4 * k, 128, 4, BulletTurned};
        return true;
    }
    if (c == 62) {
        *out = {1920, 848 + 4 * k, 64, 4, BulletTurnedAdd};
        return true;
    }
    return false;
}

void drawBulletSprite(uint16_t* dst, int32_t dstPitch, const uint16_t* sheet, int32_t sheetPitch,
                      const BulletSprite& s, int32_t x, int32_t y, int32_t angle) {
    if (s.mode == BulletUpright) {
        blitKeyedCentred(dst, dstPitch, x, y, s.w, s.h, sheet, sheetPitch, s.sx, s.sy);
        return;
    }
    if (s.w == s.h) {
        if (s.mode == BulletTurned)
            blitRotate(dst, dstPitch, x, y, sheet, sheetPitch, s.sx, s.sy, s.w, angle);
        else
            blitRotateAdd(dst, dstPitch, x, y, sheet, sheetPitch, s.sx, s.sy, s.w, angle, 0x10000);
        return;
    }
    // The two strips: the radius comes from the long side.
    int32_t c, sn;
    rotateAngleSteps(angle, &c, &sn);
    RotateSource source{sheet, sheetPitch, s.sx, s.sy, s.w, s.h};
    blitRotateMapped(dst, dstPitch, x, y, source, rotateRadius(s.w), c, sn,
                     s.mode == BulletTurned ? rotateCopy : rotateAdd, 0x10000);
}

bool spriteInside(const BulletSprite& s, const Surface* sheet) {
    return s.sx >= 0 && s.sy >= 0 && s.sx + s.w <= sheet->width && s.sy + s.h <= sheet->height;
}

void drawBullets(uint16_t* dst, int32_t dstPitch) {
    uint16_t* sheet;
    int sheetPitch;
    if (!surfaceLock(bulletImage, &sheet, &sheetPitch)) return;
    for (ObjectNode* n = bulletList.first(); n != nullptr; n = n->next) {
        const Bullet* b = listPayload<Bullet>(n);
        if (b->flags & BulletOffscreen) continue;
        BulletSprite sprite;
        if (!bulletSprite(b->sizeClass, b->colour, &sprite) || !spriteInside(sprite, bulletImage)) continue;
        int32_t sx = (int16_t)(b->x >> 16) - cameraX, sy = (int16_t)(b->y >> 16) - cameraY;
        drawBulletSprite(dst, dstPitch, sheet, sheetPitch, sprite, sx, sy, b->drawAngle);
    }
    surfaceUnlock(bulletImage);
}
