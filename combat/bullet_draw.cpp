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
// keyed copies instead of a rotation per pixel. A rotation writes into a 2r × 2r box that is mostly
// transparent, so an entry keeps only the rows and columns from its first to its last opaque
// pixel (0 where the rotation writes nothing), with the box's offset from the centre; drawing it
// gives the same picture. Entries are packed into chunks, at most byteLimit bytes of them; once
// that is spent, the sprites not kept are rotated every time they are drawn. The cache belongs
// to one sheet and is dropped with it.
constexpr int32_t firstTurned = 23, turnedClasses = 64 - firstTurned, cachedColours = 8;
constexpr size_t defaultByteLimit = 48u << 20;
constexpr size_t chunkUnits = 1u << 18; // pixels a chunk holds (512 KB)
// An entry: left and top offsets from the centre, row length and row count, then the rows. Rows
// are padded with transparent pixels to whole groups of eight, the step of the keyed copies.
constexpr size_t entryHeader = 4;

struct TurnedCache {
    const uint16_t* sheet = nullptr; // the pixels the entries were made from
    std::vector<uint32_t> where;     // per sprite and angle: 0 not made, else 1 + its place
    std::vector<std::unique_ptr<uint16_t[]>> chunks;
    size_t used = chunkUnits; // pixels taken in the last chunk
    bool full = false;        // no further chunk fits the limit
    size_t byteLimit = defaultByteLimit;
    std::vector<uint16_t> scratch; // one whole box, rendered before it is trimmed
};
TurnedCache turnedCache;

int32_t boxRadius(const BulletSprite& s) {
    return rotateRadius(std::max(s.w, s.h));
}

// The rotated sprite rendered into the zeroed scratch box (edge × edge) with the clip rectangle
// narrowed to it.
const uint16_t* renderTurned(const uint16_t* sheet, int32_t sheetPitch, const BulletSprite& s, int32_t angle) {
    int32_t r = boxRadius(s), edge = 2 * r;
    turnedCache.scratch.assign((size_t)edge * edge, 0);
    int32_t left = clipLeft, top = clipTop, right = clipRight, bottom = clipBottom;
    setClipRect(edge, edge);
    int32_t c, sn;
    rotateAngleSteps(angle, &c, &sn);
    RotateSource source{sheet, sheetPitch, s.sx, s.sy, s.w, s.h};
    blitRotateMapped(turnedCache.scratch.data(), edge, r, r, source, r, c, sn, rotateCopy, 0);
    clipLeft = left, clipTop = top, clipRight = right, clipBottom = bottom;
    return turnedCache.scratch.data();
}

// Room for an entry of the given pixel count, or null once the limit is spent.
uint16_t* cacheRoom(size_t units, uint32_t* place) {
    if (turnedCache.used + units > chunkUnits) {
        if ((turnedCache.chunks.size() + 1) * chunkUnits * 2 > turnedCache.byteLimit) {
            turnedCache.full = true;
            return nullptr;
        }
        turnedCache.chunks.emplace_back(new uint16_t[chunkUnits]);
        turnedCache.used = 0;
    }
    *place = (uint32_t)((turnedCache.chunks.size() - 1) * chunkUnits + turnedCache.used);
    uint16_t* room = turnedCache.chunks.back().get() + turnedCache.used;
    turnedCache.used += units;
    return room;
}

