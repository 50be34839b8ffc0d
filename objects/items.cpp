// Dropped items and the item table: loading, spawning, the drops of enemies and bullets, the
// per-frame fall and flight, the pickups and the item call.
#include "objects/items.h"

#include <cmath>
#include <cstdio>

#include "combat/bullets.h"
#include "combat/enemies.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "objects/status_frame.h"
#include "platform/audio.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/settings.h"
#include "shell/sine.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

// Takes dropped items from spawn to pickup. The drop functions pass through countedSpawn, which
// guards the limit and the count, and spawnItem puts the new item on droppedItems. itemsUpdate
// moves the items and unlinks those far from the view, pickUpItems applies and unlinks those
// touching the player, and itemCall sets the homing bit that the next itemsUpdate acts on. The
// list and droppedCount must change together, so code that unlinks an item lowers the count
// itself.
Surface* itemImage;
Surface* itemRareImage;
Surface* itemEffectImage;
SoundClip itemDropSound[2];
SoundClip itemGetSound[2];
ObjectList droppedItems;
int32_t droppedCount;
ObjectList itemEffects;
int32_t itemEffectCount;
int32_t itemsPicked;

namespace {

constexpr int32_t px = 0x10000;

int loadItemSound(SoundClip copies[2], const char* name) {
    if (archiveLoad(&gameArchive, name) != 0 ||
        soundClipCreate(&copies[0], gameArchive.lastData, gameArchive.lastSize) != 0) {
        std::fprintf(stderr, "vantor: the item sound %s is missing or damaged\n", name);
        return 1;
    }
    soundSetVolume(copies[0], seVolume);
    // A copy that cannot be made only means the sounds overlap less.
    copies[1] = platformSoundDuplicate(copies[0]);
    if (copies[1] != nullptr) soundSetVolume(copies[1], seVolume);
    return 0;
}

// Plays on the first copy that is not playing.
void playItemSound(SoundClip copies[2]) {
    // When both copies are playing, or the first is and there is no second, the request is
    // dropped.
    for (int k = 0; k < 2; k++) {
        if (copies[k] != nullptr && !soundIsPlaying(copies[k])) {
            soundPlay(copies[k]);
            return;
        }
    }
}

void countedSpawn(int32_t x, int32_t y, int32_t kind) {
    // spawnItem neither tests nor counts, so both happen here. At 512 items the drop is skipped
    // and no random numbers are drawn.
    if (droppedCount >= DroppedItemLimit) return;
    droppedCount++;
    spawnItem(x, y, kind);
}

// Flight toward the player's centre at 8 pixels a frame.
void homeItem(DroppedItem* item) {
    double dy = (double)(player.y + 32 * px - item->y);
    double dx = (double)(player.x + 32 * px - item->x);
    // Scales radians to 512 units a turn, and the mask wraps negative angles. Straight up is
    // -pi/2, which gives -128 and then 384.
    int32_t angle = (int32_t)(std::atan2(dy, dx) * 256.0 / 3.14159265358979323846) & 511;
    // Works out 8 × cosine in 16.16 without overflowing 32 bits: a cosine of 0x10000 becomes 256,
    // then 0x8000000, then 0x80000, which is 8 pixels.
    item->x += ((cosFixed(angle) >> 8) << 19) >> 8;
    item->y += ((sinFixed(angle) >> 8) << 19) >> 8;
}

bool onFloor(const DroppedItem* item) {
    // Looks at the one tile under the item's centre and takes no account of vy.
    uint32_t attr = tileAttr[tileAt(item->x >> 16, item->y >> 16)];
    return (attr & (TileSolid | TileOneWay)) != 0;
}

// One step of one item; false when it has left the kept area around the view.
bool stepItem(DroppedItem* item) {
    // Tested before ItemLanded, so a resting item marked by itemCall takes off although its landed
    // bit stays set.
    if (item->flags & ItemHoming) {
        homeItem(item);
    } else if (!(item->flags & ItemLanded)) {
        if ((item->kind & 1) == 0) {
            // About 0.05 pixel a frame, so an item thrown up at 1.5 pixels a frame peaks after
            // some 30 frames.
            item->vy += 0xCCC;
            item->x += item->vx;
            item->y += item->vy;
        } else {
            // A small item spends its first step getting this bit and starts to move on the next
            // one.
            item->flags |= ItemHoming;
        }
        // Small items are on their way to the player and never come to rest.
        if (!(item->flags & ItemHoming) && onFloor(item)) {
            playItemSound(itemDropSound);
            item->flags |= ItemLanded;
        }
    }
    int32_t ix = item->x >> 16, iy = item->y >> 16;
    // The kept area is the 640×480 view plus 250 pixels on each side, hence 890 and 730.
    return ix >= cameraX - 250 && ix <= cameraX + 890 && iy >= cameraY - 250 && iy <= cameraY + 730;
}

void applyPickup(const DroppedItem* item) {
    int32_t before = player.itemValue;
    switch (item->kind) {
    case ItemBigScore:
        player.score += player.itemValue;
        break;
    case ItemSmallScore:
        player.score += 1;
        break;
    case ItemBigValue:
        player.itemValue += 100;
        break;
    case ItemBigHeal:
        if (player.hp < 4)
            player.hp = player.hp + 2 > 4 ? 4 : player.hp + 2;
        else
            player.itemValue += 2;
        break;
    case ItemSmallHeal:
        if (player.hp < 4)
            player.hp += 1;
        else
            player.itemValue += 1;
        break;
    case ItemBigBonus:
        player.itemValue += 4;
        break;
    default:
        player.itemValue += 1;
        break; // kinds 3 and 7
    }
    // Pairs the big and small kind of one sort: kinds 4 and 5 both give 2. For big kinds it also
    // picks the amount shown, so kind 6 gives style 3 and the number 4.
    int32_t style = (item->kind >> 1) & 3;
    if ((item->kind & 1) == 0) {
        static const int32_t amounts[4] = {0, 100, 2, 4};
        pickupNumber(item->x, item->y, style, style == 0 ? before : amounts[style]);
    } else {
        // Unlike pickupNumber, this call takes y first, and both values have the camera
        // subtracted.
        pickupFlyer(item->y - cameraY * px, item->x - cameraX * px, style, 1);
    }
}

bool itemTouchesPlayer(const DroppedItem* item, int32_t cx, int32_t cy) {
    int32_t ix = item->x >> 16, iy = item->y >> 16;
    // Overlap of a 16×80 box around the player's centre with the item's 16×16 cell: they touch
    // while the centres are less than 16 pixels apart across and less than 48 down.
    return cx + 8 > ix - 8 && cx - 8 < ix + 8 && cy + 40 > iy - 8 && cy - 40 < iy + 8;
}

bool itemOnScreen(const DroppedItem* item) {
    int32_t ix = item->x >> 16, iy = item->y >> 16;
    return cameraX < ix && ix < cameraX + 640 && cameraY < iy && iy < cameraY + 480;
}

void freeItemSounds() {
    for (int k = 0; k < 2; k++) {
        soundClipRelease(&itemDropSound[k]);
        soundClipRelease(&itemGetSound[k]);
    }
}

} // namespace

