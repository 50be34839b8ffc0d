// The four tile animation sets.
#include "objects/tile_animations.h"

#include "graphics/clip.h"
#include "objects/dressing.h"
#include "stage/tile_map.h"

namespace {

// One animated tile: its counter runs from 0 up to end − 1 and then loops from restart; the
// picture shown is the tile numbered counter >> shift. Wide copies reach sheet cells beyond the
// 640×480 clip rectangle.
struct TileCopy {
    int dst, restart, end, shift;
    bool wide;
};

struct TileSet {
    const TileCopy* copies;
    int count;
};

const TileCopy setA[] = {
    {1, 16, 32, 3, false}, {56, 912, 960, 4, true}, {48, 392, 408, 3, false}, {51, 416, 432, 3, false}};
const TileCopy setB[] = {{1, 16, 32, 3, false}, {48, 392, 408, 3, false}, {51, 416, 432, 3, false}};
const TileCopy setC[] = {{9, 160, 192, 4, false},  {12, 208, 240, 4, true},  {16, 288, 320, 4, false},
                         {17, 288, 320, 4, false}, {20, 352, 384, 4, false}, {21, 352, 384, 4, false},
                         {24, 416, 448, 4, false}, {25, 416, 448, 4, false}};
const TileCopy setD[] = {{28, 232, 256, 3, true}};

const TileSet sets[4] = {{setA, 4}, {setB, 3}, {setC, 8}, {setD, 1}};

} // namespace

void tileAnimationsStep(int set) {
    if (set < 0 || set > 3) return;
    const TileSet& s = sets[set];
    for (int i = 0; i < s.count; i++) {
        const TileCopy& c = s.copies[i];
        int32_t savedRight = clipRight, savedBottom = clipBottom, savedLeft = clipLeft, savedTop = clipTop;
        if (c.wide) {
            clipLeft = clipTop = 0;
            clipRight = 1024;
            clipBottom = 256;
        }
        copyTile(tileClock[i] >> c.shift, c.dst);
        if (c.wide) {
            clipLeft = savedLeft;
            clipTop = savedTop;
            clipRight = savedRight;
            clipBottom = savedBottom;
        }
        tileClock[i] += 1;
        if (tileClock[i] >= c.end) tileClock[i] = c.restart;
    }
}