// Keeps the opaque rows and columns of a rendered box; false when the limit is spent.
bool storeTrimmed(const uint16_t* box, int32_t r, uint32_t* place) {
    int32_t edge = 2 * r, x0 = edge, x1 = -1, y0 = edge, y1 = -1;
    for (int32_t y = 0; y < edge; y++)
        for (int32_t x = 0; x < edge; x++) {
            if (box[y * edge + x] == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = y;
        }
    int32_t w = 8, h = 0; // nothing opaque: an entry with no rows
    if (x1 >= 0) w = (x1 - x0 + 8) & ~7, h = y1 - y0 + 1;
    else x0 = y0 = r;
    uint16_t* e = cacheRoom(entryHeader + (size_t)w * h, place);
    if (e == nullptr) return false;
    e[0] = (uint16_t)(int16_t)(x0 - r), e[1] = (uint16_t)(int16_t)(y0 - r), e[2] = (uint16_t)w, e[3] = (uint16_t)h;
    uint16_t* rows = e + entryHeader;
    for (int32_t y = 0; y < h; y++)
        for (int32_t x = 0; x < w; x++)
            rows[y * w + x] = x0 + x < edge ? box[(y0 + y) * edge + x0 + x] : 0;
    return true;
}

// The cached entry of a turned sprite, or null when it cannot be cached.
const uint16_t* turnedEntry(const uint16_t* sheet, int32_t sheetPitch, int32_t sizeClass, int32_t colour,
                            const BulletSprite& s, int32_t angle) {
    if (sizeClass < firstTurned || sizeClass > 63 || colour < 0 || colour >= cachedColours) return nullptr;
    if (turnedCache.sheet != sheet) {
        bulletDrawCacheFree();
        turnedCache.sheet = sheet;
        turnedCache.where.assign((size_t)turnedClasses * cachedColours * 512, 0);
    }
    size_t index = ((size_t)(sizeClass - firstTurned) * cachedColours + colour) * 512 + (angle & 511);
    uint32_t place = turnedCache.where[index];
    if (place == 0) {
        if (turnedCache.full) return nullptr;
        if (!storeTrimmed(renderTurned(sheet, sheetPitch, s, angle), boxRadius(s), &place)) return nullptr;
        turnedCache.where[index] = ++place;
    }
    place--;
    return turnedCache.chunks[place / chunkUnits].get() + place % chunkUnits;
}

// The exact saturating sum per channel, as the additive copy gives at full weight.
uint16_t addPixel(uint32_t v, uint32_t e) {
    uint32_t red = std::min<uint32_t>((e >> 11) + (v >> 11), 31);
    uint32_t green = std::min<uint32_t>(((e >> 5) & 63) + ((v >> 5) & 63), 63);
    uint32_t blue = std::min<uint32_t>((e & 31) + (v & 31), 31);
    return (uint16_t)((red << 11) | (green << 5) | blue);
}

// Draws a cached entry centred on (x, y): copied where it is not 0, or added with saturation.
void drawEntry(uint16_t* dst, int32_t dstPitch, const uint16_t* e, int32_t x, int32_t y, bool add) {
    int32_t bx = x + (int16_t)e[0], by = y + (int16_t)e[1], w = e[2], h = e[3];
    int32_t x0 = std::max(bx, clipLeft), x1 = std::min(bx + w, clipRight);
    int32_t y0 = std::max(by, clipTop), y1 = std::min(by + h, clipBottom);
    if (x0 >= x1 || y0 >= y1) return;
    const uint16_t* rows = e + entryHeader + (ptrdiff_t)(y0 - by) * w + (x0 - bx);
    // The four-at-a-time copies take whole groups of four columns and give the same pixels (at
    // full weight the fast additive copy is the exact saturating sum); the up to three columns
    // left over at a clipped side go one by one.
    int32_t n = x1 - x0, whole = n & ~3;
    if (whole > 0) {
        if (add)
            blitAdd(dst, dstPitch, x0, y0, whole, y1 - y0, rows, w, 0, 0, 0x10000);
        else
            blitKeyed(dst, dstPitch, x0, y0, whole, y1 - y0, rows, w, 0, 0);
    }
    if (whole == n) return;
    for (int32_t py = y0; py < y1; py++) {
        const uint16_t* s = rows + (ptrdiff_t)(py - y0) * w;
        uint16_t* d = dst + (ptrdiff_t)py * dstPitch + x0;
        for (int32_t i = whole; i < n; i++)
            if (s[i] != 0) d[i] = add ? addPixel(s[i], d[i]) : s[i];
    }
}

} // namespace

void bulletDrawCacheFree() {
    size_t limit = turnedCache.byteLimit;
    turnedCache = TurnedCache{};
    turnedCache.byteLimit = limit;
}

void bulletDrawCacheLimit(size_t bytes) {
    bulletDrawCacheFree();
    turnedCache.byteLimit = bytes == 0 ? defaultByteLimit : bytes;
}

size_t bulletDrawCacheBytes() {
    return turnedCache.chunks.size() * chunkUnits * 2;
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
    // No sheet is that wide or tall: a colour from a damaged enemy script shows no picture
    // rather than a corner computed past the 32-bit range.
    if (k < -4096 || k > 4096) return false;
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

namespace {

// The sprites of the sheet's 64 classes and 8 columns looked up once, as a screen of bullets asks
// for them thousands of times a frame; other colours go to the size-class table each time.
struct SpriteTable {
    BulletSprite sprites[64][cachedColours];
    bool drawn[64][cachedColours];
    SpriteTable() {
        for (int32_t c = 0; c < 64; c++)
            for (int32_t k = 0; k < cachedColours; k++) drawn[c][k] = bulletSprite(c, k, &sprites[c][k]);
    }
};

bool lookUpSprite(int32_t sizeClass, int32_t colour, BulletSprite* out) {
    static const SpriteTable table;
    if (sizeClass < 0 || sizeClass > 63 || colour < 0 || colour >= cachedColours)
        return bulletSprite(sizeClass, colour, out);
    *out = table.sprites[sizeClass][colour];
    return table.drawn[sizeClass][colour];
}

} // namespace

void drawBullets(uint16_t* dst, int32_t dstPitch) {
    uint16_t* sheet;
    int sheetPitch;
    if (!surfaceLock(bulletImage, &sheet, &sheetPitch)) return;
    for (ObjectNode* n = bulletList.first(); n != nullptr; n = n->next) {
        const Bullet* b = listPayload<Bullet>(n);
        if (b->flags & BulletOffscreen) continue;
        BulletSprite sprite;
        if (!lookUpSprite(b->sizeClass, b->colour, &sprite) || !spriteInside(sprite, bulletImage)) continue;
        int32_t sx = (int16_t)(b->x >> 16) - cameraX, sy = (int16_t)(b->y >> 16) - cameraY;
        const uint16_t* entry = sprite.mode == BulletUpright
                                    ? nullptr
                                    : turnedEntry(sheet, sheetPitch, b->sizeClass, b->colour, sprite, b->drawAngle);
        if (entry != nullptr)
            drawEntry(dst, dstPitch, entry, sx, sy, sprite.mode == BulletTurnedAdd);
        else
            drawBulletSprite(dst, dstPitch, sheet, sheetPitch, sprite, sx, sy, b->drawAngle);
    }
    surfaceUnlock(bulletImage);
}
