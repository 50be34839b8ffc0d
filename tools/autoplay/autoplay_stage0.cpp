// Falling star-stones for the autoplay policy: the meteors and fragments of the stage effects,
// walked forward as the effects move them (a meteor breaks where its centre first lies in a solid
// tile; fragments never break).
#include "tools/autoplay/autoplay_stage0.h"

#include "objects/stage_effects.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

#include <cstdlib>

namespace {

struct Piece {
    int32_t x, y, vx, vy; // 16.16
    bool fragment;
};

bool inSolid(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= (int32_t)mapWidth * 64 || y >= (int32_t)mapHeight * 64) return false;
    return (tileAttr[tileAt64(x, y) & 127] & TileSolid) != 0;
}

} // namespace

std::vector<std::vector<StonePoint>> stonePaths(int32_t frames) {
    std::vector<Piece> pieces;
    for (ObjectNode* n = meteorList.first(); n != nullptr; n = n->next) {
        const Meteor* m = listPayload<Meteor>(n);
        // A broken meteor is parked at the map's corner and drifts there until it is removed.
        if (std::abs((m->x >> 16) - cameraX) > 1400 || std::abs((m->y >> 16) - cameraY) > 1000) continue;
        pieces.push_back(Piece{m->x, m->y, m->vx, m->vy, m->fragment != 0});
    }
    std::vector<std::vector<StonePoint>> paths;
    if (pieces.empty()) return paths;
    paths.resize((size_t)frames);
    for (int32_t f = 0; f < frames; f++) {
        const size_t count = pieces.size();
        for (size_t i = 0; i < count; i++) {
            Piece& p = pieces[i];
            p.x += p.vx;
            p.y += p.vy;
            if (!p.fragment && inSolid(p.x >> 16, p.y >> 16)) {
                const int32_t s = p.vx + p.vy, x = p.x, y = p.y;
                p = Piece{x, y, s, 0, true};
                pieces.push_back(Piece{x, y, -s, 0, true});
                pieces.push_back(Piece{x, y, 0, s, true});
                pieces.push_back(Piece{x, y, 0, -s, true});
            }
        }
        for (const Piece& p : pieces)
            paths[(size_t)f].push_back(StonePoint{p.x >> 16, p.y >> 16});
    }
    return paths;
}

bool stoneTouches(int32_t x, int32_t y, const std::vector<StonePoint>& pieces, int32_t margin) {
    for (const StonePoint& m : pieces)
        if (x + 24 < m.x + 4 + margin && x + 40 > m.x - 4 - margin && y - 8 < m.y + 4 + margin &&
            y + 72 > m.y - 4 - margin)
            return true;
    return false;
}
