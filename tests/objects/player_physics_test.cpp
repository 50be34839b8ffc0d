// The player's movement on tiny maps: speeds, the triple jump, one-way floors, walls, ceilings,
// conveyors, spikes, hazards, death tiles and the knock-back of a hit.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/objects/player_fixture.h"

using namespace playertest;

namespace {

const std::vector<std::string> flat = {
    "..............................",
    "..............................",
    "..............................",
    "..............................",
    "..............................",
    "..............................",
    "..............................",
    "##############################",
};

// The highest the feet get (smallest y, in pixels) over `n` frames with jump presses on the
// listed frames.
int32_t peakWithPresses(int n, std::initializer_list<int> pressFrames) {
    int32_t top = PlayerStage::px(player.y);
    for (int f = 0; f < n; ++f) {
        bool press = std::find(pressFrames.begin(), pressFrames.end(), f) != pressFrames.end();
        PlayerStage::frame(press ? KeyJump : 0);
        PlayerStage::frame(0); // release so the next press is a new one
        top = std::min(top, PlayerStage::px(player.y));
    }
    return top;
}

} // namespace

TEST(PlayerPhysics, TopSpeedsWalkingAndRunning) {
    struct Case {
        uint32_t held;
        int32_t vx;
    } cases[] = {
        {KeyRight, 0x40000}, {KeyLeft, -0x40000}, {KeyRight | KeyRun, 0x80000}, {KeyLeft | KeyRun, -0x80000}, {KeyLeft | KeyRight, -0x40000},
    };
    for (const Case& c : cases) {
        PlayerStage stage(flat);
        PlayerStage::standOn(12, 7);
        PlayerStage::frames(30, c.held);
        EXPECT_EQ(player.vx, c.vx) << "held " << c.held;
        EXPECT_EQ((player.state & FacingLeft) != 0, c.vx < 0);
        // Letting go brings the player to a stop and keeps the facing.
        PlayerStage::frames(90, 0);
        EXPECT_EQ(player.vx, 0);
    }
}

TEST(PlayerPhysics, ThreeJumpsClimbHigherEachAndAFourthDoesNothing) {
    PlayerStage stage(flat);
    PlayerStage::standOn(12, 7);
    const int32_t ground = PlayerStage::px(player.y);
    const int32_t single = ground - peakWithPresses(40, {0});
    EXPECT_GE(single, 140);
    EXPECT_LE(single, 160);
    PlayerStage::frames(200, 0);
    ASSERT_EQ(PlayerStage::px(player.y), ground);
    ASSERT_FALSE(playerAirborne());

    // Presses every 11 double frames (22 frames) get past the 20-frame cooldown.
    const int32_t triple = ground - peakWithPresses(80, {0, 11, 22, 33});
    EXPECT_TRUE(player.state & Jump3);
    EXPECT_GT(triple, 2 * single);
    PlayerStage::frames(400, 0);
    EXPECT_FALSE(playerAirborne());
    EXPECT_EQ(PlayerStage::px(player.y), ground);
}

TEST(PlayerPhysics, JumpCooldownRefusesPressesForTwentyFrames) {
    PlayerStage stage(flat);
    PlayerStage::standOn(12, 7);
    PlayerStage::frame(KeyJump);
    ASSERT_EQ(player.state & PlayerAirborneBits, (uint32_t)Jump1);
    ASSERT_EQ(player.jumpCooldown, 20);
    // Frames 1 … 20 only count the cooldown down, even with a fresh press on each.
    for (int f = 1; f <= 20; ++f) {
        PlayerStage::frame(f & 1 ? 0 : KeyJump);
    }
    EXPECT_EQ(player.state & Jump2, 0u);
    EXPECT_EQ(player.jumpCooldown, 0);
    padHeld = 0;
    PlayerStage::frame(KeyJump);
    EXPECT_TRUE(player.state & Jump2);
    EXPECT_EQ(player.vy, -0x58000 + 0x1999);
}

TEST(PlayerPhysics, WalkingOffALedgeLeavesTwoJumps) {
    PlayerStage stage({
        "..........",
        "..........",
        "..........",
        "..........",
        "###.......",
        "..........",
        "..........",
        "##########",
    });
    PlayerStage::standOn(1, 4);
    PlayerStage::frames(40, KeyRight);
    EXPECT_TRUE(player.state & Jump1);
    padHeld = 0;
    PlayerStage::frame(KeyJump);
    EXPECT_TRUE(player.state & Jump2);
}

