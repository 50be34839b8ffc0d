// The two fighting bosses: the money thrower's and the ice swordsman's actions, their money and
// projectiles, and a whole fight against each, won by the player's reflect and chains alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "bosses/boss049.h"
#include "bosses/boss052.h"
#include "objects/stage_cameras.h"
#include "tests/bosses/boss_fixture.h"

using namespace bosstest;

namespace {

const std::vector<std::string> arena = {
    "##########", "#........#", "#........#", "#........#", "#........#", "#........#", "##########",
};
constexpr int32_t floorY = 6 * 64 - 64; // a body standing on the floor row

template <typename T> int countOf(ObjectList& list, int32_t kind) {
    int n = 0;
    for (ObjectNode* node = list.first(); node; node = node->next)
        if (listPayload<T>(node)->kind == kind) n++;
    return n;
}

// Runs the module's action step alone until its action changes or `limit` frames pass.
int32_t runAction(Boss* b, int limit) {
    int32_t start = b->action;
    for (int i = 0; i < limit && b->action == start; i++)
        updateBosses();
    return b->action;
}

// The player's script for a fight: keep within reflect reach of the boss (but outside `near`
// pixels), and tap the reflect key when the boss's debris is in reach.
uint32_t fightInput(const Boss* b, int32_t near) {
    int32_t dx = ((b->x - player.x) >> 16);
    uint32_t held = 0;
    if (dx > near + 12)
        held |= 0x08;
    else if (dx < -near - 12)
        held |= 0x04;
    else if (dx > 0 && dx < near)
        held |= 0x04;
    else if (dx <= 0 && dx > -near)
        held |= 0x08;
    int32_t pcx = (player.x >> 16) + 32, pcy = (player.y >> 16) + 32;
    for (ObjectNode* n = bulletList.first(); n; n = n->next) {
        Bullet* bullet = listPayload<Bullet>(n);
        int32_t bx = (bullet->x >> 16) - pcx, by = (bullet->y >> 16) - pcy;
        if (bx * bx + by * by < 75 * 75 && player.reflectTimer == 0 && !(padHeld & 0x40)) held |= 0x40;
    }
    return held;
}

} // namespace

TEST(MoneyThrower, StartsWithMoneyByDifficultyAndPaysForEveryThrow) {
    for (auto [level, money, hp] :
         {std::tuple{DifficultyEasy, 128, 2}, std::tuple{DifficultyImpossible, 512, 8}}) {
        BossStage stage(arena, 2, level);
        spawnBoss(49);
        EXPECT_EQ(bossOf(49)->money, money);
        EXPECT_EQ(bossOf(49)->hp, hp);
    }
    BossStage stage(arena, 2);
    Boss* b = BossStage::spawnAt(49, 256, floorY);
    ObjectList& money = bossModule(49)->projectiles;
    b->flags &= ~BossFrozen;
    // A handful needs more than 10, a bundle more than 100; both go back to roaming regardless.
    for (auto [action, purse, left, kind, made] :
         {std::tuple{4, 10, 10, MoneyThrown, 0}, std::tuple{4, 11, 1, MoneyThrown, 10},
          std::tuple{5, 100, 100, MoneyBundle, 0}, std::tuple{5, 101, 1, MoneyBundle, 1}}) {
        listFreeAll(&money);
        b->action = action;
        b->actionTimer = 0;
        b->money = purse;
        EXPECT_EQ(runAction(b, 100), 2);
        EXPECT_EQ(b->money, left);
        EXPECT_EQ(countOf<MoneyObject>(money, kind), made);
    }
}

TEST(MoneyThrower, PilesOutlastThePileActionAndHurtFromTheirFirstFrame) {
    BossStage stage(arena, 2);
    Boss* b = BossStage::spawnAt(49, 256, floorY);
    b->flags &= ~BossFrozen;
    b->action = 3;
    updateBosses();
    BossModule& m = *bossModule(49);
    EXPECT_EQ(countOf<MoneyObject>(m.projectiles, MoneyPile), 3);
    EXPECT_EQ(countOf<MoneyObject>(m.projectiles, MoneySpray), 1);
    // The piles' own time: 301 frames up, 302 down.
    listFreeAll(&m.projectiles);
    MoneyObject pile{};
    pile.kind = MoneyPile;
    pile.x = 300 * px, pile.y = 300 * px;
    listPushFront(&m.projectiles, pile);
    BossStage::placePlayer(300 - 32, 300 - 32);
    m.ops.touchTest();
    EXPECT_GT(player.invincibleFrames, 0);
    for (int i = 0; i < 602; i++)
        m.ops.updateProjectiles();
    EXPECT_EQ(countOf<MoneyObject>(m.projectiles, MoneyPile), 1);
    m.ops.updateProjectiles();
    EXPECT_EQ(countOf<MoneyObject>(m.projectiles, MoneyPile), 0);
    // The pile action itself ends at 540 with the money it earned.
    int32_t before = b->money;
    b->action = 3;
    b->actionTimer = 0;
    EXPECT_EQ(runAction(b, 600), 2);
    EXPECT_EQ(b->money, before + 16);
}

