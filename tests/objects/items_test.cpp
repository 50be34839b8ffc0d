// Dropped items, rare items and their effects: the item table text, the limits, the throw, the
// fall and landing, culling, homing, the pickups and the item value, and the item call.
#include <gtest/gtest.h>

#include <string>

#include "combat/bullets.h"
#include "combat/enemies.h"
#include "items_fixture.h"

namespace {

using namespace itemtest;

// A table text and the places it must give. The state in places is not compared; the test expects
// every new place to be RareArmed.
struct TableCase {
    const char* name;
    std::string text;
    std::vector<RarePlace> places; // in file order
};

class ItemTableText : public ::testing::TestWithParam<TableCase> {};

TEST_P(ItemTableText, GivesItsTriples) {
    ItemStage stage;
    const TableCase& c = GetParam();
    // The length is passed separately, so the parser can be given a text with a NUL in the middle.
    int32_t added = parseItemTable(c.text.data(), (int32_t)c.text.size());
    EXPECT_EQ(added, (int32_t)c.places.size());
    // The list holds the file's triples newest first, so it reads backwards.
    std::vector<RarePlace> got;
    // Inserting each place at the front turns the newest-first list back into file order.
    for (ObjectNode* n = rarePlaces.first(); n != nullptr; n = n->next)
        got.insert(got.begin(), *listPayload<RarePlace>(n));
    // Has to stop the test on a mismatch, since the loop below indexes both vectors by the same i.
    ASSERT_EQ(got.size(), c.places.size());
    for (size_t i = 0; i < got.size(); i++) {
        EXPECT_EQ(got[i].column, c.places[i].column) << i;
        EXPECT_EQ(got[i].row, c.places[i].row) << i;
        EXPECT_EQ(got[i].kind, c.places[i].kind) << i;
        EXPECT_EQ(got[i].state, RareArmed) << i;
    }
}

// A number counts only once a comma or line feed ends it, and a place is added when its third
// number ends. So "3,4,5" gives nothing, and in "3,4,5,6,7,8" the second triple is lost with its
// open 8. The long field keeps 30 characters, 29 zeros and the 1 of "12345", and reads as 1. The
// NUL case gives its length, 6 + 1 + 6 = 13, because a string built from the literal alone would
// stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemTableText,
    ::testing::Values(
        TableCase{"one_triple", "3,4,5\n", {{3, 4, 5, 1}}},
        TableCase{"last_number_without_separator", "3,4,5", {}},
        TableCase{"two_triples_one_unended", "3,4,5,6,7,8", {{3, 4, 5, 1}}},
        TableCase{"commas_and_line_feeds_alike", "1\n2,3,4\n5\n6,", {{1, 2, 3, 1}, {4, 5, 6, 1}}},
        TableCase{"unfinished_triple_dropped", "1,2,3,4,5\n", {{1, 2, 3, 1}}},
        TableCase{
            "carriage_returns_kept_and_ignored", "10,20,2\r\n11,21,3\r\n", {{10, 20, 2, 1}, {11, 21, 3, 1}}},
        TableCase{"field_cut_after_30_characters", std::string(29, '0') + "12345,1,1\n", {{1, 1, 1, 1}}},
        TableCase{"nul_ends_the_text",
                  std::string("1,2,3\n\0"
                              "4,5,6\n",
                              13),
                  {{1, 2, 3, 1}}},
        TableCase{"empty", "", {}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// Stages 0 to 8 put their digit in the name; stage 9, the tutorial, has the letter t instead.
TEST(ItemTable, FileNamesPerStage) {
    EXPECT_STREQ(itemTableFile(0), "2/action/item/ir0.txt");
    EXPECT_STREQ(itemTableFile(8), "2/action/item/ir8.txt");
    EXPECT_STREQ(itemTableFile(9), "2/action/item/irt.txt");
}

// Speeds are 16.16 fixed point: sideways from -1.5 up to but not including 1.5 pixels a frame,
// upwards between 0.75 and 2.25. The 200 throws sample these ranges.
TEST(DroppedItems, SpawnThrowsWithinTheRangesAndDrawsTwoRandoms) {
    ItemStage stage;
    for (int i = 0; i < 200; i++) {
        GameRandomState before = gameRandom;
        spawnItem(5 * px, 6 * px, 2);
        GameRandomState after = gameRandom;
        // Rewinds the generator and draws twice by hand. Ending in the same state as the spawn
        // proves it used exactly two numbers, which matters because the game shares one random
        // sequence. It also leaves the generator moved on, so the next round throws differently.
        gameRandom = before;
        gameRandomNext();
        gameRandomNext();
        EXPECT_EQ(gameRandom.w, after.w);
        EXPECT_EQ(gameRandom.x, after.x);
        // New items go to the front of the list, so the first node is the one just thrown.
        const DroppedItem* item = listPayload<DroppedItem>(droppedItems.first());
        EXPECT_GE(item->vx, -0x18000);
        EXPECT_LT(item->vx, 0x18000);
        EXPECT_GE(item->vy, -0x24000);
        EXPECT_LT(item->vy, -0xC000);
        EXPECT_EQ(item->flags, 0);
    }
    // spawnItem itself never counts: its callers do.
    EXPECT_EQ(droppedCount, 0);
}

TEST(DroppedItems, EnemyDropsFollowTheBitsAndStopAt512) {
    ItemStage stage;
    dropEnemyItems(0, 0, 0x04 | 0x08 | 0x10);
    std::vector<int32_t> kinds;
    for (ObjectNode* n = droppedItems.first(); n != nullptr; n = n->next)
        kinds.push_back(listPayload<DroppedItem>(n)->kind);
    // Three bits give four items, since kind 0 drops whatever the bits are. The list is newest
    // first, so they were made in the order 0, 2, 4, 6.
    EXPECT_EQ(kinds, (std::vector<int32_t>{6, 4, 2, 0}));
    EXPECT_EQ(droppedCount, 4);
    // The limit is tested on the counter, not on the list's length, so setting the counter to 510
    // is enough. Of the next four items two fit, which makes 4 + 2 = 6 in the list.
    droppedCount = DroppedItemLimit - 2;
    dropEnemyItems(0, 0, 0x1C);
    EXPECT_EQ(droppedCount, DroppedItemLimit);
    EXPECT_EQ(count(droppedItems), 6) << "the 513th item is not created";
    dropBulletItem(0, 0, 0);
    EXPECT_EQ(count(droppedItems), 6);
    // Brings the counter back in line with the six items really in the list.
    droppedCount = 6;
}

TEST(DroppedItems, CancelledBulletsBecomeSmallItemsByColour) {
    ItemStage stage;
    itemsInstallHooks();
    // Colours go in pairs to the odd, small kinds: colour / 2 * 2 + 1, so colour 5 gives kind 5
    // and colour 6 gives 7. Colours 8 and 9 drop nothing, marked here by -1.
    const int32_t expected[10] = {1, 1, 3, 3, 5, 5, 7, 7, -1, -1};
    for (int32_t colour = 0; colour < 10; colour++) {
        itemsReset();
        dropBulletItem(0, 0, colour);
        if (expected[colour] < 0) {
            EXPECT_EQ(droppedCount, 0) << colour;
        } else {
            ASSERT_EQ(droppedCount, 1) << colour;
            EXPECT_EQ(listPayload<DroppedItem>(droppedItems.first())->kind, expected[colour]);
        }
    }
    // The bullet pool's and the enemies' hooks reach the same spawner.
    itemsReset();
    ASSERT_NE(bulletItemDrop, nullptr);
    bulletItemDrop(5, 0, 0);
    enemyDropItems(0, 0, 0);
    EXPECT_EQ(droppedCount, 2);
    bulletItemDrop = nullptr;
    enemyDropItems = nullptr;
}

TEST(DroppedItems, BigItemsFallAndRestOnTheFloor) {
    ItemStage stage;
    DroppedItem* item = addItem(viewX + 320, viewY + 400, 0);
    // Without sideways speed the item falls straight down. The cap of 300 frames below turns an
    // item that never lands into a failed check instead of an endless loop.
    item->vx = 0;
    int frames = 0;
    while (!(item->flags & ItemLanded) && frames < 300) {
        itemsUpdate();
        frames++;
    }
    ASSERT_TRUE(item->flags & ItemLanded);
    // The shift gives whole pixels and the division by 64 the map row.
    EXPECT_EQ((item->y >> 16) / 64, floorRow);
    int32_t restX = item->x, restY = item->y;
    for (int i = 0; i < 30; i++)
        itemsUpdate();
    EXPECT_EQ(item->x, restX);
    EXPECT_EQ(item->y, restY);
    EXPECT_FALSE(item->flags & ItemHoming);
}

TEST(DroppedItems, SmallItemsHomeAtOnceAt8PixelsAFrame) {
    ItemStage stage;
    // The player's position is the corner of a 64-pixel box, so the centre is 32 further on, at
    // 332 and 132 in the view. The item starts 200 pixels to its right at the same height and
    // should move only sideways, from 532 to 524.
    placePlayer(viewX + 300, viewY + 100);
    DroppedItem* item = addItem(viewX + 332 + 200, viewY + 132, 3);
    itemsUpdate();
    EXPECT_TRUE(item->flags & ItemHoming);
    EXPECT_EQ(item->x >> 16, viewX + 532) << "the first frame only sets the flag";
    itemsUpdate();
    EXPECT_NEAR(item->x >> 16, viewX + 524, 1);
    EXPECT_NEAR(item->y >> 16, viewY + 132, 1);
}

// The view is 640 by 480 and the margin 250 on every side, so the last kept positions are 890
// across and 730 down. The edge itself still counts as inside. The items are landed and get a
// single update, so they are judged where they were put.
TEST(DroppedItems, ItemsFarOutsideTheViewAreLost) {
    ItemStage stage;
    addItem(viewX + 300, viewY + 730, 1, ItemLanded); // on the edge: kept
    addItem(viewX + 300, viewY + 731, 1, ItemLanded); // more than 250 below the view
    addItem(viewX - 251, viewY + 100, 1, ItemLanded); // left
    addItem(viewX + 890, viewY - 250, 1, ItemLanded); // corner: kept
    itemsUpdate();
    EXPECT_EQ(count(droppedItems), 2);
    EXPECT_EQ(droppedCount, 2);
}

struct PickupCase {
    int32_t kind, hp;
    int32_t score, itemValue, hpAfter; // after the pickup, from score 0 and itemValue 1000
};

// Even kinds are big items, odd ones small. Every case gets a new ItemStage, because a pickup
// changes the player's shared score, item value and health as well as the lists.
TEST(Pickups, EachKindChangesScoreValueOrHealth) {
    // Kind 0 scores the item value and kind 1 a single point. Kind 2 raises the value by 100,
    // kinds 3 and 7 by 1, kind 6 by 4. Kind 4 heals 2 and kind 5 heals 1, up to 4; from 3 a big
    // one heals just 1, and the unused half adds nothing. Only a player already at full health
    // gets value instead, 2 or 1.
    const PickupCase cases[] = {
        {0, 4, 1000, 1000, 4}, {1, 4, 1, 1000, 4}, {2, 4, 0, 1100, 4}, {3, 4, 0, 1001, 4},
        {4, 3, 0, 1000, 4},    {4, 1, 0, 1000, 3}, {4, 4, 0, 1002, 4}, {5, 3, 0, 1000, 4},
        {5, 4, 0, 1001, 4},    {6, 4, 0, 1004, 4}, {7, 4, 0, 1001, 4},
    };
    for (const PickupCase& c : cases) {
        ItemStage stage;
        player.hp = c.hp;
        int32_t cx = (player.x >> 16) + 32, cy = (player.y >> 16) + 32;
        addItem(cx, cy + 30, c.kind, ItemLanded);
        pickUpItems();
        EXPECT_EQ(player.score, c.score) << "kind " << c.kind << " hp " << c.hp;
        EXPECT_EQ(player.itemValue, c.itemValue) << "kind " << c.kind << " hp " << c.hp;
        EXPECT_EQ(player.hp, c.hpAfter) << "kind " << c.kind << " hp " << c.hp;
        EXPECT_EQ(droppedCount, 0);
        EXPECT_EQ(itemsPicked, 1);
        ASSERT_EQ(count(frameEffects), 1);
        const FrameEffect* shown = listPayload<FrameEffect>(frameEffects.first());
        EXPECT_EQ(shown->kind, c.kind & 1) << "big items show a number, small ones a flyer";
        // Kind and style together hold the item's kind: kind 5 is shown as kind 1 with style 2.
        EXPECT_EQ(shown->style, c.kind >> 1);
    }
}

// An item is collected when it is less than 16 pixels from the player's centre sideways and less
// than 48 up or down. Offsets of exactly 16 or 48 stay; 15 and 47 together are still inside.
TEST(Pickups, BigScoreShowsTheValueBeforeAndTheBoxIsStrict) {
    ItemStage stage;
    player.itemValue = 1234;
    int32_t cx = (player.x >> 16) + 32, cy = (player.y >> 16) + 32;
    addItem(cx + 16, cy, 0, ItemLanded); // touches only at the edge: not collected
    addItem(cx, cy - 48, 0, ItemLanded);
    addItem(cx + 15, cy + 47, 0, ItemLanded);
    pickUpItems();
    EXPECT_EQ(count(droppedItems), 2);
    EXPECT_EQ(player.score, 1234);
    EXPECT_EQ(listPayload<FrameEffect>(frameEffects.first())->value, 1234);
}

// A call ring whose counter stands at `counter`, as the player's effect step leaves it.
void callRing(int32_t counter) {
    PlayerEffect ring{};
    ring.kind = EffectCallRing;
    ring.counter = counter;
    listPushFront(&player.effects, ring);
    // itemCall does nothing while this is 0, so a ring alone would not be enough.
    player.callCooldown = 20;
}

// The three items differ in one point each: a big score item on screen, another kind on screen,
// and the same kind 700 pixels across, past the view's width of 640.
TEST(ItemCall, PullsEverythingButBigScoreItemsOnScreen) {
    ItemStage stage;
    DroppedItem* big = addItem(viewX + 100, viewY + 100, 0, ItemLanded);
    DroppedItem* value = addItem(viewX + 200, viewY + 100, 2, ItemLanded);
    DroppedItem* off = addItem(viewX + 700, viewY + 100, 2, ItemLanded);
    callRing(2);
    itemCall();
    EXPECT_FALSE(value->flags & ItemHoming) << "only the ring's first counted frame calls";
    // Takes away the ring at 2, so that the second call sees only the ring at 1.
    listFreeAll(&player.effects);
    callRing(1);
    itemCall();
    EXPECT_TRUE(value->flags & ItemHoming);
    EXPECT_FALSE(big->flags & ItemHoming);
    EXPECT_FALSE(off->flags & ItemHoming) << "off screen";
}

// The edge item does not count as on screen, which leaves the big score item alone there and makes
// the call fall back to it.
TEST(ItemCall, PullsBigScoreItemsWhenTheyAreAllThereIs) {
    ItemStage stage;
    DroppedItem* big = addItem(viewX + 100, viewY + 100, 0, ItemLanded);
    DroppedItem* edge = addItem(viewX, viewY + 100, 2, ItemLanded); // on the edge: not on screen
    callRing(1);
    player.callCooldown = 0;
    itemCall();
    EXPECT_FALSE(big->flags & ItemHoming) << "nothing without the call's cooldown";
    player.callCooldown = 20;
    itemCall();
    EXPECT_TRUE(big->flags & ItemHoming);
    EXPECT_FALSE(edge->flags & ItemHoming);
    // Called, a landed item flies to the player and is collected.
    for (int i = 0; i < 60 && droppedCount == 2; i++) {
        itemsUpdate();
        pickUpItems();
    }
    EXPECT_EQ(droppedCount, 1);
    EXPECT_EQ(player.score, 1000);
}

TEST(ItemCall, ThePlayersUpKeyStartsACallThatPullsItems) {
    ItemStage stage;
    DroppedItem* item = addItem(viewX + 100, viewY + 100, 4, ItemLanded);
    padPressed = padHeld = 0x01;
    playerUpdate();
    // The key stays held but is pressed for one frame only, so the loop follows a single call.
    padPressed = 0;
    // The order matters: the effect step counts the ring on, and itemCall must look at it before
    // the next step, or the one frame in which the ring calls would be missed.
    for (int i = 0; i < 5 && !(item->flags & ItemHoming); i++) {
        playerEffectsUpdate();
        itemCall();
        playerUpdate();
    }
    EXPECT_TRUE(item->flags & ItemHoming);
}

TEST(RareItems, ScanFivePlacesAFrameAndAppearNearTheView) {
    ItemStage stage;
    // Seven places in view; the table lists them in file order, the scan walks newest first.
    std::string text;
    for (int i = 0; i < 7; i++)
        text += std::to_string(viewX / 64 + 1 + i) + "," + std::to_string(viewY / 64 + 2) + ",1\n";
    parseItemTable(text.data(), (int32_t)text.size());
    // Scans the first five places and leaves rareCursor on the fifth, where the next call goes on.
    // Seeing the fifth again adds no second item, because its place is already RarePresent. After
    // the last place the cursor is null, so the following scan starts from the front.
    rareItemsPlace();
    EXPECT_EQ(count(rareItems), 5);
    rareItemsPlace(); // the fifth again, then the last two, and back to the front
    EXPECT_EQ(count(rareItems), 7);
    EXPECT_EQ(rareCursor, nullptr);
    for (ObjectNode* n = rarePlaces.first(); n != nullptr; n = n->next)
        EXPECT_EQ(listPayload<RarePlace>(n)->state, RarePresent);
}

TEST(RareItems, OpenWindowEdgesDoNotPlace) {
    ItemStage stage;
    // The place is at 20 * 64 = 1280 and the camera at 1330, so it lies exactly on the open edge
    // and is left out. One pixel less moves the edge to 1279 and the place is inside.
    cameraX = 64 * 20 + 50; // the place's x = cameraX − 50 exactly
    cameraY = 64 * 20;
    std::string text = "20,21,0\n";
    parseItemTable(text.data(), (int32_t)text.size());
    rareItemsPlace();
    EXPECT_EQ(count(rareItems), 0);
    cameraX--;
    rareItemsPlace();
    EXPECT_EQ(count(rareItems), 1);
}

// A place goes from RareArmed to RarePresent when its item appears, to RareLeft when the item is
// lost out of view, and back to RareArmed once a scan finds the place out of view. A collected
// item never reaches RareLeft, so its place stays RarePresent and gives nothing more. The two
// places are 20 columns, or 1280 pixels, apart, so only one is in view at a time.
TEST(RareItems, CollectedOnceIsGoneLeftBehindComesBack) {
    ItemStage stage;
    std::string text = "20,20,3\n40,20,5\n";
    parseItemTable(text.data(), (int32_t)text.size());
    cameraX = 64 * 20 - 300;
    cameraY = 64 * 20 - 200;
    rareItemsPlace();
    ASSERT_EQ(count(rareItems), 1);
    // Collect it: the player's centre on the item.
    placePlayer(64 * 20 - 32, 64 * 20 - 32);
    player.reflectStock = 4;
    pickUpRareItems();
    EXPECT_EQ(player.score, RareItemScore);
    EXPECT_EQ(count(rareItems), 0);
    EXPECT_EQ(itemEffectCount, 8) << "eight bursts";
    EXPECT_EQ(popupCount, 1) << "reflect stock a multiple of 4 calls it out";
    // Walk away and back: it does not return.
    cameraX = 64 * 40 - 300;
    for (int i = 0; i < 3; i++)
        rareItemsPlace(), rareItemsUpdate();
    ASSERT_EQ(count(rareItems), 1) << "the second place is in view now";
    cameraX = 64 * 20 - 300;
    rareItemsPlace();
    rareItemsUpdate();
    EXPECT_EQ(count(rareItems), 0) << "the second is left behind, the first was collected";
    // The list is newest first, so the second line of the text comes first.
    RarePlace* second = listPayload<RarePlace>(rarePlaces.first());
    RarePlace* first = listPayload<RarePlace>(rarePlaces.first()->next);
    EXPECT_EQ(second->state, RareLeft);
    EXPECT_EQ(first->state, RarePresent);
    rareItemsPlace();
    EXPECT_EQ(second->state, RareArmed) << "out of view, so ready again";
    EXPECT_EQ(first->state, RarePresent);
    // Back at the second place: it comes again, once the place had been out of view.
    cameraX = 64 * 40 - 300;
    for (int i = 0; i < 3; i++)
        rareItemsPlace();
    EXPECT_EQ(count(rareItems), 1);
}

TEST(RareItems, SparklesEveryEighthFrameWithinTheEffectLimit) {
    ItemStage stage;
    // Put in the list directly, with no place in the table behind it. Its kind, 6, is the colour
    // the sparkles must take.
    listPushFront(&rareItems, RareItem{(viewX + 100) * px, (viewY + 100) * px, 0, 6, nullptr});
    for (int i = 0; i < 16; i++)
        rareItemsUpdate();
    EXPECT_EQ(itemEffectCount, 2);
    const ItemEffect* e = listPayload<ItemEffect>(itemEffects.first());
    EXPECT_EQ(e->kind, ItemEffectSparkle);
    EXPECT_EQ(e->colour, 6);
    // The effects are never updated in this test, so these are still the values the sparkle was
    // made with.
    EXPECT_EQ(e->size, e->vx + e->vy);
    // The limit goes by the counter, so it can be reached with two effects in the list. The eight
    // frames after it would otherwise add a third.
    itemEffectCount = ItemEffectLimit;
    for (int i = 0; i < 8; i++)
        rareItemsUpdate();
    EXPECT_EQ(count(itemEffects), 2) << "no sparkle past the limit";
    itemEffectCount = ItemEffectLimit - 3;
    placePlayer(viewX + 100 - 32, viewY + 100 - 32);
    pickUpRareItems();
    EXPECT_EQ(count(itemEffects), 5) << "only three of the eight bursts fit";
    EXPECT_EQ(itemEffectCount, ItemEffectLimit);
}

TEST(ItemEffects, SparklesFadeAndBurstsFallAway) {
    ItemStage stage;
    listPushFront(&itemEffects, ItemEffect{0, 0, 0, 0, 0x8000, 0x10000, 0, ItemEffectSparkle, 0});
    listPushFront(&itemEffects, ItemEffect{0, 0, 0, -0x20000, 0, 0x10000, 0, ItemEffectBurst, 0});
    // The effects were pushed by hand, so the counter has to be set as well; the loop below runs
    // by it.
    itemEffectCount = 2;
    int sparkleFrames = 0, burstFrames = 0;
    for (int i = 0; i < 100 && itemEffectCount > 0; i++) {
        itemEffectsUpdate();
        for (ObjectNode* n = itemEffects.first(); n != nullptr; n = n->next) {
            if (listPayload<ItemEffect>(n)->kind == ItemEffectSparkle)
                sparkleFrames++;
            else
                burstFrames++;
        }
    }
    EXPECT_EQ(itemEffectCount, 0);
    // 0x10000 is 65536, and 30 steps of 2184 take off 65520. The 16 left are not yet below 0, so
    // the sparkle goes in the 31st update and is counted 30 times.
    EXPECT_EQ(sparkleFrames, 30) << "alpha falls by 2184 until it is below 0";
    // From -2 to 4 pixels a frame is a rise of 393216. After 60 steps of 6553 it has risen 393180,
    // still short, so the 61st update removes it.
    EXPECT_EQ(burstFrames, 60) << "vy rises by 0x1999 until it passes 4 pixels a frame";
}

} // namespace