TEST(PlayerPhysics, OneWayFloorsLetThePlayerUpAndHoldItFromAbove) {
    PlayerStage stage({
        "..........",
        "..........",
        "..........",
        "....--....",
        "..........",
        "##########",
    });
    PlayerStage::standOn(4, 5);
    PlayerStage::frame(KeyJump);
    int32_t top = PlayerStage::px(player.y);
    for (int f = 0; f < 200; ++f) {
        PlayerStage::frame(0);
        top = std::min(top, PlayerStage::px(player.y));
    }
    // KeyUp through the planks from below, then down onto them.
    EXPECT_LT(top + 64, 3 * 64);
    EXPECT_EQ(PlayerStage::px(player.y), 3 * 64 - 64);
    EXPECT_FALSE(playerAirborne());
    // Standing on them for long never sinks through.
    PlayerStage::frames(120, 0);
    EXPECT_EQ(PlayerStage::px(player.y), 3 * 64 - 64);
}

TEST(PlayerPhysics, FeetDeepInAOneWayFloorFallThrough) {
    // Feet `depth` pixels into the plank before a frame that moves them `vy` further down: fewer
    // than 10 pixels in after the move lands on the plank's top edge, 10 or more falls through.
    struct Case {
        int32_t depth, vy;
        bool lands;
    } cases[] = {{8, 0x10000 - 0x1999, true}, {9, 0x10000 - 0x1999, false}, {12, 0x10000, false}};
    for (const Case& c : cases) {
        PlayerStage stage({
            "..........",
            "..........",
            "....--....",
            "..........",
            "##########",
        });
        PlayerStage::standOn(4, 2);
        player.y += c.depth << 16;
        player.vy = c.vy;
        player.state |= Jump1;
        PlayerStage::frame(0);
        EXPECT_EQ(playerAirborne(), !c.lands) << "depth " << c.depth;
        PlayerStage::frames(120, 0);
        EXPECT_EQ(PlayerStage::px(player.y), (c.lands ? 2 : 4) * 64 - 64) << "depth " << c.depth;
    }
}

TEST(PlayerPhysics, WallsAndCeilingsPushTheBodyOut) {
    PlayerStage stage({
        "##########",
        "..........",
        "......#...",
        "......#...",
        "##########",
    });
    PlayerStage::standOn(2, 4);
    PlayerStage::frames(80, KeyRight | KeyRun);
    // The body's right edge (x + 40) stops at the wall's left side.
    EXPECT_LE(PlayerStage::px(player.x) + 40, 6 * 64);
    EXPECT_GE(PlayerStage::px(player.x) + 40, 6 * 64 - 9);
    // A jump under the ceiling row: the head never enters row 0.
    PlayerStage::standOn(2, 4);
    PlayerStage::frame(KeyJump);
    for (int f = 0; f < 200; ++f) {
        PlayerStage::frame(0);
        ASSERT_GE(PlayerStage::px(player.y), 64);
    }
    EXPECT_EQ(PlayerStage::px(player.y), 4 * 64 - 64);
}

TEST(PlayerPhysics, ConveyorsCarryTheStandingPlayer) {
    PlayerStage stage({
        "..........",
        "..........",
        "##>>>><<<#",
    });
    PlayerStage::standOn(2, 2);
    const int32_t x0 = player.x;
    PlayerStage::frame(0);
    EXPECT_EQ(player.x - x0, 157286);
    PlayerStage::standOn(7, 2);
    const int32_t x1 = player.x;
    PlayerStage::frame(0);
    EXPECT_EQ(player.x - x1, -157286);
}

TEST(PlayerPhysics, SpikesHurtByDifficulty) {
    for (int level = 0; level < 4; ++level) {
        PlayerStage stage({"..........", "..........", "####^^####"}, 9, (Difficulty)level);
        PlayerStage::standOn(4, 2);
        PlayerStage::frame(0);
        EXPECT_EQ(player.hp, std::max(0, 4 - (level * 2 + 2))) << "difficulty " << level;
        EXPECT_EQ(player.stunFrames, 30);
        EXPECT_EQ(player.invincibleFrames, 30);
        // Facing right, the hit throws the player back to the left and up.
        EXPECT_EQ(player.vx, -0x78000);
        EXPECT_EQ(player.vy, -0x40000);
        EXPECT_TRUE(playerAirborne());
    }
}

TEST(PlayerPhysics, HazardFloorAndDeathTiles) {
    {
        PlayerStage stage({"..........", "..........", "####HH####"});
        PlayerStage::standOn(4, 2);
        PlayerStage::frame(0);
        EXPECT_EQ(player.hp, 3);
        EXPECT_EQ(player.invincibleFrames, 600);
        EXPECT_EQ(player.stunFrames, 60);
    }
    {
        PlayerStage stage({"..........", "..........", "####XX####"});
        PlayerStage::standOn(4, 2);
        PlayerStage::frame(0);
        EXPECT_EQ(player.hp, 0);
    }
    {
        // Falling into a pit of death tiles.
        PlayerStage stage({"..........", "..........", "..........", "XXXXXXXXXX"});
        PlayerStage::standOn(4, 1);
        player.state |= Jump1;
        PlayerStage::frames(60, 0);
        EXPECT_EQ(player.hp, 0);
    }
}

