// The enemy update: shooting cycles, stun and pause, milestones and expiry, damage, death and
// its drops, the player's attacks, body contact, and the effect and shock-wave limits.
#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/clip.h"
#include "graphics/effects.h"
#include "graphics/surface.h"
#include "shell/input.h"
#include "tests/combat/enemies_fixture.h"

using namespace enemytest;

namespace {

// Kept at file scope because enemyDropItems is handed a plain function, which has no stage object
// to write into; LifeStage zeroes both before each use.
int32_t dropCalls, lastDropBits;
void countDrop(int32_t, int32_t, int32_t bits) {
    dropCalls++;
    lastDropBits = bits;
}

// The EnemyStage constructor runs first and empties the enemy and laser modules, then the counters
// are zeroed and the hook is set. No destructor is needed here, because EnemyStage's own sets
// enemyDropItems back to null, so countDrop never stays installed after a test.
struct LifeStage : EnemyStage {
    LifeStage() {
        dropCalls = lastDropBits = 0;
        enemyDropItems = countDrop;
    }
};

// One cycle is the interval of 30 plus the pattern's 100 frames, so shots fall on frames 31, 161
// and 291. The next would come on frame 421, past the 400 stepped here, which is why exactly three
// are expected.
TEST(EnemyLife, ShootsAPhaseEveryIntervalPlusThePatternLength) {
    LifeStage stage;
    // Pattern 1 fires one bullet as its phase starts and ends at shotTimer 100.
    Enemy* e = placeEnemy(viewX + 300, viewY + 200);
    e->shotInterval = 30;
    e->shotPattern = 1;
    std::vector<int> shotFrames;
    for (int f = 1; f <= 400; f++) {
        int32_t before = bulletCount;
        updateEnemies();
        // The pattern's single bullet makes the count rise on the frame a phase starts; frames on
        // which the count stays level or falls are not recorded.
        if (bulletCount > before) shotFrames.push_back(f);
    }
    ASSERT_EQ(shotFrames.size(), 3u);
    EXPECT_EQ(shotFrames[0], 31) << "29 frames of waiting after the first";
    EXPECT_EQ(shotFrames[1] - shotFrames[0], 130);
    EXPECT_EQ(shotFrames[2] - shotFrames[1], 130);
}

TEST(EnemyLife, AHitStopsThePhaseStunsThenPauses) {
    LifeStage stage;
    Enemy* e = placeEnemy(viewX + 300, viewY + 200, 3);
    e->moveKind = 2; // drifts right
    e->shotInterval = 20;
    e->shotPattern = 1;
    // The enemy is put in the middle of a phase by hand, at 50 of the pattern's 100 frames, so
    // that the hit has a running phase to cut off.
    e->flags = EnemyShooting;
    e->shotTimer = 50;
    updateEnemies();
    // Taken after one update, so the enemy is already drifting and a halt shows up as an unchanged
    // x.
    int32_t x = e->x, age = e->age;
    damageEnemy(enemyList.first(), AttackHitBurst, 0);
    EXPECT_EQ(e->hp, 2);
    EXPECT_FALSE(e->flags & EnemyShooting);
    EXPECT_EQ(e->shotTimer, 0);
    EXPECT_EQ(e->stun, 60);
    EXPECT_EQ(e->pause, 240);
    EXPECT_EQ(e->frame, 12);
    EXPECT_EQ(enemyEffectCount, 1) << "one piece of debris";
    for (int f = 0; f < 60; f++) updateEnemies();
    EXPECT_EQ(e->x, x) << "stunned: no movement";
    EXPECT_EQ(e->age, age) << "stunned: no ageing";
    EXPECT_EQ(e->shotTimer, 0) << "stunned: no shooting";
    EXPECT_GE(e->frame, 12);
    // Counted again once the stun is used up, so only bullets fired during the pause can satisfy
    // the later check. The interval of 20 fits well inside those 240 frames.
    int32_t bullets = bulletCount;
    for (int f = 0; f < 240; f++) updateEnemies();
    EXPECT_EQ(e->x, x) << "paused: no movement";
    EXPECT_GT(bulletCount, bullets) << "but it shoots again after its interval";
    // The 60 stunned and 240 paused updates add up to 300 without movement; this is the 301st and
    // the first to move the enemy again.
    updateEnemies();
    EXPECT_GT(e->x, x);
}

TEST(EnemyLife, MilestonePauseAndExpiry) {
    LifeStage stage;
    Enemy* e = placeEnemy(viewX + 300, viewY + 200);
    // One short of 4096, so the very next update reaches the milestone. The speed is set by hand
    // because the enemy is long past its first frame.
    e->age = 4095;
    e->vx = 0x4000;
    updateEnemies();
    EXPECT_EQ(e->age, 4096);
    EXPECT_EQ(e->pause, 120);
    ASSERT_EQ(enemyEffectCount, 1);
    const EnemyEffect* fx = listPayload<EnemyEffect>(enemyEffectList.first());
    EXPECT_EQ(fx->kind, EnemyEffectMilestone);
    // The milestone's b holds 32 for each orb it will release, as MilestoneOrbsOnePerLevel checks,
    // so 4 * 32 announces four orbs at age 4096.
    EXPECT_EQ(fx->b, 4 * 32);
    int32_t x = e->x;
    for (int f = 0; f < 120; f++) updateEnemies();
    EXPECT_EQ(e->x, x);
    updateEnemies();
    EXPECT_EQ(e->x, x + 0x4000);
    // Off screen it still expires at 5120 with its effect.
    e->x = (viewX + 900) * px;
    // The first update brings the age to 5119 and must leave the enemy alive; the second reaches
    // 5120 and removes it. From then on e must not be read, so the checks use the count and the
    // effect list.
    e->age = 5118;
    updateEnemies();
    EXPECT_EQ(enemyCount, 1);
    updateEnemies();
    EXPECT_EQ(enemyCount, 0);
    EXPECT_EQ(listPayload<EnemyEffect>(enemyEffectList.first())->kind, EnemyEffectExpiry);
}

TEST(EnemyLife, MovementKinds) {
    LifeStage stage;
    struct Case {
        int32_t kind, vx, vy;
    } cases[] = {{1, -0x4000, 0}, {4, 0x8000, 0}, {6, 0xC000, 0}, {7, 0, -0x4000}, {12, 0, 0xC000},
                 {13, 0x20000, 0}, {15, 0x8000, 0}, {17, 0, 0x10000}, {0, 0, 0}, {19, 0, 0}};
    for (const Case& c : cases) {
        Enemy* e = placeEnemy(viewX + 300, viewY + 200);
        e->moveKind = c.kind;
        // Steps this enemy alone, so those left in the list by earlier cases are not moved. Each
        // is new, with its first frame still ahead, which is when the first-frame kinds take their
        // speed.
        updateEnemy(e);
        EXPECT_EQ(e->vx, c.vx) << "kind " << c.kind;
        EXPECT_EQ(e->vy, c.vy) << "kind " << c.kind;
    }
    // A returning enemy of the first-frame kinds stands still.
    Enemy* old = placeEnemy(viewX + 300, viewY + 200);
    old->moveKind = 3;
    // An age above zero stands for an enemy restored with its saved age, so the first-frame choice
    // of speed is skipped.
    old->age = 50;
    updateEnemy(old);
    EXPECT_EQ(old->vx, 0);
}

// A hit takes one hit point and kills at zero or below, so hp 0 dies as well as hp 1. Dying in
// animation state 1 or 3, between the two idle states, calls the drop hook twice, and the enemy's
// flags reach the hook unchanged.
TEST(EnemyLife, DeathDropsAndEffects) {
    struct Case {
        const char* name;
        int32_t hp, animState, flags, drops;
    } cases[] = {{"hp 1", 1, 0, 0, 1}, {"hp 0", 0, 0, 0, 1}, {"auras", 1, 0, 0x1C, 1},
                 {"changing", 1, 1, 0, 2}, {"changing back", 1, 3, 0, 2}, {"idle B", 1, 2, 0, 1}};
    for (const Case& c : cases) {
        // A new stage for each case, since the drop, kill and effect counts are compared with
        // absolute values.
        LifeStage stage;
        Enemy* e = placeEnemy(viewX + 300, viewY + 200, c.hp);
        e->animState = c.animState;
        e->flags = c.flags;
        damageEnemy(enemyList.first(), AttackHitBurst, 0);
        EXPECT_EQ(enemyCount, 0) << c.name;
        EXPECT_EQ(dropCalls, c.drops) << c.name;
        EXPECT_EQ(lastDropBits, c.flags) << c.name;
        EXPECT_EQ(enemyEffectCount, 33) << c.name << ": the death effect and 32 pieces";
        EXPECT_EQ(enemyKills, 1) << c.name;
    }
}

TEST(EnemyLife, TwoShockWavesWithRoomForOne) {
    LifeStage stage;
    for (int i = 0; i < 7; i++) {
        // The caller counts a wave before adding it; addShockWave does not touch shockCount.
        // Leaving this out would make the count disagree with the list.
        shockCount++;
        addShockWave(viewX * px, viewY * px);
    }
    // Both aura enemies stand 5 pixels from the burst at +305, well within its 22, so they die in
    // the same pass and ask for a wave each with only one place left.
    for (int i = 0; i < 2; i++) placeEnemy(viewX + 300 + 10 * i, viewY + 200, 1)->flags = EnemyAura4;
    placeEnemy(viewX + 50, viewY + 50, 1);
    PlayerEffect burst{};
    burst.kind = EffectHitBurst;
    burst.x = (viewX + 305) * px;
    burst.y = (viewY + 200) * px;
    burst.counter = 1; // reaches 22 pixels
    listPushFront(&player.effects, burst);
    enemiesHitByBursts();
    EXPECT_EQ(enemyCount, 1) << "the far enemy is untouched";
    EXPECT_EQ(shockCount, ShockWaveLimit);
    // The list is counted as well as shockCount because the two are kept separately: a refused
    // wave must neither raise the count nor leave a node behind.
    int waves = 0;
    for (ObjectNode* n = shockList.first(); n; n = n->next) waves++;
    EXPECT_EQ(waves, ShockWaveLimit);
}

TEST(EnemyLife, ShockWavesGrowCancelBulletsAndFade) {
    LifeStage stage;
    shockCount = 1;
    addShockWave((viewX + 200) * px, (viewY + 200) * px);
    // The radius grows by 3 on each update, giving 30 after ten.
    for (int f = 0; f < 10; f++) updateShockWaves();
    // Radius 30 now: a bullet 20 pixels off goes, one 80 pixels off stays.
    bullettest::addBullet(viewX + 220, viewY + 200, 0, 0);
    bullettest::addBullet(viewX + 280, viewY + 200, 0, 0);
    updateBullets();
    shockWavesCancelBullets();
    EXPECT_EQ(bulletCount, 1);
    // Starts at 10 to include the updates already made above; the bound of 200 ends the loop if a
    // wave never fades.
    int frames = 10;
    while (shockCount > 0 && frames < 200) {
        updateShockWaves();
        frames++;
    }
    EXPECT_EQ(frames, 61) << "gone on the 61st update";
}

TEST(EnemyLife, ChainsSkipStunnedEnemiesBurstsDoNot) {
    LifeStage stage;
    Enemy* e = placeEnemy(viewX + 300, viewY + 200, 5);
    spawnHomingChain((viewX + 300) * px, (viewY + 200) * px, 1);
    // Marks every segment as launched by hand, so the chain can hit at once without stepping the
    // player's effects.
    for (ObjectNode* n = player.chains.first(); n; n = n->next) listPayload<ChainSegment>(n)->launched = 1;
    enemiesHitByChains();
    EXPECT_EQ(e->hp, 4);
    enemiesHitByChains();
    EXPECT_EQ(e->hp, 4) << "stunned enemies are safe from chains";
    // No enemy update has run since the chain's hit, so the enemy is still stunned when the burst
    // lands on it and takes it from 4 to 3.
    PlayerEffect burst{};
    burst.kind = EffectHitBurst;
    burst.x = e->x;
    burst.y = e->y;
    listPushFront(&player.effects, burst);
    enemiesHitByBursts();
    EXPECT_EQ(e->hp, 3);
}

// A chain launched straight right turns toward an enemy above its line, speeds up again after
// turning and hits it while fading; the followers keep trailing behind the head.
TEST(EnemyLife, AReflectedChainHomesOntoAnEnemyOffItsLine) {
    LifeStage stage;
    padHeld = 0;
    const int32_t cx = viewX + 132, cy = viewY + 332; // the player's centre
    Enemy* e = placeEnemy(cx + 330, cy - 120, 5);
    playerReflectReaction(cx + 60, cy, 1);
    const ChainSegment* head = nullptr;
    // The head is recognised by segment index 0, so the search does not depend on the order in
    // which segments were pushed.
    for (ObjectNode* n = player.chains.first(); n; n = n->next)
        if (listPayload<ChainSegment>(n)->segmentIndex == 0) head = listPayload<ChainSegment>(n);
    ASSERT_NE(head, nullptr);
    int hitFrame = -1;
    int32_t xAt30 = 0, xAt40 = 0;
    for (int f = 1; f <= 90 && hitFrame < 0 && player.chainCount > 0; f++) {
        playerEffectsUpdate();
        // Both positions are sampled at fixed ages of the head. A chain that hit before age 40
        // would leave xAt40 at zero and fail the comparison below, so the hit has to come during
        // the fade.
        if (head->age == 30) xAt30 = head->x;
        if (head->age == 40) xAt40 = head->x;
        enemiesHitByChains();
        if (e->hp < 5) hitFrame = f;
    }
    EXPECT_GT(hitFrame, 31) << "the chain reaches the enemy only after it has turned";
    EXPECT_LT(xAt30, xAt40) << "the head flies on while it fades";
    // Must be an assertion that stops the test: the loop after it reads through head, which needs
    // the chain to be still in the list.
    ASSERT_EQ(player.chainCount, 1) << "the chain faded before it reached the enemy";
    for (ObjectNode* n = player.chains.first(); n; n = n->next) {
        const ChainSegment* s = listPayload<ChainSegment>(n);
        if (s->segmentIndex == 1) {
            EXPECT_NE(s->x, head->x) << "the first follower trails a frame behind";
        }
    }
}

TEST(EnemyLife, OnlyHaloedBodiesHurtOnTouch) {
    LifeStage stage;
    bullettest::BulletStage::placePlayer(viewX + 100, viewY + 100);
    Enemy* e = placeEnemy(viewX + 132, viewY + 150);
    e->burst = 1;
    e->colour = 3;
    // A full overlap without the halo flag costs nothing; the same position with the flag set
    // takes one hit point below.
    enemiesTouchingPlayer();
    EXPECT_EQ(player.hp, 4);
    e->flags = EnemyHalo;
    enemiesTouchingPlayer();
    EXPECT_EQ(player.hp, 3);
    EXPECT_EQ(player.invincibleFrames, 600);
    enemiesTouchingPlayer();
    EXPECT_EQ(player.hp, 3) << "invincible";
    // Cleared so that only the distance between the boxes can prevent the next hit, not the
    // protection left by the last one.
    player.invincibleFrames = 0;
    e->x = (viewX + 132 + 22) * px; // the boxes just meet: no contact
    enemiesTouchingPlayer();
    EXPECT_EQ(player.hp, 3);
}

TEST(EnemyLife, EffectPoolHolds128) {
    LifeStage stage;
    int made = 0;
    // Of the 130 requests the last two find the pool full and get a null pointer, which the sum
    // leaves out.
    for (int i = 0; i < 130; i++) made += addEnemyEffect(EnemyEffectDeathA, 0, 0, 0, 0) != nullptr;
    EXPECT_EQ(made, EnemyEffectLimit);
    EXPECT_EQ(enemyEffectCount, EnemyEffectLimit);
    // Death effects fade out in time and give their places back.
    for (int f = 0; f < 40; f++) updateEnemyEffects();
    EXPECT_EQ(enemyEffectCount, 0);
    EXPECT_EQ(enemyEffectList.first(), nullptr);
}

TEST(EnemyLife, MilestoneOrbsOnePerLevel) {
    LifeStage stage;
    addEnemyEffect(EnemyEffectMilestone, viewX * px, viewY * px, 2, 32 * 3);
    int orbs = 0;
    for (int f = 0; f < 96; f++) {
        updateEnemyEffects();
        for (ObjectNode* n = enemyEffectList.first(); n; n = n->next) {
            EnemyEffect* fx = listPayload<EnemyEffect>(n);
            // An orb is counted only while its own b is still 0, so the same orb is not counted
            // again on later frames. The 96 updates use up the milestone's 32 * 3, one orb for
            // every 32.
            if (fx->kind == EnemyEffectOrb && fx->b == 0) orbs++;
        }
    }
    EXPECT_EQ(orbs, 3);
}

TEST(EnemyLife, AnOrbBurstsIntoSparksWhereItShowsOnScreen) {
    LifeStage stage;
    // The spark list is shared with other effects, so it is emptied first to keep leftovers out of
    // the count, and again at the end.
    effectsClear();
    EnemyEffect* orb = addEnemyEffect(EnemyEffectOrb, (viewX + 100) * px, (viewY + 50) * px, 4, 0);
    orb->vx = orb->vy = 0;
    // Moves the orb on to its burst, so a single update is enough; with its speed zeroed the grid
    // stays centred on known numbers: x runs from 100 - 16 = 84 to 84 + 7 * 4 = 112, y from 34 to
    // 62.
    orb->b = 100;
    updateEnemyEffects();
    EXPECT_EQ(enemyEffectCount, 0);
    // An 8 × 8 grid 4 pixels apart from 16 pixels up-left of the orb, in screen pixels as the
    // shared sparks are drawn, in the orb's colour.
    int sparks = 0, minX = 1 << 30, minY = 1 << 30, maxX = -(1 << 30), maxY = -(1 << 30);
    for (ObjectNode* n = effectList.first(); n; n = n->next) {
        const EffectParticle* p = listPayload<EffectParticle>(n);
        if (p->kind != EffectSpark) continue;
        sparks++;
        EXPECT_EQ(p->colour, 0xF800);
        minX = std::min(minX, p->x >> 16), maxX = std::max(maxX, p->x >> 16);
        minY = std::min(minY, p->y >> 16), maxY = std::max(maxY, p->y >> 16);
    }
    EXPECT_EQ(sparks, 64);
    EXPECT_EQ(minX, 84);
    EXPECT_EQ(maxX, 112);
    EXPECT_EQ(minY, 34);
    EXPECT_EQ(maxY, 62);
    effectsClear();
}

// Values of a damaged script far outside the sheets draw nothing (their cells are not found by
// wrapping back onto the sheet), and the lowest hp wraps to the highest on a hit, as 32-bit sums do.
TEST(EnemyLife, WildScriptValuesFindNoCellAndWrapTheirHitPoints) {
    LifeStage stage;
    setClipRect(640, 480);
    Surface* screen = nullptr;
    surfaceCreate(&screen, 640, 480);
    surfaceCreate(&enemyImage, 512, 512);
    surfaceCreate(&enemyToolImage, 1024, 256);
    // Every pixel of both sheets is made non-zero, so a cell wrongly found on either one would
    // light the screen and be counted.
    for (Surface* sheet : {enemyImage, enemyToolImage})
        for (int32_t i = 0; i < sheet->pitch * sheet->height; i++)
            sheet->pixels[i] = 0xFFFF;
    Enemy* e = placeEnemy(viewX + 300, viewY + 200);
    e->graphic = 0x08000000; // 32 × graphic is 2³², column 0 on 32 bits
    e->hp = 0x7FFFFFF3;      // the hit-point badge likewise
    drawEnemies(screen->pixels, screen->pitch);
    int lit = 0;
    for (int32_t i = 0; i < screen->pitch * 480; i++)
        lit += screen->pixels[i] != 0;
    EXPECT_EQ(lit, 0);
    // Taking one from the lowest value wraps to the highest, which is positive, so the enemy
    // survives the hit and the enemy count stays at 1.
    e->hp = INT32_MIN;
    damageEnemy(enemyList.first(), AttackHitBurst, 0);
    EXPECT_EQ(e->hp, INT32_MAX);
    EXPECT_EQ(enemyCount, 1);
    surfaceRelease(&enemyImage);
    surfaceRelease(&enemyToolImage);
    surfaceRelease(&screen);
}

TEST(EnemyLife, AnimationLoopsChangesAndHurtFrames) {
    LifeStage stage;
    Enemy* e = placeEnemy(viewX, viewY);
    e->animLoops = 40;
    for (int f = 0; f < 15; f++) animateEnemy(e);
    EXPECT_EQ(e->frame, 1);
    for (int f = 15; f < 40; f++) animateEnemy(e);
    EXPECT_EQ(e->animState, 1);
    // One counter runs through all three waits with rising caps of 1000, 2000 and 3000, so a state
    // that never changes fails the check after its loop instead of hanging the test.
    int f = 0;
    while (e->animState == 1 && f++ < 1000) animateEnemy(e);
    EXPECT_EQ(e->animState, 2);
    EXPECT_EQ(e->frame, 8);
    while (e->animState == 2 && f++ < 2000) animateEnemy(e);
    EXPECT_EQ(e->animState, 3);
    while (e->animState == 3 && f++ < 3000) animateEnemy(e);
    EXPECT_EQ(e->animState, 0);
    EXPECT_EQ(e->frame, 0);
    e->stun = 8;
    // Starts on the last hurt frame to show the wrap: eight calls make two steps, 15 to 12 and
    // then 12 to 13.
    e->frame = 15;
    for (int k = 0; k < 8; k++) animateEnemy(e);
    EXPECT_EQ(e->frame, 13) << "12 … 15 cycle, one step every fourth stun frame";
}

} // namespace
