// The Clockwork Belfry for the autoplay policy. A meteor flies straight until its centre enters a
// solid tile, where it bursts into four fragments that are followed from then on; the hero is hit
// when its body box, a little widened, meets the meteor's.
#include "tools/autoplay/autoplay_stage6.h"

#include "objects/stage_effects.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

namespace {

constexpr int32_t margin = 2; // pixels of room kept around a meteor

bool solidAt(int32_t x, int32_t y) {
    return (tileAttr[tileAt(x, y)] & TileSolid) != 0;
}

} // namespace

std::vector<MeteorTrack> stage6Meteors(int32_t horizon) {
    std::vector<MeteorTrack> tracks;
    if (stageNo != 6) return tracks;
    for (ObjectNode* n = meteorList.first(); n != nullptr; n = n->next) {
        const Meteor* m = listPayload<Meteor>(n);
        if (m->x == 0 && m->y == 0) continue; // burst already
        int32_t burstAt = horizon + 1;
        for (int32_t f = 1; m->fragment == 0 && f <= horizon; f++)
            if (solidAt((m->x + m->vx * f) >> 16, (m->y + m->vy * f) >> 16)) {
                burstAt = f;
                break;
            }
        tracks.push_back(MeteorTrack{m->x, m->y, m->vx, m->vy, 0, burstAt});
        if (burstAt > horizon) continue;
        // The burst's four fragments, flying apart from where the meteor's centre met the tile.
        const int32_t bx = m->x + m->vx * burstAt, by = m->y + m->vy * burstAt, s = m->vx + m->vy;
        const int32_t velocities[4][2] = {{s, 0}, {-s, 0}, {0, s}, {0, -s}};
        for (const auto& v : velocities)
            tracks.push_back(MeteorTrack{bx, by, v[0], v[1], burstAt, horizon + 1});
    }
    return tracks;
}

bool stage6MeteorHits(const std::vector<MeteorTrack>& meteors, int32_t px, int32_t py, int32_t frame) {
    for (const MeteorTrack& m : meteors) {
        const int32_t t = frame + 1 - m.from; // frames in flight
        if (t < 0 || frame + 1 >= m.burstAt) continue;
        const int32_t mx = (m.x + m.vx * t) >> 16, my = (m.y + m.vy * t) >> 16;
        if (px + 24 < mx + 4 + margin && px + 40 > mx - 4 - margin && py - 8 < my + 4 + margin &&
            py + 72 > my - 4 - margin)
            return true;
    }
    return false;
}

bool stage6HazardTouch(int32_t x, int32_t y) {
    if (stageNo != 6) return false;
    const uint32_t touched =
        tileAttr[tileAt64(x + 21, y - 1) & 127] | tileAttr[tileAt64(x + 41, y - 1) & 127] |
        tileAttr[tileAt64(x + 21, y + 64) & 127] | tileAttr[tileAt64(x + 41, y + 64) & 127];
    return (touched & TileHazard) != 0;
}
