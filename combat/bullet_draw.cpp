// Bullet drawing: the size-class table of the bullet sheet and the walk over the pool.
#include "combat/bullet_sprites.h"
#include "combat/bullets.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_rotate.h"
#include "graphics/clip.h"
#include "graphics/surface.h"
#include "stage/stage_globals.h"

namespace {

// Turned sprites at each of the 512 angles, made on first use: a full screen of bullets then costs
// keyed copies instead of a rotation per pixel. An entry holds exactly the pixels the rotation
// writes into its 2r × 2r box (0 where it writes nothing), so drawing from it gives the same
// picture. The cache belongs to one sheet and is dropped with it.
constexpr int32_t firstTurned = 23, turnedClasses = 64 - firstTurned, cachedColours = 8;
constexpr size_t cacheByteLimit = 48u << 20;

struct TurnedCache {
    const uint16_t* sheet = nullptr; // the pixels the entries were made from
    std::vector<std::unique_ptr<uint16_t[]>> entries;
    size_t bytes = 0;
};
TurnedCache turnedCache;

int32_t boxRadius(const BulletSprite& s) {
    return rotateRadius(std::max(s.w, s.h));
}
// Rows of a box are padded with transparent pixels to whole groups of four, so that a box that
// lies wholly inside the clip rectangle can go through the four-at-a-time keyed copy unchanged.
int32_t boxStride(int32_t r) {
    return (2 * r + 3) & ~3;
}

// The rotated sprite rendered into a zeroed box with the clip rectangle narrowed to it.
std::unique_ptr<uint16_t[]> renderTurned(const uint16_t* sheet, int32_t sheetPitch, const BulletSprite& s,
                                         int32_t angle) {
    int32_t r = boxRadius(s), edge = 2 * r, stride = boxStride(r);
    std::unique_ptr<uint16_t[]> box(new uint16_t[(size_t)stride * edge]());
    int32_t left = clipLeft, top = clipTop, right = clipRight, bottom = clipBottom;
    setClipRect(edge, edge);
    int32_t c, sn;
    rotateAngleSteps(angle, &c, &sn);
    RotateSource source{sheet, sheetPitch, s.sx, s.sy, s.w, s.h};
    blitRotateMapped(box.get(), stride, r, r, source, r, c, sn, rotateCopy, 0);
    clipLeft = left, clipTop = top, clipRight = right, clipBottom = bottom;
    return box;
}

// The cached box of a turned sprite, or null when it cannot be cached.
const uint16_t* turnedBox(const uint16_t* sheet, int32_t sheetPitch, int32_t sizeClass, int32_t colour,
                          const BulletSprite& s, int32_t angle) {
    if (sizeClass < firstTurned || sizeClass > 63 || colour < 0 || colour >= cachedColours) return nullptr;
    if (turnedCache.sheet != sheet) {
        bulletDrawCacheFree();
        turnedCache.sheet = sheet;
        turnedCache.entries.resize((size_t)turnedClasses * cachedColours * 512);
    }
    size_t index = ((size_t)(sizeClass - firstTurned) * cachedColours + colour) * 512 + (angle & 511);
    std::unique_ptr<uint16_t[]>& entry = turnedCache.entries[index];
    if (!entry) {
        int32_t r = boxRadius(s);
        size_t bytes = (size_t)boxStride(r) * 2 * r * 2;
        if (turnedCache.bytes + bytes > cacheByteLimit) return nullptr;
        entry = renderTurned(sheet, sheetPitch, s, angle);
        turnedCache.bytes += bytes;
    }
    return entry.get();
}

// Draws a cached box centred on (x, y): copied where it is not 0, or added with saturation.
void drawBox(uint16_t* dst, int32_t dstPitch, const uint16_t* box, int32_t r, int32_t x, int32_t y, bool add) {
    int32_t edge = 2 * r, stride = boxStride(r);
    // Inside the clip rectangle the four-at-a-time copies give the same pixels (at full weight the
    // fast additive copy is the exact saturating sum).
    if (x - r >= clipLeft && x - r + stride <= clipRight && y - r >= clipTop && y + r <= clipBottom) {
        if (add)
            blitAdd(dst, dstPitch, x - r, y - r, stride, edge, box, stride, 0, 0, 0x10000);
        else
            blitKeyed(dst, dstPitch, x - r, y - r, stride, edge, box, stride, 0, 0);
        return;
    }
    int32_t x0 = std::max(x - r, clipLeft), x1 = std::min(x + r, clipRight);
    int32_t y0 = std::max(y - r, clipTop), y1 = std::min(y + r, clipBottom);
    for (int32_t py = y0; py < y1; py++) {
        const uint16_t* s = box + (ptrdiff_t)(py - (y - r)) * stride + (x0 - (x - r));
        uint16_t* d = dst + (ptrdiff_t)py * dstPitch + x0;
        int32_t n = x1 - x0;
        if (!add) {
            for (int32_t i = 0; i < n; i++) d[i] = s[i] ? s[i] : d[i];
            continue;
        }
        for (int32_t i = 0; i < n; i++) {
            uint32_t v = s[i];
            if (v == 0) continue;
            uint32_t e = d[i];
            uint32_t red = std::min<uint32_t>((e >> 11) + (v >> 11), 31);
            uint32_t green = std::min<uint32_t>(((e >> 5) & 63) + ((v >> 5) & 63), 63);
            uint32_t blue = std::min<uint32_t>((e & 31) + (v & 31), 31);
            d[i] = (uint16_t)((red << 11) | (green << 5) | blue);
        }
    }
}

} // namespace

void bulletDrawCacheFree() {
    turnedCache.entries.clear();
    turnedCache.entries.shrink_to_fit();
    turnedCache.sheet = nullptr;
    turnedCache.bytes = 0;
}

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
        const uint16_t* box = sprite.mode == BulletUpright
                                  ? nullptr
                                  : turnedBox(sheet, sheetPitch, b->sizeClass, b->colour, sprite, b->drawAngle);
        if (box != nullptr)
            drawBox(dst, dstPitch, box, boxRadius(sprite), sx, sy, sprite.mode == BulletTurnedAdd);
        else
            drawBulletSprite(dst, dstPitch, sheet, sheetPitch, sprite, sx, sy, b->drawAngle);
    }
    surfaceUnlock(bulletImage);
}
