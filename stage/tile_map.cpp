// The tile map: building, attributes, lookups, push-out, drawing and tile copies.
#include "stage/tile_map.h"

#include "graphics/blit_copy.h"
#include "graphics/surface.h"
#include "stage/stage_globals.h"
#include "stage/tile_map_format.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Replaced by mapBuild, freed by mapRelease.
uint32_t mapWidth, mapHeight;
uint8_t* mapTiles;
// Loaded and released by the stage scene.
Surface* tileSheet;
// Filled by tileAttrParse; never reset, so a stage's file may leave entries of the previous one.
uint32_t tileAttr[tileCodeCount];
// Set again by StageSetup; the same values from the start so that lookups never divide by 0.
int32_t viewWidth = 640, viewHeight = 480;
int32_t tileWidth = 64, tileHeight = 64;
int32_t sheetColumns = 16;

namespace {

// Maps of more tiles than this across or down would overflow 32-bit pixel positions.
constexpr uint32_t mapSideLimit = 0x7FFFFFFF / 64;

// r mod n with the result in 0 … n − 1 for negative r too, so that the rows and columns left of
// and above the map repeat it as those right of and below it do, and nothing reads outside it.
uint32_t wrapIndex(int64_t r, uint32_t n) {
    int64_t m = r % (int64_t)n;
    return (uint32_t)(m < 0 ? m + n : m);
}

// Whether the 64×64 picture of code lies wholly inside a sheet of width × height pixels.
bool cellInSheet(int32_t code, int width, int height) {
    return code >= 0 && code < 256 && ((code & 15) + 1) * 64 <= width && ((code >> 4) + 1) * 64 <= height;
}

bool solidAt(int32_t x, int32_t y) {
    return (tileAttr[tileAt(x, y)] & TileSolid) != 0;
}

} // namespace

int mapBuildTiles(uint32_t width, uint32_t height, const uint8_t* tiles) {
    size_t count = (size_t)width * height;
    uint8_t* copy = (uint8_t*)std::malloc(count == 0 ? 1 : count);
    if (copy == nullptr) return 0; // the previous map stays
    // Codes of 128 or more have no attribute entry: they read as the empty code 0.
    for (size_t i = 0; i < count; i++)
        copy[i] = tiles[i] < tileCodeCount ? tiles[i] : 0;
    std::free(mapTiles);
    mapTiles = copy;
    mapWidth = width;
    mapHeight = height;
    return 0;
}

int mapBuild(const uint8_t* fileBytes, size_t size) {
    MapFileView view;
    const char* reason = nullptr;
    if (mapFileRead(fileBytes, size, &view, &reason) != 0) {
        std::fprintf(stderr, "vantor: the stage's map file is damaged: %s\n", reason);
        return 1;
    }
    if (view.width > mapSideLimit || view.height > mapSideLimit) {
        std::fprintf(stderr, "vantor: the stage's map file is damaged: wider or higher than %u tiles\n",
                     (unsigned)mapSideLimit);
        return 1;
    }
    return mapBuildTiles(view.width, view.height, view.tiles);
}

void mapRelease() {
    std::free(mapTiles);
    mapTiles = nullptr;
    mapWidth = mapHeight = 0;
}

int tileAttrParse(const char* text) {
    tileAttrRead(text, tileAttr, tileCodeCount);
    return 0;
}

uint8_t tileAt(int32_t x, int32_t y) {
    if (mapTiles == nullptr || x < 0 || y < 0 || tileWidth <= 0 || tileHeight <= 0) return 0;
    if ((int64_t)x >= (int64_t)mapWidth * tileWidth || (int64_t)y >= (int64_t)mapHeight * tileHeight)
        return 0;
    return mapTiles[(size_t)(y / tileHeight) * mapWidth + (size_t)(x / tileWidth)];
}

uint8_t tileAt64(int32_t x, int32_t y) {
    if (mapTiles == nullptr || x < 0 || y < 0) return 0;
    uint32_t column = (uint32_t)x >> 6, row = (uint32_t)y >> 6;
    if (column >= mapWidth || row >= mapHeight) return 0;
    return mapTiles[(size_t)row * mapWidth + column];
}

void pushOutOfSolid(int32_t* x, int32_t* y, int32_t dx, int32_t dy, int32_t signX, int32_t signY) {
    int32_t px = (*x >> 16) + dx, py = (*y >> 16) + dy;
    if (!solidAt(px, py)) return;
    // The move to the nearer side: to the last pixel of the tile before or the first of the next.
    int32_t ex = ((px & 63) < 32 ? -1 : 64) - (px & 63);
    int32_t ey = ((py & 63) < 32 ? -1 : 64) - (py & 63);
    // A move is allowed only the way the probe may be pushed.
    int32_t wantX = signX >= 0 ? ex : -ex;
    int32_t wantY = signY >= 0 ? ey : -ey;
    bool blockedX = solidAt(px + ex, py);
    bool blockedY = solidAt(px, py + ey);
    bool moveX = wantX > 0 && !blockedX, moveY = wantY > 0 && !blockedY;
    if (std::abs(ex) < std::abs(ey)) {
        if (moveX)
            *x += ex * 65536;
        else if (moveY)
            *y += ey * 65536;
    } else {
        if (moveY)
            *y += ey * 65536;
        else if (moveX)
            *x += ex * 65536;
    }
}

void mapDraw(uint16_t* bits, int32_t pitch) {
    if (mapTiles == nullptr || mapWidth == 0 || mapHeight == 0) return;
    uint16_t* sheet;
    int sheetPitch;
    if (!surfaceLock(tileSheet, &sheet, &sheetPitch)) return;
    int64_t firstColumn = cameraX >> 6, firstRow = cameraY >> 6;
    int32_t sx0 = -(cameraX & 63), sy0 = -(cameraY & 63);
    int64_t r = firstRow;
    for (int32_t y = sy0; y < 480; y += 64, r++) {
        const uint8_t* row = mapTiles + (size_t)wrapIndex(r, mapHeight) * mapWidth;
        int64_t c = firstColumn;
        for (int32_t x = sx0; x < 640; x += 64, c++) {
            uint8_t code = row[wrapIndex(c, mapWidth)];
            if (code == 0 || !cellInSheet(code, tileSheet->width, tileSheet->height)) continue;
            blitKeyed(bits, pitch, x, y, 64, 64, sheet, sheetPitch, (code & 15) * 64, (code >> 4) * 64);
        }
    }
    surfaceUnlock(tileSheet);
}

void copyTile(int32_t srcCode, int32_t dstCode) {
    if (srcCode == dstCode || tileSheet == nullptr) return;
    if (!cellInSheet(srcCode, tileSheet->width, tileSheet->height) ||
        !cellInSheet(dstCode, tileSheet->width, tileSheet->height))
        return;
    uint16_t* sheet;
    int sheetPitch;
    if (!surfaceLock(tileSheet, &sheet, &sheetPitch)) return;
    blitOpaque(sheet, sheetPitch, (dstCode & 15) * 64, (dstCode >> 4) * 64, 64, 64, sheet, sheetPitch,
               (srcCode & 15) * 64, (srcCode >> 4) * 64);
    surfaceUnlock(tileSheet);
}
