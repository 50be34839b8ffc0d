// The ending's name cards, their after-images and banner pieces.
#include "frontend/ending_cards.h"

#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/surface.h"

// Each record runs on its own timer, and time advances only through endingCardsUpdate, since
// drawing just reads the list. An arriving card adds 30 echoes when it stops and three pieces a
// little later; from then on plates and pieces age independently until their update function
// reports them finished and they are unlinked. The order of the list, newest in front, decides
// both what waits for the next update and what is painted over what.
ObjectList endingCards;
Surface* endingNameSheet;

namespace {

constexpr int32_t px = 65536;
// From 0xA000 (40960), 70 steps of 585 leave 10 and the 71st goes below zero, which ends the
// plate.
constexpr int32_t plateAlpha = 0xA000, fadeStep = 585;

EndingCard* pushFront(const EndingCard& card) {
    return listPushFront(&endingCards, card);
}

// The star of 30 after-images about an arriving card: 8 right, 8 left, 7 down, 7 up.
void addEchoes(const EndingCard& card) {
    EndingCard echo{};
    echo.x = card.x;
    echo.y = card.y;
    echo.alpha = plateAlpha;
    echo.picture = card.picture;
    echo.type = EndingPlate;
    echo.mode = EndingEchoMoving;
    const struct { int32_t dx, dy, count; } rays[4] = {{1, 0, 8}, {-1, 0, 8}, {0, 1, 7}, {0, -1, 7}};
    for (const auto& ray : rays)
        for (int32_t k = 1; k <= ray.count; k++) {
            // An echo makes 16 moves, so echo k rests 64·k pixels away and the 64-pixel plates lie
            // edge to edge: 512 pixels out sideways, 448 up and down.
            echo.vx = ray.dx * 4 * k * px;
            echo.vy = ray.dy * 4 * k * px;
            pushFront(echo);
        }
}

// Returns true when the plate is to be freed.
bool plateUpdate(EndingCard& c) {
    uint16_t t = c.timer;
    c.x += c.vx;
    c.y += c.vy;
    switch (c.mode) {
    case EndingArriving:
        // The exact comparison works because 32 divides the 512-pixel flight; a speed that stepped
        // over the target would never stop the card. The timer stays 0 until here, so the card and
        // its echoes count and fade in step.
        if (c.x == c.targetX && c.y == c.targetY) {
            c.vx = c.vy = 0;
            addEchoes(c);
            c.mode = EndingArrived;
        }
        break;
    case EndingEchoMoving:
        // The move above has already run for t = 15, so the echo stops after its 16th move.
        if (t == 15) {
            c.vx = c.vy = 0;
            c.mode = EndingEchoResting;
        }
        c.timer = (uint16_t)(t + 1);
        break;
    case EndingEchoResting:
        c.timer = (uint16_t)(t + 1);
        break;
    default:
        if (t == 30) {
            int32_t x = c.x, y = c.y;
            int16_t p = c.picture;
            endingPieceAdd(640 * px, y, p, EndingBannerRight);
            endingPieceAdd(x, 0, p, EndingBannerTop);
            endingPieceAdd(-64 * px, y, p, EndingPlateLeft);
        }
        c.timer = (uint16_t)(t + 1);
        break;
    }
    // Fading starts at t = 181 and the weight turns negative at t = 251; freeing the plate then
    // keeps a negative weight out of the blend.
    if (t > 180) c.alpha -= fadeStep;
    return c.alpha < 0;
}

bool pieceUpdate(EndingCard& c) {
    uint16_t t = c.timer;
    if (t == 2 && c.mode == EndingPlateLeft) c.vx = px / 4;
    // The right banner has made four moves of 32 pixels by now, from 640 to 512, where its
    // 128-pixel width just fits the screen; from here it creeps.
    if (t == 4) {
        if (c.mode == EndingBannerRight)
            c.vx = -px / 2;
        else if (c.mode == EndingBannerTop)
            c.vy = px / 4;
    }
    // The plate that threw out this piece ended at t = 220 of the piece's timer. Seven moves of
    // 128 pixels, t = 250 to 256, now carry the piece off the screen before it is freed.
    if (t == 250) {
        if (c.mode == EndingPlateLeft)
            c.vx = 128 * px;
        else if (c.mode == EndingBannerRight)
            c.vx = -128 * px;
        else if (c.mode == EndingBannerTop)
            c.vy = 128 * px;
    }
    c.x += c.vx;
    c.y += c.vy;
    c.timer = (uint16_t)(t + 1);
    return t >= 256;
}

// Picture 18 is column 1, row 2: the block at (192, 256).
void blockOf(int16_t picture, int32_t* sx, int32_t* sy) {
    *sx = (picture >> 4) * 192;
    *sy = (picture & 15) * 128;
}

} // namespace

