// Rare items at the places of the item table, the item effects, and the drawing of all items.
#include <cstdio>

#include "graphics/blit_copy.h"
#include "graphics/blit_rotate.h"
#include "graphics/surface.h"
#include "objects/items.h"
#include "objects/player.h"
#include "objects/status_frame.h"
#include "resources/number_fields.h"
#include "shell/game_random.h"
#include "stage/popup.h"
#include "stage/popup_texts.h"
#include "stage/stage_globals.h"

namespace {

// Spawns rare items from their places, lets the player collect them and animates the effects they
// give off. rareItemsPlace scans a few places per frame, rareItemsUpdate drops items that leave
// the view, and pickUpRareItems scores a touch. Both of the latter add to the itemEffects list,
// which itemEffectsUpdate ages and itemEffectsDraw shows. itemEffectCount must match the length of
// that list, since it enforces the limit.
constexpr int32_t PlacesPerFrame = 5;

// A random 16.16 speed in [−range, range) from GameRandom.
int32_t randomSpeed(double range) {
    return (int32_t)((gameRandomNext() / 32768.0 * 2.0 * range - range) * 65536.0);
}

void addItemEffect(int32_t kind, int32_t x, int32_t y, int32_t colour) {
    // At the limit the new effect is dropped and those already running stay.
    if (itemEffectCount >= ItemEffectLimit) return;
    itemEffectCount++;
    ItemEffect e{};
    e.x = x;
    e.y = y;
    e.kind = kind;
    e.colour = colour & 7;
    e.alpha = 0x10000;
    double range = kind == ItemEffectSparkle ? 1.2 : 2.0;
    e.vx = randomSpeed(range);
    e.vy = randomSpeed(range);
    // The sparkle's scale is the sum of two random speeds, so it can be negative and lies within
    // about 2.4 either way.
    if (kind == ItemEffectSparkle) e.size = e.vx + e.vy;
    listPushFront(&itemEffects, e);
}

bool insideOpen(int32_t x, int32_t y, int32_t margin) {
    return cameraX - margin < x && x < cameraX + 640 + margin && cameraY - margin < y &&
           y < cameraY + 480 + margin;
}

bool insideClosed(int32_t x, int32_t y, int32_t margin) {
    return x >= cameraX - margin && x <= cameraX + 640 + margin && y >= cameraY - margin &&
           y <= cameraY + 480 + margin;
}

void examinePlace(RarePlace* place) {
    int32_t x = scriptTilePixels(place->column), y = scriptTilePixels(place->row);
    // Items appear within 50 pixels of the view but leave only beyond 100, so a small camera
    // movement at the edge does not remove and respawn them.
    if (place->state == RareArmed && insideOpen(x, y, 50)) {
        listPushFront(&rareItems, RareItem{x << 16, y << 16, 0, place->kind, place});
        place->state = RarePresent;
    } else if (place->state == RareLeft && !insideClosed(x, y, 100)) {
        place->state = RareArmed;
    }
}

// One step of one effect; false once it has faded or fallen away.
bool stepEffect(ItemEffect* e) {
    if (e->kind == ItemEffectSparkle) {
        e->x += e->vx;
        e->y += e->vy;
        e->spin += 22;
        // From 65536, 30 steps leave 16 and the 31st goes below zero, which ends the sparkle.
        e->alpha -= 2184;
        // Flipping the sign mirrors the sparkle on alternate frames.
        e->size = -e->size;
        return e->alpha >= 0;
    }
    // Adds about 0.1 pixel per frame to the fall. A burst ends once it falls faster than 4 pixels
    // per frame: one starting at -2 goes on its 61st step, one starting near 2 after about 21.
    e->vy += 0x1999;
    e->x += e->vx;
    e->y += e->vy;
    e->spin += 22;
    return e->vy <= 0x40000;
}

bool rareTouchesPlayer(const RareItem* item) {
    int32_t cx = (player.x >> 16) + 32, cy = (player.y >> 16) + 32;
    int32_t ix = item->x >> 16, iy = item->y >> 16;
    // Item positions are centres. The half sizes are 8 by 40 for the player and 32 by 32 for the
    // item, so they touch when the centres are less than 40 apart sideways and less than 72
    // vertically.
    return cx + 8 > ix - 32 && cx - 8 < ix + 32 && cy + 40 > iy - 32 && cy - 40 < iy + 32;
}

} // namespace

void rareItemsPlace() {
    // The scan resumes at the place where the last full frame stopped and goes back to the front
    // after reaching the end.
    ObjectNode* n = rareCursor != nullptr ? rareCursor : rarePlaces.first();
    for (int32_t examined = 0; n != nullptr; n = n->next) {
        examinePlace(listPayload<RarePlace>(n));
        if (++examined == PlacesPerFrame) {
            rareCursor = n; // examined again first next frame
            return;
        }
    }
    rareCursor = nullptr;
}

