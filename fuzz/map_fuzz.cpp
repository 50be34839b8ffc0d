// Fuzz entry for the map file (libFuzzer): any bytes go through mapBuild; a map that builds is
// then looked up, pushed out of and drawn under a camera taken from the input, which must stay
// inside mapTiles, the tile sheet and the screen.
#include "graphics/clip.h"
#include "graphics/surface.h"
#include "stage/camera.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int32_t word(const uint8_t* data, size_t size, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; i++)
        v |= (uint32_t)(at + i < size ? data[at + i] : 0) << (8 * i);
    return (int32_t)v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint16_t> screen(640 * 480);
    if (tileSheet == nullptr) {
        surfaceCreate(&tileSheet, 1024, 320); // five rows: codes of the last three lie outside it
        setClipRect(640, 480);
        for (uint32_t& a : tileAttr)
            a = TileSolid;
        tileAttr[0] = 0;
    }
    // The map's size may ask for more than the bytes hold; refuse huge maps before allocating.
    if (size >= 8 && (uint64_t)(uint32_t)word(data, size, 0) * (uint32_t)word(data, size, 4) > (1u << 22))
        return 0;
    if (mapBuild(data, size) != 0) return 0;
    for (size_t i = 0; i < (size_t)mapWidth * mapHeight; i++)
        if (mapTiles[i] >= tileCodeCount) std::abort();
    // The camera and a probe come from the end of the input (they may be anywhere).
    cameraX = word(data, size, size >= 8 ? size - 8 : 0);
    cameraY = word(data, size, size >= 4 ? size - 4 : 0);
    if (size & 1) cameraClamp();
    mapDraw(screen.data(), 640);
    int32_t x = cameraX * 4096, y = cameraY * 4096;
    pushOutOfSolid(&x, &y, 22, 63, (size & 2) ? 1 : -1, (size & 4) ? 1 : -1);
    volatile uint8_t sink = tileAt(x >> 16, y >> 16) ^ tileAt64(cameraX, cameraY);
    (void)sink;
    copyTile(cameraX & 255, cameraY & 255);
    return 0;
}
