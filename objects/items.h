// Items: dropped items that fall or fly to the player, rare items at the places of the stage's
// item table, the item effects, the pickups, the item call and the two item sounds.
#pragma once
#include <cstdint>

#include "shell/object_list.h"
#include "sound/sound.h"

struct Surface;

// Bits of DroppedItem::flags.
enum DroppedItemFlags : int32_t {
    ItemHoming = 0x01, // flies to the player's centre at 8 pixels a frame
    ItemLanded = 0x02, // rests on a solid or one-way tile
};

// Item kinds: even kinds are big and fall, odd kinds are small and home at once.
enum ItemKind : int32_t {
    ItemBigScore = 0,   // score += itemValue
    ItemSmallScore = 1, // score += 1
    ItemBigValue = 2,   // itemValue += 100
    ItemSmallValue = 3, // itemValue += 1
    ItemBigHeal = 4,    // hp += 2 (at most 4); at full hp itemValue += 2
    ItemSmallHeal = 5,  // hp += 1 (at most 4); at full hp itemValue += 1
    ItemBigBonus = 6,   // itemValue += 4
    ItemSmallBonus = 7, // itemValue += 1
    ItemKindCount = 8,
};

struct DroppedItem {
    int32_t x, y;   // 16.16 map position of its centre
    int32_t vx, vy; // 16.16 per frame
    int32_t kind;   // ItemKind
    int32_t flags;  // DroppedItemFlags
};

// States of RarePlace::state.
enum RarePlaceState : int32_t {
    RarePresent = 0, // its item is out, or it was collected
    RareArmed = 1,   // its item appears when the camera comes near
    RareLeft = 2,    // its item was left behind; re-armed once the place is out of view
};

struct RarePlace {
    int32_t column, row; // map tiles
    int32_t kind;        // cell of the rare-item sheet
    int32_t state;       // RarePlaceState
};

struct RareItem {
    int32_t x, y; // 16.16: the place's column × 64 and row × 64
    int32_t age;
    int32_t kind;
    RarePlace* place;
};

enum ItemEffectKind : int32_t {
    ItemEffectSparkle = 0, // around a rare item
    ItemEffectBurst = 1,   // a rare item picked up
};

struct ItemEffect {
    int32_t x, y, vx, vy; // 16.16
    int32_t size;         // 16.16 drawn scale
    int32_t alpha;        // 16.16
    int32_t spin;         // 512 units a turn
    int32_t kind;         // ItemEffectKind
    int32_t colour;       // column of the effect sheet
};

constexpr int32_t DroppedItemLimit = 512;
constexpr int32_t ItemEffectLimit = 128;
constexpr int32_t RareItemScore = 10000;
constexpr int32_t ItemTableFieldLength = 30;

// Stage load to stage release (the ending loads and frees the dropped-item sheet alone).
extern Surface* itemImage;         // "2/action/item/item.gif", 16×16 cells at (kind × 16, 0)
extern Surface* itemRareImage;     // "2/action/item/itemrare.gif", 32×32 cells at (kind × 32, 0)
extern Surface* itemEffectImage;   // "2/action/item/itemeffect.gif", 16×16 cells at (colour × 16, 0|16)
extern SoundClip itemDropSound[2]; // "drop0": the clip and its duplicate
extern SoundClip itemGetSound[2];  // "get0"
// Stage set-up and every restart.
extern ObjectList droppedItems; // DroppedItem, newest first
extern int32_t droppedCount;    // at most DroppedItemLimit; every spawner tests and counts it
extern ObjectList rarePlaces;   // RarePlace, the table's triples in reverse file order
extern ObjectNode* rareCursor;  // next place the scan examines; null = the front
extern ObjectList rareItems;    // RareItem
extern ObjectList itemEffects;  // ItemEffect
extern int32_t itemEffectCount; // at most ItemEffectLimit
// Counted for the run's report: dropped and rare items the player collected since set-up.
extern int32_t itemsPicked;

// The three sheets and the two sounds with their duplicates. 0, or 1 with a line on stderr.
int itemsLoad();
// The dropped-item sheet alone (the ending's item shower). 0 or 1.
int itemSheetLoad();
// Empties every item list and count and the scan cursor (stage set-up and restart).
void itemsReset();
// Frees sheets, sounds and lists.
void itemsRelease();

// The item table of a stage: "2/action/item/ir0.txt" … "ir8.txt", "irt.txt" for stage 9.
const char* itemTableFile(int32_t stage);
// Parses item-table text of count bytes (a NUL inside ends it) into rarePlaces, armed. Never
// fails; returns the number of places added.
int32_t parseItemTable(const char* text, int32_t count);
// Reads the current stage's item table into rarePlaces (places and rare items emptied first).
// 0, or 1 when missing.
int itemTableLoad();

// A dropped item at the 16.16 point with a random throw from GameRandom; flags 0. The caller has
// tested and counted droppedCount.
void spawnItem(int32_t x, int32_t y, int32_t kind);
// A killed enemy's items at the 16.16 point: kind 0, and kinds 2, 4, 6 for the bits 0x04, 0x08,
// 0x10 of dropBits; each only while droppedCount < DroppedItemLimit.
void dropEnemyItems(int32_t x, int32_t y, int32_t dropBits);
// A cancelled bullet's item: colours 0–1 kind 1, 2–3 kind 3, 4–5 kind 5, 6–7 kind 7, others none.
void dropBulletItem(int32_t x, int32_t y, int32_t colour);
// A dropped item of a given kind at the 16.16 point within the limit (the bullet pool's hook).
void dropItemOfKind(int32_t kind, int32_t x, int32_t y);
// Installs the enemy and bullet drop hooks (itemsLoad does it too).
void itemsInstallHooks();

// Action-phase steps: falling, landing, homing and culling of dropped items (also run by the
// ending without a player: homing aims at wherever player.x, player.y stand); the rare-item scan;
// the rare items' ageing and sparkles; the item effects.
void itemsUpdate();
void rareItemsPlace();
void rareItemsUpdate();
void itemEffectsUpdate();
// Contact steps: collecting dropped items, collecting rare items, and the item call answering the
// player's call ring.
void pickUpItems();
void pickUpRareItems();
void itemCall();
// Plays the pickup sound on a free copy.
void playItemGetSound();

// Draw into the locked back buffer (bits, pitch in pixels), positions less the camera.
void itemsDraw(uint16_t* bits, int pitch);
void rareItemsDraw(uint16_t* bits, int pitch);
void itemEffectsDraw(uint16_t* bits, int pitch);
