// Gimmicks: the script text, the spawn scan and culling, the schedules, riding a moving platform,
// jumping off it, and the push-out of solid blocks.
#include <gtest/gtest.h>

#include <string>

#include "items_fixture.h"

namespace {

using namespace itemtest;

// The initialisers follow the order of the text fields, with the state as a seventh value. The
// test compares the state with GimmickArmed and not with that seventh value.
struct ScriptCase {
    const char* name;
    std::string text;
    std::vector<GimmickPlace> places; // in file order
};

class GimmickScriptText : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(GimmickScriptText, GivesItsGroupsOfSix) {
    ItemStage stage;
    const ScriptCase& c = GetParam();
    EXPECT_EQ(parseGimmickScript(c.text.data(), (int32_t)c.text.size()), (int32_t)c.places.size());
    std::vector<GimmickPlace> got;
    // The list runs from the last group to the first, so each entry is inserted at the front to
    // get back to file order.
    for (ObjectNode* n = gimmickPlaces.first(); n != nullptr; n = n->next)
        got.insert(got.begin(), *listPayload<GimmickPlace>(n));
    // The loop below indexes both vectors by the same i, so a difference in length has to end the
    // test here.
    ASSERT_EQ(got.size(), c.places.size());
    for (size_t i = 0; i < got.size(); i++) {
        const GimmickPlace &g = got[i], &e = c.places[i];
        EXPECT_EQ(g.column, e.column) << i;
        EXPECT_EQ(g.row, e.row) << i;
        EXPECT_EQ(g.off, e.off) << i;
        EXPECT_EQ(g.picture, e.picture) << i;
        EXPECT_EQ(g.behaviour, e.behaviour) << i;
        EXPECT_EQ(g.flags, e.flags) << i;
        EXPECT_EQ(g.state, GimmickArmed) << i;
    }
}

// A field counts only once a comma or line feed ends it, so the text without a final line feed has
// five fields and gives no group. Leftover fields are dropped: 17 make two groups and lose five.
// In the 30-character case, 29 zeros and 9999 are cut after the first 9 and read as 9, and the
// flags 1f are cut to 1. The names become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GimmickScriptText,
    ::testing::Values(
        ScriptCase{"six_fields", "63,9,0,0,1,0\n", {{63, 9, 0, 0, 1, 0, 1}}},
        ScriptCase{"six_fields_without_the_final_line_feed", "63,9,0,0,1,0", {}},
        ScriptCase{"flags_in_hexadecimal",
                   "1,2,0,3,2,ff\n4,5,1,0,0,0x10\n",
                   {{1, 2, 0, 3, 2, 0xFF, 1}, {4, 5, 1, 0, 0, 0x10, 1}}},
        ScriptCase{"twelve_fields_and_a_stray_one",
                   "1,1,0,0,0,1\n2,2,0,0,0,1\n3,",
                   {{1, 1, 0, 0, 0, 1, 1}, {2, 2, 0, 0, 0, 1, 1}}},
        ScriptCase{"seventeen_fields_leave_one_group",
                   "1,1,0,0,0,1,2,2,0,0,0,1,3,3,0,0,0\n",
                   {{1, 1, 0, 0, 0, 1, 1}, {2, 2, 0, 0, 0, 1, 1}}},
        ScriptCase{"carriage_return_stays_in_the_last_field", "7,8,0,1,2,1\r\n", {{7, 8, 0, 1, 2, 1, 1}}},
        ScriptCase{"fields_cut_after_30_characters",
                   std::string(29, '0') + "9999,1,0,0,0," + std::string(29, '0') + "1f\n",
                   {{9, 1, 0, 0, 0, 1, 1}}},
        ScriptCase{"empty", "", {}}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// Stage 9 breaks the digit pattern: its file name ends in t.
TEST(GimmickScript, FileNamesPerStage) {
    EXPECT_STREQ(gimmickScriptFile(0), "2/action/gimmick/g00.txt");
    EXPECT_STREQ(gimmickScriptFile(8), "2/action/gimmick/g08.txt");
    EXPECT_STREQ(gimmickScriptFile(9), "2/action/gimmick/g0t.txt");
}

// Adds an armed place with picture 0; gimmickPlace has to run before a gimmick exists. Note that
// flags come before off here, while in GimmickPlace off comes first.
void addPlace(int32_t column, int32_t row, int32_t behaviour, uint32_t flags = 0, int32_t off = 0) {
    listPushFront(&gimmickPlaces, GimmickPlace{column, row, off, 0, behaviour, flags, GimmickArmed});
}

// Returns the first gimmick without checking that it is alone, or null when the list is empty. Ask
// again after an update that may remove it, since the old pointer is then stale.
Gimmick* onlyGimmick() {
    return gimmicks.first() != nullptr ? listPayload<Gimmick>(gimmicks.first()) : nullptr;
}

// One action frame in the stage's order: spawn scan, player, gimmicks, then the riding contact.
void actionFrame(uint32_t held = 0) {
    // Both edges are worked out from the previous padHeld, so it must be overwritten last. Holding
    // 0x20 for two frames gives padPressed 0x20 and then 0; letting go gives padReleased 0x20.
    padPressed = held & ~padHeld;
    padReleased = padHeld & ~held;
    padHeld = held;
    gimmickPlace();
    playerUpdate();
    gimmickUpdate();
    // Riding comes after the platforms have moved, so the player is set against this frame's
    // position and not the last one.
    ridePlatforms();
}

TEST(Gimmicks, MoversTravel128PixelsRestAndComeBack) {
    for (int32_t behaviour : {1, 2}) {
        ItemStage stage;
        addPlace(20, 18, behaviour);
        gimmickPlace();
        Gimmick* g = onlyGimmick();
        ASSERT_NE(g, nullptr);
        // Behaviour 1 moves along y and behaviour 2 along x; the pointer lets one set of checks
        // serve both.
        int32_t* moved = behaviour == 1 ? &g->y : &g->x;
        const int32_t start = *moved;
        // 128 pixels in 256 updates is half a pixel per update on average.
        for (int i = 0; i < 256; i++)
            gimmickUpdate();
        EXPECT_EQ(*moved - start, 128 * px) << behaviour;
        for (int i = 0; i < 120; i++)
            gimmickUpdate();
        EXPECT_EQ(*moved - start, 128 * px) << "rests " << behaviour;
        for (int i = 0; i < 256; i++)
            gimmickUpdate();
        EXPECT_EQ(*moved, start) << behaviour;
        // The second rest has one more update, on which age is back at 0. From the start that
        // makes 256 + 120 + 256 + 121 = 753 updates.
        for (int i = 0; i < 121; i++)
            gimmickUpdate();
        EXPECT_EQ(g->age, 0) << "the schedule starts again";
        EXPECT_EQ(*moved, start);
        EXPECT_EQ(behaviour == 1 ? g->x : g->y, (behaviour == 1 ? 20 : 18) * 64 * px)
            << "the other axis stays";
    }
}

TEST(Gimmicks, APlatformCarriesThePlayerSidewaysAndDown) {
    for (int32_t behaviour : {2, 1}) {
        ItemStage stage;
        addPlace(20, 18, behaviour);
        // Standing on the platform's top: feet (y + 63) on its first row.
        placePlayer(20 * 64 + 30, 18 * 64 - 63);
        // 200 frames stay within the first 256-frame travel, so the platform is moving the same
        // way throughout and neither rests nor turns.
        for (int i = 0; i < 200; i++) {
            actionFrame();
            ASSERT_TRUE(player.state & OnPlatform) << "frame " << i;
            ASSERT_FALSE(playerAirborne()) << "frame " << i;
            // 0x3F0000 is 63 pixels in 16.16 fixed point, the distance from the player's corner to
            // the feet. The comparison includes the fraction, so the player may not lag by even
            // part of a pixel.
            ASSERT_EQ(player.y, onlyGimmick()->y - 0x3F0000) << "glued to the top, frame " << i;
        }
        Gimmick* g = onlyGimmick();
        if (behaviour == 2) {
            EXPECT_EQ(player.x - (20 * 64 + 30) * px, g->x - 20 * 64 * px) << "carried as far as it moved";
            EXPECT_GT(g->x, 20 * 64 * px);
        } else {
            EXPECT_EQ(player.x, (20 * 64 + 30) * px);
            EXPECT_GT(g->y, 18 * 64 * px);
        }
    }
}

TEST(Gimmicks, JumpingOffAPlatformWorksAsFromTheGround) {
    ItemStage stage;
    addPlace(20, 18, 0);
    placePlayer(20 * 64 + 30, 18 * 64 - 63);
    // placePlayer clears the state, so one frame without input is needed to put the player on the
    // platform before the jump.
    actionFrame();
    ASSERT_TRUE(player.state & OnPlatform);
    actionFrame(0x20); // Z
    EXPECT_LT(player.vy, 0);
    EXPECT_FALSE(player.state & OnPlatform);
    EXPECT_TRUE(player.state & Jump1);
    int32_t y = player.y;
    // The key stays held, so padPressed is 0 in these frames and the climb comes from the first
    // press alone.
    for (int i = 0; i < 10; i++)
        actionFrame(0x20);
    EXPECT_LT(player.y, y - 30 * px) << "rising";
    // Falling back, it lands on the platform with a puff of dust.
    int dust = 0;
    // The limit of 120 frames ends the loop if the player never lands; the check below then fails.
    for (int i = 0; i < 120 && !(player.state & OnPlatform); i++)
        actionFrame();
    for (ObjectNode* n = player.particles.first(); n != nullptr; n = n->next)
        dust += listPayload<PlayerParticle>(n)->kind == ParticleLandingDust;
    EXPECT_TRUE(player.state & OnPlatform);
    EXPECT_EQ(player.vy, 0);
    EXPECT_EQ(player.y, 18 * 64 * px - 0x3F0000);
    EXPECT_GE(dust, 1);
}

struct PushCase {
    const char* name;
    int32_t x, y; // the player's corner, relative to the block's corner
    int32_t expectX, expectY;
};

TEST(Gimmicks, ASolidBlockPushesThePlayerOutTheShortWay) {
    const int32_t bx = 20 * 64, by = 18 * 64;
    // The block covers 128×64 pixels from its corner. From the right, x = 100 puts the body's left
    // column at 122, so moving 6 pixels brings it to 128, just past the block. The ways out to the
    // left, above or below are all longer there. From above, y = -50 puts the feet at 13, and
    // moving up by 13 gives -63.
    const PushCase cases[] = {
        // Body columns x + 22 … x + 40, rows y … y + 63.
        {"from the left", -30, 0, -40, 0},    // body 10 px in; it ends touching the side
        {"from the right", 100, 10, 106, 10}, // body 6 px into the right side
        {"from above", 40, -50, 40, -63},     // feet 13 px in
        {"from below", 40, 50, 40, 64},       // head 14 px into the underside
        {"just clear on the left", -41, 0, -41, 0},
        {"just clear below", 40, 65, 40, 65},
    };
    for (const PushCase& c : cases) {
        ItemStage stage;
        addPlace(20, 18, 0, GimmickSolid);
        gimmickPlace();
        placePlayer(bx + c.x, by + c.y);
        // This has to follow placePlayer, which sets vy to 0.
        player.vy = -0x10000; // rising, so the riding step leaves it alone
        // The player update is not run, so any change of position comes from this call alone.
        ridePlatforms();
        EXPECT_EQ((player.x >> 16) - bx, c.expectX) << c.name;
        EXPECT_EQ((player.y >> 16) - by, c.expectY) << c.name;
    }
}

TEST(Gimmicks, OffGimmicksComeAndGoButNeverMoveOrCarry) {
    ItemStage stage;
    addPlace(20, 18, 2, GimmickSolid, 1);
    // The feet are at -40 + 63 = 23 pixels below the block's top, so a solid gimmick that was on
    // would push the player out.
    placePlayer(20 * 64 + 30, 18 * 64 - 40); // inside the block
    gimmickPlace();
    ASSERT_NE(onlyGimmick(), nullptr);
    for (int i = 0; i < 50; i++)
        gimmickUpdate();
    EXPECT_EQ(onlyGimmick()->x, 20 * 64 * px);
    EXPECT_EQ(onlyGimmick()->age, 0);
    int32_t x = player.x, y = player.y;
    ridePlatforms();
    EXPECT_EQ(player.x, x);
    EXPECT_EQ(player.y, y);
    EXPECT_FALSE(player.state & OnPlatform);
    // The camera goes to 4024, whose left limit of 3064 is far past the gimmick at 1280. Being off
    // stops its schedule but not its removal.
    cameraX += 3000;
    gimmickUpdate();
    EXPECT_EQ(onlyGimmick(), nullptr) << "removed with the camera";
}

TEST(Gimmicks, FarFromTheCameraTheyVanishAndStartAgainFromTheirPlace) {
    ItemStage stage;
    addPlace(20, 18, 2);
    GimmickPlace* place = listPayload<GimmickPlace>(gimmickPlaces.first());
    gimmickPlace();
    ASSERT_NE(onlyGimmick(), nullptr);
    EXPECT_EQ(place->state, GimmickPresent);
    for (int i = 0; i < 100; i++)
        gimmickUpdate();
    // The corner leaves [cameraX − 960, cameraX + 1600] once the camera is 961 pixels past it.
    int32_t corner = onlyGimmick()->x >> 16;
    // 100 updates at half a pixel each.
    EXPECT_EQ(corner, 20 * 64 + 50) << "it has moved on its schedule";
    // The 2 pixels to either side of the limit leave room for the half pixel the gimmick moves
    // during each update. Here the left limit is 1328 with the corner at about 1330; the next
    // camera position puts it at 1332.
    cameraX = corner + 960 - 2;
    gimmickUpdate();
    EXPECT_NE(onlyGimmick(), nullptr) << "still within the margin";
    cameraX = corner + 960 + 2;
    gimmickUpdate();
    EXPECT_EQ(onlyGimmick(), nullptr);
    EXPECT_EQ(place->state, GimmickLeft);
    // Once its gimmick is removed, a place does not spawn again directly: a scan with the place
    // out of view must first change GimmickLeft to GimmickArmed.
    gimmickPlace();
    EXPECT_EQ(place->state, GimmickArmed) << "out of view: ready again";
    // The place at 1280 now lies exactly 640 pixels left of the camera, which is still outside the
    // window. One pixel back, the window starts at 1279 and the place is inside.
    cameraX = 20 * 64 + 640;
    gimmickPlace();
    EXPECT_EQ(onlyGimmick(), nullptr) << "the spawn window is open at its ends";
    cameraX--;
    gimmickPlace();
    ASSERT_NE(onlyGimmick(), nullptr);
    EXPECT_EQ(onlyGimmick()->age, 0);
    // The new gimmick starts from the place itself, not from the 1330 or so where the old one was
    // removed.
    EXPECT_EQ(onlyGimmick()->x, 20 * 64 * px);
    EXPECT_EQ(onlyGimmick()->vx, 0);
}

TEST(Gimmicks, NoGimmicksLeavesThePlatformBitAlone) {
    ItemStage stage;
    // With an empty gimmick list nothing clears a bit that is already set, so it outlives the
    // call.
    player.state = OnPlatform;
    ridePlatforms();
    EXPECT_TRUE(player.state & OnPlatform);
}

// Places of a damaged table or script far beyond any map wrap like the game's other 32-bit sums
// (no overflow) and never come into view.
TEST(Gimmicks, WildPlacesOfTheTableAndScriptStayFarAway) {
    ItemStage stage;
    // At 64 pixels a tile, 99999999 gives 6,399,999,936, too large for 32 bits. It wraps to
    // 2,105,032,640, still far from a camera at 1024. The second line of each text does the same
    // with a negative row.
    std::string table = "99999999,5,0\n5,-99999999,1\n", script = "99999999,5,0,0,1,0\n5,-99999999,0,0,1,0\n";
    parseItemTable(table.data(), (int32_t)table.size());
    parseGimmickScript(script.data(), (int32_t)script.size());
    rareItemsPlace();
    gimmickPlace();
    EXPECT_EQ(count(rareItems), 0);
    EXPECT_EQ(count(gimmicks), 0);
}

} // namespace
