// The title's floating tiles.
#include "frontend/title_tiles.h"

#include "graphics/effects.h"
#include "shell/game_random.h"
#include "shell/input.h"

#include <cstdlib>

// Title start to title release.
ObjectList titleTiles;

namespace {

constexpr int32_t steerPush = 13107; // 0.2 pixel per frame per frame
constexpr int32_t friction = 655;    // 0.01 pixel per frame per frame
constexpr int32_t restSpeed = 6553;  // below 0.1 pixel per frame a tile stops
constexpr int32_t settleReach = 22;  // pixels from home on both axes

int32_t pixel(int32_t fixed) {
    return fixed >> 16;
}

// A random speed of −3 … +3 pixels a frame (one draw).
int32_t randomSpeed() {
    int r = gameRandomNext();
    return (int32_t)(((double)r / 32768.0 * 6.0 - 3.0) * 65536.0);
}

// A fresh random place and speed, unlocked (four draws: x, y, vx, vy).
void throwTile(TitleTile* t) {
    t->x = (gameRandomNext() & 511) << 16;
    t->y = (gameRandomNext() & 255) << 16;
    t->vx = randomSpeed();
    t->vy = randomSpeed();
    t->locked = 0;
}

int32_t slowDown(int32_t v) {
    if (v > 0) {
        v -= friction;
        if (v < restSpeed) v = 0;
    } else if (v < 0) {
        v += friction;
        if (v > -restSpeed) v = 0;
    }
    return v;
}

// Resolves A against B along one axis: position a (integer, taken before the loop) and b of
// the two, A's coordinate and the two speeds on that axis. B never moves.
void resolveAxis(int32_t a, int32_t b, int32_t* aFixed, int32_t* aSpeed, int32_t* bSpeed) {
    if (b <= a && a <= b + 31) {
        *aFixed = (b + 32) << 16;
        if (*aSpeed < *bSpeed) {
            *bSpeed = *aSpeed;
            *aSpeed = -*aSpeed;
        } else {
            *aSpeed = *bSpeed;
            *bSpeed = -*bSpeed;
        }
    } else if (b <= a + 31 && a + 31 <= b + 31) {
        *aFixed = (b - 32) << 16;
        if (*aSpeed > *bSpeed) {
            *bSpeed = *aSpeed;
            *aSpeed = -*aSpeed;
        } else {
            *aSpeed = *bSpeed;
            *bSpeed = -*bSpeed;
        }
    }
}

// One pair: the axis to resolve follows A's main direction of travel; the boxes are 30 pixels,
// inset by one.
void collidePair(TitleTile* a, int32_t ax, int32_t ay, TitleTile* b) {
    int32_t bx = pixel(b->x), by = pixel(b->y);
    bool h = ax + 1 <= bx + 30 && ax + 30 >= bx + 1;
    bool v = ay + 1 <= by + 30 && ay + 30 >= by + 1;
    if (!h && !v) return;
    // Moving mostly vertically, a horizontal overlap is resolved first; otherwise the reverse.
    bool vertical = std::abs(a->vy) > std::abs(a->vx) ? h : !v;
    if (vertical)
        resolveAxis(ay, by, &a->y, &a->vy, &b->vy);
    else
        resolveAxis(ax, bx, &a->x, &a->vx, &b->vx);
}

} // namespace

void titleTileHome(int32_t index, int32_t* x, int32_t* y) {
    if (index >= 40) {
        *x = -100;
        *y = -100;
        return;
    }
    *x = 16 + 32 * (index % 5);
    *y = 16 + 48 * (index / 5);
}

void titleTilesCreate() {
    titleTilesFree();
    for (int32_t t = 0; t < titleTileCount; t++) {
        TitleTile tile{};
        tile.index = (uint8_t)t;
        throwTile(&tile);
        listPushFront(&titleTiles, tile);
    }
}

void titleTilesScatter() {
    for (ObjectNode* n = titleTiles.first(); n != nullptr; n = n->next) {
        TitleTile* t = listPayload<TitleTile>(n);
        int32_t cell = gameRandomNext() & 7;
        effectSpawn(t->x, t->y, cell, 1);
        throwTile(t);
    }
}

void titleTilesMove() {
    for (ObjectNode* n = titleTiles.first(); n != nullptr; n = n->next) {
        TitleTile* t = listPayload<TitleTile>(n);
        if (t->index == titleSteerableTile) {
            if (padHeld & PAD_UP) t->vy -= steerPush;
            if (padHeld & PAD_DOWN) t->vy += steerPush;
            if (padHeld & PAD_LEFT) t->vx -= steerPush;
            if (padHeld & PAD_RIGHT) t->vx += steerPush;
        }
        t->vx = slowDown(t->vx);
        t->vy = slowDown(t->vy);
        t->x += t->vx;
        t->y += t->vy;
        if (pixel(t->x) < 0) {
            t->x = 0;
            t->vx = -t->vx;
        }
        if (pixel(t->y) < 0) {
            t->y = 0;
            t->vy = -t->vy;
        }
        if (pixel(t->x) + 31 >= 640) {
            t->x = 609 << 16;
            t->vx = -t->vx;
        }
        if (pixel(t->y) + 31 >= 480) {
            t->y = 449 << 16;
            t->vy = -t->vy;
        }
    }
}

void titleTilesCollide() {
    for (ObjectNode* n = titleTiles.first(); n != nullptr; n = n->next) {
        TitleTile* a = listPayload<TitleTile>(n);
        if (a->locked) continue;
        int32_t ax = pixel(a->x), ay = pixel(a->y);
        for (ObjectNode* m = titleTiles.first(); m != nullptr; m = m->next) {
            TitleTile* b = listPayload<TitleTile>(m);
            if (b->locked || b->index == a->index) continue;
            collidePair(a, ax, ay, b);
        }
    }
}

void titleTilesSettle() {
    for (ObjectNode* n = titleTiles.first(); n != nullptr; n = n->next) {
        TitleTile* t = listPayload<TitleTile>(n);
        if (t->locked || t->vx != 0 || t->vy != 0) continue;
        int32_t hx, hy;
        titleTileHome(t->index, &hx, &hy);
        int32_t x = pixel(t->x), y = pixel(t->y);
        if (hx - settleReach < x && x < hx + settleReach && hy - settleReach < y && y < hy + settleReach) {
            t->x = hx << 16;
            t->y = hy << 16;
            t->locked = 1;
        }
    }
}

void titleTilesFree() {
    listFreeAll(&titleTiles);
}
