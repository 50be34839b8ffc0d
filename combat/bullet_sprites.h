// Where each bullet size class sits in the bullet sheet and how it is drawn; shared by the bullet
// drawing, the effects that draw a bullet's own sprite, the content generator and the gallery.
#pragma once
#include <cstddef>
#include <cstdint>

enum BulletDrawMode : int32_t {
    BulletUpright = 0,   // keyed, not turned
    BulletTurned = 1,    // keyed, turned by drawAngle
    BulletTurnedAdd = 2, // turned, added at full intensity
};

struct BulletSprite {
    int32_t sx, sy; // top-left corner in the sheet
    int32_t w, h;   // square sprites have w = h; the two strips are 128×4 and 64×4
    int32_t mode;   // BulletDrawMode
};

// The sprite of sizeClass in column colour; false for classes 64 and above (not drawn) and
// negative ones. The colour is used as given (0 … 7 are the sheet's columns).
bool bulletSprite(int32_t sizeClass, int32_t colour, BulletSprite* out);

struct Surface;
// Whether the sprite lies wholly inside the sheet (a colour beyond the sheet's columns does not).
bool spriteInside(const BulletSprite& sprite, const Surface* sheet);

// Frees the turned sprites that drawBullets keeps ready at every angle (the bullet release calls
// it; a changed sheet also drops them).
void bulletDrawCacheFree();
// Sets how many bytes of turned sprites drawBullets may keep (0: the usual 48 MB) and drops the
// ones kept; beyond the limit the sprites not kept are turned each time they are drawn.
void bulletDrawCacheLimit(size_t bytes);
// The bytes of turned sprites kept now.
size_t bulletDrawCacheBytes();

// Draws one sprite centred on the screen point (x, y), turned by angle where its mode says so.
void drawBulletSprite(uint16_t* dst, int32_t dstPitch, const uint16_t* sheet, int32_t sheetPitch,
                      const BulletSprite& sprite, int32_t x, int32_t y, int32_t angle);