TEST(PlayerPhysics, HazardsTouchedOnlyOnStagesZeroAndSix) {
    for (int stage : {0, 1, 6, 9}) {
        PlayerStage s({"....HH....", "..........", "####..####", "##########"}, stage);
        PlayerStage::standOn(4, 3);
        player.y -= 64 << 16; // the head just under the hazard row, the feet over the gap
        player.state |= Jump1;
        player.vy = 0;
        PlayerStage::frame(0);
        const bool touched = stage == 0 || stage == 6;
        EXPECT_EQ(player.hp, touched ? 3 : 4) << "stage " << stage;
        if (touched) EXPECT_EQ(player.invincibleFrames, 200);
    }
}

TEST(PlayerPhysics, HitsKnockBackAwayAndBlinkWhileInvincible) {
    PlayerStage stage(flat);
    PlayerStage::standOn(12, 7);
    player.itemValue = 4000;
    player.grazeCount = 17;
    damagePlayer(1, 1, 3, 120, 600);
    EXPECT_EQ(player.vx, 0x78000);
    EXPECT_EQ(player.hp, 3);
    EXPECT_EQ(player.itemValue, 1000);
    EXPECT_EQ(player.grazeCount, 0);
    EXPECT_EQ(player.grazeReadoutFrames, 90);
    // No control while stunned: the knock-back slows by friction alone.
    PlayerStage::frames(5, KeyLeft | KeyRun);
    EXPECT_EQ(player.vx, 0x78000 - 5 * 0x1999);
    EXPECT_EQ(player.stunFrames, 115);
    EXPECT_EQ(player.invincibleFrames, 595);
    PlayerStage::frames(115, 0);
    PlayerStage::frame(KeyLeft);
    EXPECT_LT(player.vx, 0x78000);
    EXPECT_TRUE(player.state & FacingLeft);
    // Damage never takes hp below 0.
    damagePlayer(9, 0, 0, 120, 600);
    EXPECT_EQ(player.hp, 0);
}

TEST(PlayerPhysics, EntranceHoldsThePlayerStill) {
    PlayerStage stage(flat);
    playerInit();
    EXPECT_EQ(player.entranceDelay, 160);
    EXPECT_EQ(player.x, 6 * 64 << 16);
    EXPECT_EQ(player.y, 6 * 64 << 16);
    EXPECT_EQ(player.timeLeft, 10 * 3600);
    EXPECT_EQ(player.reflectStock, 50);
    const int32_t x = player.x, t = player.timeLeft;
    PlayerStage::frames(160, KeyRight | KeyRun);
    EXPECT_EQ(player.x, x);
    EXPECT_EQ(player.timeLeft, t);
    PlayerStage::frame(KeyRight);
    EXPECT_GT(player.x, x);
}

TEST(PlayerPhysics, ItemCallOnlyAtFullHealth) {
    PlayerStage stage(flat);
    PlayerStage::standOn(12, 7);
    player.hp = 3;
    PlayerStage::frame(KeyUp);
    EXPECT_EQ(player.callCooldown, 0);
    PlayerStage::frame(0);
    player.hp = 4;
    player.state |= Jump1; // even in the air
    PlayerStage::frame(KeyUp);
    EXPECT_EQ(player.callCooldown, 20);
    ASSERT_NE(player.effects.first(), nullptr);
    EXPECT_EQ(listPayload<PlayerEffect>(player.effects.first())->kind, EffectCallRing);
}

TEST(PlayerPhysics, TalkPhaseFallsAndLandsWithoutMovingSideways) {
    PlayerStage stage(flat);
    PlayerStage::standOn(12, 7);
    player.y -= 100 << 16;
    player.state |= Jump2;
    player.vx = 0x40000;
    player.invincibleFrames = 30;
    player.stunFrames = 10;
    const int32_t x = player.x;
    padHeld = padPressed = KeyRight | KeyJump | KeyRun; // the keys do nothing in a talk
    for (int f = 0; f < 60; ++f) playerUpdateTalk();
    EXPECT_EQ(player.x, x);
    EXPECT_EQ(player.vx, 0);
    EXPECT_EQ(PlayerStage::px(player.y), 7 * 64 - 64);
    EXPECT_FALSE(playerAirborne());
    EXPECT_EQ(player.invincibleFrames, 0);
    EXPECT_EQ(player.stunFrames, 0);
    EXPECT_EQ(player.reflectTimer, 0);
    EXPECT_EQ(player.jumpCooldown, 0);
}
