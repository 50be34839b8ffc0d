// Gimmicks: the gimmick script, the spawn scan, the schedules, drawing, riding and the push-out.
#include "objects/gimmicks.h"

#include <cstdlib>

#include "graphics/blit_copy.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "objects/player_spawn.h"
#include "resources/archive.h"
#include "resources/number_fields.h"
#include "stage/stage_globals.h"

// Runs the platforms and blocks from spawn to removal. gimmickPlace scans the places and spawns a
// gimmick when its place comes near the view, gimmickUpdate moves gimmicks and drops those far
// away, and ridePlatforms settles contact with the player. A gimmick points back at its place,
// whose state prevents a second spawn, so places must outlive gimmicks.
Surface* gimmickImage;

namespace {

constexpr int32_t PlacesPerFrame = 5;
constexpr int32_t px = 0x10000;

// The travel schedule shared by both movers: out for 256 frames, rest, back, rest, again.
void travel(Gimmick* g, int32_t* speed) {
    // gimmickUpdate raises age before this and adds the speed after it. Ages 1 to 256 therefore
    // move 256 times half a pixel, 128 pixels in total, and ages 377 to 632 undo exactly that. At
    // 753 the age returns to 0, so the next frame is age 1 again.
    switch (g->age) {
    case 1:
        *speed = 0x8000;
        break;
    case 257:
        *speed = 0;
        break;
    case 377:
        *speed = -0x8000;
        break;
    case 633:
        *speed = 0;
        break;
    case 753:
        g->age = 0;
        break;
    default:
        break;
    }
}

void behaveNothing(Gimmick*) {}
void behaveDown(Gimmick* g) {
    travel(g, &g->vy);
}
void behaveRight(Gimmick* g) {
    travel(g, &g->vx);
}

void (*const behaviours[GimmickBehaviourCount])(Gimmick*) = {behaveNothing, behaveDown, behaveRight,
                                                             behaveNothing, behaveNothing};

bool nearView(int32_t x, int32_t y) {
    return cameraX - 640 < x && x < cameraX + 1280 && cameraY - 640 < y && y < cameraY + 1120;
}

bool farFromView(int32_t x, int32_t y) {
    // The limit lies 320 pixels beyond nearView's, so a gimmick near the spawn edge is not dropped
    // and spawned again as the camera wavers.
    return x < cameraX - 960 || x > cameraX + 1600 || y < cameraY - 960 || y > cameraY + 1440;
}

void examinePlace(GimmickPlace* place) {
    int32_t x = scriptTilePixels(place->column), y = scriptTilePixels(place->row);
    if (place->state == GimmickArmed && nearView(x, y)) {
        Gimmick g{};
        g.x = x << 16;
        g.y = y << 16;
        g.off = place->off;
        g.picture = place->picture;
        g.behaviour = place->behaviour;
        g.flags = place->flags;
        g.place = place;
        listPushFront(&gimmicks, g);
        place->state = GimmickPresent;
    } else if (place->state == GimmickLeft && farFromView(x, y)) {
        place->state = GimmickArmed;
    }
}

void ride(const Gimmick* g) {
    int32_t x = player.x >> 16, y = player.y >> 16;
    int32_t bx = g->x >> 16, by = g->y >> 16;
    if (player.vy < 0) return;
    // For a platform at by 300, a player y of 235 to 301 counts as contact, and the snap below
    // sets it to 237. That is again within the range, so contact holds on the next frame.
    if (!(x + 23 <= bx + GimmickWidth && x + 39 >= bx && y + 63 <= by + GimmickHeight && y + 65 >= by))
        return;
    player.state &= ~PlayerAirborneBits;
    player.state |= OnPlatform;
    // A player already riding has vy 0, so the dust appears on landing and not on every frame.
    if (player.vy != 0) {
        player.vy = 0;
        addParticle(ParticleLandingDust, player.x + 32 * px, player.y + 64 * px, 0);
    }
    player.x += g->vx;
    player.y = g->y - 0x3F0000;
}

} // namespace

