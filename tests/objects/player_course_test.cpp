// The player alone on the tutorial's own map: a fixed schedule of keys walks the course from the
// start, jumps the pits, climbs the planks, rides the conveyor, clears the spikes, climbs the
// first block, double-jumps onto the second and climbs the goal lawn with the triple jump.
#include <gtest/gtest.h>

#include <string>

#include "resources/archive.h"
#include "tests/objects/player_fixture.h"

using namespace playertest;

namespace {

void loadTutorialMap() {
    const std::string path = std::string(VANTOR_DATA_ROOT) + "/data/2.bzo";
    if (gameArchive.image == nullptr) ASSERT_EQ(archiveOpen(&gameArchive, path.c_str()), 0);
    ASSERT_EQ(archiveLoad(&gameArchive, "2/action/stage/st.map"), 0);
    ASSERT_EQ(mapBuild(gameArchive.lastData, gameArchive.lastSize), 0);
    ASSERT_EQ(archiveLoad(&gameArchive, "2/action/stage/ht.txt"), 0);
    for (uint32_t& a : tileAttr) a = 0;
    tileAttrParse(reinterpret_cast<const char*>(gameArchive.lastData));
}

} // namespace

TEST(PlayerCourse, WalksTheTutorialFromStartToGoal) {
    PlayerStage stage({"."});
    loadTutorialMap();
    playerInit(); // with the entrance
    // Frames from the stage set-up, for the map alone (no talks stop the walk, no enemies).
    const int jumps[] = {264, 376, 747, 859, 925, 947, 1200, 1256, 1312};
    bool rodeConveyor = false, tripleJumped = false, jumpedSpikes = false;
    for (int f = 0; f < 1700; ++f) {
        uint32_t held = f >= 160 ? KeyRight : 0;
        if (f >= 1420) held |= KeyRun;
        for (int j : jumps)
            if (f == j) held |= KeyJump;
        PlayerStage::frame(held);
        const int32_t column = (PlayerStage::px(player.x) + 31) / 64;
        const uint32_t under = tileAttr[tileAt64(PlayerStage::px(player.x) + 31, PlayerStage::px(player.y) + 64)];
        if (!playerAirborne() && (under & TileConveyorRight)) rodeConveyor = true;
        if (column >= 45 && column <= 47 && playerAirborne()) jumpedSpikes = true;
        if (player.state & Jump3) tripleJumped = true;
        ASSERT_EQ(player.hp, 4) << "hurt at frame " << f << ", column " << column;
    }
    EXPECT_TRUE(rodeConveyor);
    EXPECT_TRUE(jumpedSpikes);
    EXPECT_TRUE(tripleJumped);
    // On the goal lawn (standing row 6), far to the right.
    EXPECT_GE(PlayerStage::px(player.x) / 64, 74);
    EXPECT_EQ(PlayerStage::px(player.y), 6 * 64);
}