void playItemGetSound() {
    playItemSound(itemGetSound);
}

int itemSheetLoad() {
    return pictureLoad(&gameArchive, "2/action/item/item.gif", &itemImage, 128, 16);
}

int itemsLoad() {
    // Done before any loading, so the hooks are in place even when a sheet or sound fails.
    itemsInstallHooks();
    if (itemSheetLoad() != 0) return 1;
    if (pictureLoad(&gameArchive, "2/action/item/itemrare.gif", &itemRareImage, 32, 32) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/action/item/itemeffect.gif", &itemEffectImage, 128, 32) != 0) return 1;
    if (loadItemSound(itemDropSound, "2/action/item/drop0.oto") != 0) return 1;
    return loadItemSound(itemGetSound, "2/action/item/get0.oto");
}

void itemsInstallHooks() {
    enemyDropItems = &dropEnemyItems;
    bulletItemDrop = &dropItemOfKind;
}

void itemsReset() {
    listFreeAll(&droppedItems);
    droppedCount = 0;
    // Rare items point at their places, but the places stay here, so freeing the items alone is
    // enough.
    listFreeAll(&rareItems);
    listFreeAll(&itemEffects);
    itemEffectCount = 0;
    // The places stay: a restart arms every one of them again.
    for (ObjectNode* n = rarePlaces.first(); n != nullptr; n = n->next)
        listPayload<RarePlace>(n)->state = RareArmed;
    rareCursor = nullptr;
    itemsPicked = 0;
}

void itemsRelease() {
    // Must come before rarePlaces is freed: it drops the rare items that point into that list and
    // walks the list to arm it.
    itemsReset();
    listFreeAll(&rarePlaces);
    surfaceRelease(&itemImage);
    surfaceRelease(&itemRareImage);
    surfaceRelease(&itemEffectImage);
    freeItemSounds();
}

void spawnItem(int32_t x, int32_t y, int32_t kind) {
    int r1 = gameRandomNext();
    int r2 = gameRandomNext();
    DroppedItem item{};
    item.x = x;
    item.y = y;
    // Draws from 0 to 32767 give vx from -1.5 to just under 1.5 pixels a frame, and vy from -2.25
    // to just under -0.75, so each item starts upward. A draw of 16384 gives 0 for vx and -1.5 for
    // vy.
    item.vx = (int32_t)((r1 / 32768.0 * 3.0 - 1.5) * 65536.0);
    item.vy = (int32_t)((r2 / 32768.0 * 1.5 - 0.75 - 1.5) * 65536.0);
    item.kind = kind & 7;
    item.flags = 0;
    listPushFront(&droppedItems, item);
}

void dropEnemyItems(int32_t x, int32_t y, int32_t dropBits) {
    countedSpawn(x, y, ItemBigScore);
    if (dropBits & 0x04) countedSpawn(x, y, ItemBigValue);
    if (dropBits & 0x08) countedSpawn(x, y, ItemBigHeal);
    if (dropBits & 0x10) countedSpawn(x, y, ItemBigBonus);
}

void dropBulletItem(int32_t x, int32_t y, int32_t colour) {
    if (colour < 0 || colour > 7) return;
    // Clears the lowest bit and adds 1, so colours 4 and 5 both become kind 5, a small item.
    countedSpawn(x, y, (colour & ~1) + 1);
}

void dropItemOfKind(int32_t kind, int32_t x, int32_t y) {
    if (kind < 0 || kind >= ItemKindCount) return;
    countedSpawn(x, y, kind);
}

void itemsUpdate() {
    for (ObjectNode* n = droppedItems.first(); n != nullptr;) {
        if (stepItem(listPayload<DroppedItem>(n))) {
            n = n->next;
        } else {
            // The unlink returns the node to go on with, which is why the loop header has no step
            // of its own.
            n = listNodeUnlink(n);
            droppedCount--;
        }
    }
}

void pickUpItems() {
    int32_t cx = (player.x >> 16) + 32, cy = (player.y >> 16) + 32;
    for (ObjectNode* n = droppedItems.first(); n != nullptr;) {
        DroppedItem* item = listPayload<DroppedItem>(n);
        if (!itemTouchesPlayer(item, cx, cy)) {
            n = n->next;
            continue;
        }
        playItemSound(itemGetSound);
        // Must run before the unlink, because item points into the node.
        applyPickup(item);
        itemsPicked++;
        n = listNodeUnlink(n);
        droppedCount--;
    }
}

void itemCall() {
    if (player.callCooldown <= 0) return;
    const PlayerEffect* ring = nullptr;
    for (ObjectNode* n = player.effects.first(); n != nullptr && ring == nullptr; n = n->next)
        if (listPayload<PlayerEffect>(n)->kind == EffectCallRing) ring = listPayload<PlayerEffect>(n);
    // The ring's counter has to be exactly 1, so one ring does not call again at its later counts.
    if (ring == nullptr || ring->counter != 1) return;
    // Big score items answer only a call that finds nothing else on screen.
    bool pulled = false;
    for (ObjectNode* n = droppedItems.first(); n != nullptr; n = n->next) {
        DroppedItem* item = listPayload<DroppedItem>(n);
        // An item that is already homing counts as well, so a small one in flight on screen holds
        // back the big score items.
        if (item->kind != ItemBigScore && itemOnScreen(item)) {
            item->flags |= ItemHoming;
            pulled = true;
        }
    }
    if (pulled) return;
    for (ObjectNode* n = droppedItems.first(); n != nullptr; n = n->next) {
        DroppedItem* item = listPayload<DroppedItem>(n);
        // This pass runs when no other kind was on screen, so it marks big score items.
        if (itemOnScreen(item)) item->flags |= ItemHoming;
    }
}