TEST(MoneyThrower, RoamChoosesAnAttackOnScheduleAndThrowsAtACloseHardPlayer) {
    const std::vector<std::string> hall = {std::string(40, '.'), std::string(40, '.'), std::string(40, '#')};
    for (Difficulty level : {DifficultyEasy, DifficultyNormal, DifficultyHard, DifficultyImpossible}) {
        BossStage stage(hall, 2, level);
        Boss* b = BossStage::spawnAt(49, 1280, 64);
        BossStage::placePlayer(64, 64);
        BossStage::startFight(b);
        int32_t due = 536 - 64 * (int32_t)level;
        for (int i = 0; i < due; i++)
            updateBosses();
        EXPECT_EQ(b->action, 2) << level;
        updateBosses();
        EXPECT_TRUE(b->action >= 3 && b->action <= 5) << level;
    }
    BossStage stage(arena, 2, DifficultyHard);
    Boss* b = BossStage::spawnAt(49, 256, floorY);
    BossStage::placePlayer(256 + 79, floorY);
    BossStage::startFight(b);
    int32_t purse = b->money;
    updateBosses();
    EXPECT_EQ(b->action, 6);
    updateBosses();
    EXPECT_EQ(b->money, purse - 1);
    EXPECT_EQ(countOf<MoneyObject>(bossModule(49)->projectiles, MoneyThrown), 1);
    EXPECT_EQ(runAction(b, 200), 2);
    // The stage camera frames the boss.
    EXPECT_EQ(cameraFocusX, b->x >> 16);
    EXPECT_EQ(cameraFocusY, b->y >> 16);
}

TEST(IceSwordsman, SlashesOnlyOnceTheCooldownIsOverAndFollowsEachAttackWithTheNext) {
    BossStage stage(arena, 7);
    Boss* b = BossStage::spawnAt(52, 256, floorY);
    EXPECT_EQ(b->hp, 4);
    BossStage::placePlayer(256 + 50, floorY);
    BossStage::startFight(b);
    b->actionTimer = 1; // past the jump and teleport checks of frame 0
    b->cooldown = 3;
    for (int i = 0; i < 3; i++)
        updateBosses();
    EXPECT_EQ(b->action, 2);
    EXPECT_EQ(b->cooldown, 0);
    updateBosses();
    EXPECT_EQ(b->action, 3);
    // Ground slash: four slashes, then on Easy the ice blast, then roaming again.
    int slashes = 0;
    for (int i = 0; i < 200 && b->action == 3; i++) {
        updateBosses();
        for (ObjectNode* n = bossModule(52)->projectiles.first(); n; n = n->next) {
            IceObject* o = listPayload<IceObject>(n);
            if (o->kind == IceSlash && o->opacity == 0x10000 - 1638) slashes++;
        }
    }
    EXPECT_EQ(slashes, 4);
    EXPECT_EQ(b->action, 5);
    EXPECT_EQ(runAction(b, 200), 2);
    EXPECT_EQ(countOf<IceEffect>(bossModule(52)->effects, IceImpact), 1);
    // On Hard the ground slash leads into the air slash.
    BossStage hard(arena, 7, DifficultyHard);
    Boss* h = BossStage::spawnAt(52, 256, floorY);
    h->flags &= ~BossFrozen;
    h->action = 3;
    EXPECT_EQ(runAction(h, 200), 4);
    EXPECT_EQ(runAction(h, 200), 5);
}