int gimmickLoad() {
    return pictureLoad(&gameArchive, "2/action/gimmick/gimmick0.gif", &gimmickImage, GimmickWidth,
                       GimmickHeight);
}

void gimmicksReset() {
    listFreeAll(&gimmicks);
    listFreeAll(&gimmickPlaces);
    gimmickCursor = nullptr;
}

void gimmickRelease() {
    gimmicksReset();
    surfaceRelease(&gimmickImage);
}

void gimmickPlace() {
    ObjectNode* n = gimmickCursor != nullptr ? gimmickCursor : gimmickPlaces.first();
    // A full frame moves the cursor on by four, as the fifth place is examined twice. With 12
    // places the frames cover 1 to 5, 5 to 9 and 9 to 12, then the scan restarts.
    for (int32_t examined = 0; n != nullptr; n = n->next) {
        examinePlace(listPayload<GimmickPlace>(n));
        if (++examined == PlacesPerFrame) {
            gimmickCursor = n; // examined again first next frame
            return;
        }
    }
    gimmickCursor = nullptr;
}

void gimmickUpdate() {
    for (ObjectNode* n = gimmicks.first(); n != nullptr; n = n->next) {
        Gimmick* g = listPayload<Gimmick>(n);
        if (g->off != 0) continue;
        g->age++;
        if (g->behaviour >= 0 && g->behaviour < GimmickBehaviourCount) behaviours[g->behaviour](g);
        g->x += g->vx;
        g->y += g->vy;
    }
    // Inert gimmicks are skipped by the loop above but still culled here.
    for (ObjectNode* n = gimmicks.first(); n != nullptr;) {
        Gimmick* g = listPayload<Gimmick>(n);
        if (!farFromView(g->x >> 16, g->y >> 16)) {
            n = n->next;
            continue;
        }
        if (g->place != nullptr) g->place->state = GimmickLeft;
        n = listNodeUnlink(n);
    }
}

void gimmickDraw(uint16_t* bits, int pitch) {
    uint16_t* sheet;
    int sheetPitch;
    if (gimmicks.first() == nullptr || !surfaceLock(gimmickImage, &sheet, &sheetPitch)) return;
    int32_t pictures = gimmickImage->height / GimmickHeight;
    for (ObjectNode* n = gimmicks.first(); n != nullptr; n = n->next) {
        const Gimmick* g = listPayload<Gimmick>(n);
        if (g->off != 0 || g->picture < 0 || g->picture >= pictures) continue;
        blitKeyed(bits, pitch, (g->x >> 16) - cameraX, (g->y >> 16) - cameraY, GimmickWidth, GimmickHeight,
                  sheet, sheetPitch, 0, g->picture * GimmickHeight);
    }
    surfaceUnlock(gimmickImage);
}

void pushPlayerOutOfBlock(int32_t bx, int32_t by) {
    int32_t x = player.x >> 16, y = player.y >> 16;
    if (x + 40 < bx || x + 22 > bx + GimmickWidth || y + 63 < by || y > by + GimmickHeight) return;
    // The player's box is x + 22 to x + 40 by y to y + 63. With a block at (200, 300) and the
    // player at (170, 250), dx is -10 and dy is -13, so the shorter way moves x to 160. A tie goes
    // to the vertical.
    int32_t dx = (x + 22 < bx) ? bx - (x + 40) : bx + GimmickWidth - (x + 22);
    int32_t dy = (y < by) ? by - (y + 63) : by + GimmickHeight - y;
    if (std::abs(dx) >= std::abs(dy))
        player.y += dy * px;
    else
        player.x += dx * px;
}

void ridePlatforms() {
    if (gimmicks.first() == nullptr) return;
    player.state &= ~OnPlatform;
    for (ObjectNode* n = gimmicks.first(); n != nullptr; n = n->next) {
        const Gimmick* g = listPayload<Gimmick>(n);
        if (g->off != 0) continue;
        // The push comes first, so ride tests the corrected position; a player pushed up has y +
        // 63 equal to the block's top and is accepted.
        if (g->flags & GimmickSolid) pushPlayerOutOfBlock(g->x >> 16, g->y >> 16);
        ride(g);
    }
}