void rareItemsUpdate() {
    for (ObjectNode* n = rareItems.first(); n != nullptr;) {
        RareItem* item = listPayload<RareItem>(n);
        item->age++;
        // An item gives off a sparkle on every eighth frame of its life, in the colour of its
        // kind.
        if ((item->age & 7) == 0) addItemEffect(ItemEffectSparkle, item->x, item->y, item->kind);
        if (insideClosed(item->x >> 16, item->y >> 16, 100)) {
            n = n->next;
            continue;
        }
        // Marking the place as left lets examinePlace arm it again once the place itself is out of
        // range.
        if (item->place != nullptr) item->place->state = RareLeft;
        n = listNodeUnlink(n);
    }
}

void itemEffectsUpdate() {
    for (ObjectNode* n = itemEffects.first(); n != nullptr;) {
        if (stepEffect(listPayload<ItemEffect>(n))) {
            n = n->next;
        } else {
            n = listNodeUnlink(n);
            // Balances the increment in addItemEffect; without it the limit would be reached and
            // no new effects would appear.
            itemEffectCount--;
        }
    }
}

void pickUpRareItems() {
    for (ObjectNode* n = rareItems.first(); n != nullptr;) {
        RareItem* item = listPayload<RareItem>(n);
        if (!rareTouchesPlayer(item)) {
            n = n->next;
            continue;
        }
        playItemGetSound();
        player.score += RareItemScore;
        pickupNumber(item->x, item->y, 0, RareItemScore);
        for (int k = 0; k < 8; k++)
            addItemEffect(ItemEffectBurst, item->x, item->y, item->kind);
        // The popup appears when reflectStock is a multiple of four, zero included.
        if ((player.reflectStock & 3) == 0)
            popupAdd(popupText(PopupRareItem), 0xC618, PopupFromRight, -3, 0, 0);
        itemsPicked++;
        // The place stays present: a collected rare item is gone for this attempt.
        n = listNodeUnlink(n);
    }
}

void itemsDraw(uint16_t* bits, int pitch) {
    uint16_t* sheet;
    int sheetPitch;
    // The empty test runs before the lock, so this return never leaves the sheet locked.
    if (droppedItems.first() == nullptr || !surfaceLock(itemImage, &sheet, &sheetPitch)) return;
    for (ObjectNode* n = droppedItems.first(); n != nullptr; n = n->next) {
        const DroppedItem* item = listPayload<DroppedItem>(n);
        blitKeyedCentred(bits, pitch, (item->x >> 16) - cameraX, (item->y >> 16) - cameraY, 16, 16, sheet,
                         sheetPitch, item->kind * 16, 0);
    }
    surfaceUnlock(itemImage);
}

void rareItemsDraw(uint16_t* bits, int pitch) {
    uint16_t* sheet;
    int sheetPitch;
    if (rareItems.first() == nullptr || !surfaceLock(itemRareImage, &sheet, &sheetPitch)) return;
    // The sheet is one row of 32-pixel cells, so its width sets the highest kind that can be
    // drawn.
    int32_t kinds = itemRareImage->width / 32;
    for (ObjectNode* n = rareItems.first(); n != nullptr; n = n->next) {
        const RareItem* item = listPayload<RareItem>(n);
        if (item->kind < 0 || item->kind >= kinds) continue; // no cell for it in the sheet
        blitKeyedCentred(bits, pitch, (item->x >> 16) - cameraX, (item->y >> 16) - cameraY, 32, 32, sheet,
                         sheetPitch, item->kind * 32, 0);
    }
    surfaceUnlock(itemRareImage);
}

void itemEffectsDraw(uint16_t* bits, int pitch) {
    uint16_t* sheet;
    int sheetPitch;
    if (itemEffects.first() == nullptr || !surfaceLock(itemEffectImage, &sheet, &sheetPitch)) return;
    for (ObjectNode* n = itemEffects.first(); n != nullptr; n = n->next) {
        const ItemEffect* e = listPayload<ItemEffect>(n);
        int32_t sx = (e->x >> 16) - cameraX, sy = (e->y >> 16) - cameraY;
        // A sparkle switches between the sheet's two rows as its screen y turns odd or even, and
        // fades through alpha. A burst keeps to the second row at a fixed opacity, so its alpha
        // field is not used.
        if (e->kind == ItemEffectSparkle)
            blitRotateScaleAdd(bits, pitch, sx, sy, sheet, sheetPitch, e->colour * 16, 16 * (sy & 1), 16,
                               e->size, e->spin, e->alpha);
        else
            blitRotateAlpha(bits, pitch, sx, sy, sheet, sheetPitch, e->colour * 16, 16, e->spin, 0x8000);
    }
    surfaceUnlock(itemEffectImage);
}