TEST(IceSwordsman, AShardThrownLeftFliesLeftAndShattersIntoFrostOnItsFortyFirstUpdate) {
    BossStage stage({"..................", "..................", "..................", "..................",
                     "..................", "..................", "##################"},
                    7, DifficultyNormal);
    Boss* b = BossStage::spawnAt(52, 600, floorY);
    b->flags = (b->flags & ~BossFrozen) | BossFacingLeft;
    b->action = 6;
    BossModule& m = *bossModule(52);
    for (int i = 0; i < 31; i++)
        updateBosses();
    ASSERT_EQ(countOf<IceObject>(m.projectiles, IceShard), 1);
    b->flags |= BossFrozen;
    // The frame that threw it has updated it once already.
    for (int i = 0; i < 39; i++) {
        m.ops.updateProjectiles();
        for (ObjectNode* n = m.projectiles.first(); n; n = n->next)
            EXPECT_LT(listPayload<IceObject>(n)->vx, 0);
    }
    ASSERT_EQ(countOf<IceObject>(m.projectiles, IceShard), 1);
    m.ops.updateProjectiles();
    EXPECT_EQ(countOf<IceObject>(m.projectiles, IceShard), 0);
    EXPECT_EQ(countOf<IceObject>(m.projectiles, IceShatter), 1);
    EXPECT_EQ(countOf<IceEffect>(m.effects, IceBurst), 1);
    EXPECT_EQ(countOf<IceEffect>(m.effects, IceFrost), 2); // difficulty + 1
    // Each frost particle seeds one neighbour on its first frame.
    m.ops.updateEffects();
    EXPECT_EQ(countOf<IceEffect>(m.effects, IceFrost), 4);
}

TEST(IceSwordsman, ATeleportLandsOnThePlayersColumnEndsTheWalkAndHoldsTheNextSlashBack) {
    // Hard, roam frame 0: the jump draw (and the throw draw after a jump), then the teleport draw.
    // Seeds are tried until one teleports (and, for the far player, does not throw).
    const std::vector<std::string> hall = {std::string(20, '.'), std::string(20, '.'), std::string(20, '#')};
    for (int32_t gap : {200, 50}) {
        SCOPED_TRACE(gap);
        bool seen = false;
        for (uint32_t seed = 1; seed < 400 && !seen; seed++) {
            BossStage stage(hall, 7, DifficultyHard);
            Boss* b = BossStage::spawnAt(52, 256, 64);
            BossStage::placePlayer(256 + gap, 64);
            BossStage::startFight(b);
            gameRandomSeed(seed);
            updateBosses();
            if ((b->x >> 16) != (player.x >> 16) || (gap == 200 && b->action != 2)) continue;
            seen = true;
            EXPECT_EQ(countOf<IceEffect>(bossModule(52)->effects, IceBurst), 1);
            EXPECT_EQ(b->cooldown, 40);
            EXPECT_EQ(b->actionTimer, 181); // the walk of the first 180 frames is over
            if (gap == 50) {
                // The close attack began on the same frame: the slash starts past its end and hands
                // over at once, without a single cut.
                int32_t slash = b->action;
                ASSERT_TRUE(slash == 3 || slash == 4) << slash;
                updateBosses();
                EXPECT_EQ(b->action, slash + 1);
                EXPECT_EQ(countOf<IceObject>(bossModule(52)->projectiles, IceSlash), 0);
            }
        }
        EXPECT_TRUE(seen);
    }
}

TEST(IceSwordsman, RoamingForTwelveHundredFramesEndsInAnIceThrow) {
    BossStage stage(arena, 7, DifficultyEasy);
    Boss* b = BossStage::spawnAt(52, 128, floorY);
    BossStage::placePlayer(448, floorY - 128);
    BossStage::startFight(b);
    b->actionTimer = 1199;
    updateBosses();
    EXPECT_EQ(b->action, 2);
    updateBosses();
    EXPECT_EQ(b->action, 6);
}

TEST(BossFight, TheMoneyThrowerIsBeatenByReflectedDebrisAndHandsTheStageToItsTalk) {
    BossStage stage(arena, 2, DifficultyEasy);
    Boss* b = BossStage::spawnAt(49, 384, floorY);
    BossStage::placePlayer(256, floorY);
    BossStage::startFight(b);
    int frames = 0;
    for (; frames < 8000 && stagePhase == PhaseAction; frames++)
        BossStage::frame(fightInput(b, 0));
    EXPECT_EQ(stagePhase, PhaseTalk);
    EXPECT_EQ(b->hp, 0);
    EXPECT_GE(droppedCount, 4);
}

TEST(BossFight, TheIceSwordsmanIsBeatenByReflectedDebrisAndHandsTheStageToItsTalk) {
    BossStage stage(arena, 7, DifficultyEasy);
    Boss* b = BossStage::spawnAt(52, 384, floorY);
    BossStage::placePlayer(256, floorY);
    BossStage::startFight(b);
    int frames = 0;
    for (; frames < 12000 && stagePhase == PhaseAction; frames++)
        BossStage::frame(fightInput(b, 62));
    EXPECT_EQ(stagePhase, PhaseTalk);
    EXPECT_EQ(b->hp, 0);
}