EndingCard* endingCardAdd(int16_t picture, int32_t targetX, int32_t targetY) {
    EndingCard c{};
    c.x = targetX + 512 * px;
    c.y = targetY + 512 * px;
    c.vx = c.vy = -32 * px;
    c.targetX = targetX;
    c.targetY = targetY;
    c.alpha = plateAlpha;
    c.picture = picture;
    c.type = EndingPlate;
    c.mode = EndingArriving;
    return pushFront(c);
}

EndingCard* endingPieceAdd(int32_t x, int32_t y, int16_t picture, uint8_t mode) {
    EndingCard c{};
    c.x = x;
    c.y = y;
    c.picture = picture;
    c.type = EndingPiece;
    c.mode = mode;
    if (mode == EndingBannerRight)
        c.vx = -32 * px;
    else if (mode == EndingBannerTop)
        c.vy = 32 * px;
    else
        c.vx = 256 * px;
    return pushFront(c);
}

void endingCardsUpdate() {
    // Records added during the pass go in front of the walk and wait for the next update.
    for (ObjectNode* n = endingCards.first(); n != nullptr;) {
        EndingCard& c = *listPayload<EndingCard>(n);
        bool dead = c.type == EndingPlate ? plateUpdate(c) : pieceUpdate(c);
        n = dead ? listNodeUnlink(n) : n->next;
    }
}

void endingCardsDraw(uint16_t* dst, int32_t dstPitch) {
    uint16_t* sheet;
    int pitch;
    if (!surfaceLock(endingNameSheet, &sheet, &pitch)) return;
    // Pieces wait for a second pass so that they cover the plates wherever they stand in the list.
    // Within a pass older records land on top, so a card is painted over its own echoes.
    for (ObjectNode* n = endingCards.first(); n != nullptr; n = n->next) {
        const EndingCard& c = *listPayload<EndingCard>(n);
        if (c.type != EndingPlate) continue;
        int32_t sx, sy;
        blockOf(c.picture, &sx, &sy);
        blitAlphaKeyed(dst, dstPitch, c.x >> 16, c.y >> 16, 64, 64, sheet, pitch, sx, sy, c.alpha);
    }
    for (ObjectNode* n = endingCards.first(); n != nullptr; n = n->next) {
        const EndingCard& c = *listPayload<EndingCard>(n);
        if (c.type != EndingPiece) continue;
        int32_t sx, sy, x = c.x >> 16, y = c.y >> 16;
        blockOf(c.picture, &sx, &sy);
        // The small plate's position is its bottom-right corner, unlike the banners', so it is
        // drawn 64 pixels up and to the left.
        if (c.mode == EndingBannerRight)
            blitKeyed(dst, dstPitch, x, y, 128, 64, sheet, pitch, sx, sy + 64);
        else if (c.mode == EndingBannerTop)
            blitKeyed(dst, dstPitch, x, y, 64, 128, sheet, pitch, sx + 128, sy);
        else
            blitKeyed(dst, dstPitch, x - 64, y - 64, 64, 64, sheet, pitch, sx + 64, sy);
    }
    surfaceUnlock(endingNameSheet);
}

void endingCardsClear() {
    listFreeAll(&endingCards);
}
