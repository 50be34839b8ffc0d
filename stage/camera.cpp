// The camera clamp.
#include "stage/camera.h"

#include "stage/stage_globals.h"
#include "stage/tile_map.h"

#include <algorithm>
#include <cstdint>

namespace {

// The largest camera position that keeps the view inside the map: negative when the map is
// smaller than the view.
int32_t cameraBound(uint32_t mapTilesAcross, int32_t view) {
    int64_t bound = (int64_t)mapTilesAcross * 64 - view;
    return (int32_t)std::clamp<int64_t>(bound, INT32_MIN, INT32_MAX);
}

} // namespace

void cameraClamp() {
    int32_t right = cameraBound(mapWidth, 640), bottom = cameraBound(mapHeight, 480);
    if (cameraX < 0)
        cameraX = 0;
    else if (cameraX > right)
        cameraX = right;
    if (cameraY < 0)
        cameraY = 0;
    else if (cameraY > bottom)
        cameraY = bottom;
}
