// The player's animation table, its loop reports and the sequence chosen from the state; the
// effect, chain and particle lists.
#include <gtest/gtest.h>

#include "objects/player_spawn.h"
#include "tests/objects/player_fixture.h"

using namespace playertest;

namespace {

// A sequence is a row of pairs, a cell and the frames it is shown, closed by 0xFFFF in the place
// of a cell. The sum of the second numbers is the length of one pass.
int sequenceLength(int seq) {
    int frames = 0;
    for (const uint16_t* p = playerSequence(seq); p[0] != 0xFFFF; p += 2) frames += p[1];
    return frames;
}

int listSize(const ObjectList& list) {
    int n = 0;
    for (ObjectNode* node = list.first(); node; node = node->next) ++n;
    return n;
}

} // namespace

// Sequence 22 uses the cells of sequence 17 in reverse, from 71 down to 56, and in 130 frames
// instead of 160.
TEST(PlayerAnimation, SequencesHaveTheirCellsAndLengths) {
    struct Case {
        int seq, firstCell, lastCell, frames;
    } cases[] = {
        {0, 0, 3, 180},    {1, 4, 11, 120},  {2, 12, 15, 20},  {3, 16, 17, 40},  {4, 18, 19, 20},  {5, 20, 21, 20},
        {6, 22, 23, 40},   {7, 24, 27, 40},  {8, 28, 31, 40},  {9, 32, 35, 40},  {10, 36, 36, 1},  {11, 37, 39, 24},
        {12, 40, 43, 24},  {13, 44, 45, 20}, {14, 46, 47, 20}, {15, 48, 51, 20}, {16, 52, 55, 20}, {17, 56, 71, 160},
        {18, 72, 73, 40},  {19, 74, 75, 40}, {20, 76, 77, 40}, {21, 78, 79, 40}, {22, 71, 56, 130},
    };
    for (const Case& c : cases) {
        const uint16_t* p = playerSequence(c.seq);
        // Looks one pair ahead, so p stops on the last real pair and not on the end mark. This
        // needs at least one pair in each sequence.
        int last = p[0];
        while (p[2] != 0xFFFF) p += 2, last = p[0];
        EXPECT_EQ(playerSequence(c.seq)[0], c.firstCell) << "sequence " << c.seq;
        EXPECT_EQ(last, c.lastCell) << "sequence " << c.seq;
        EXPECT_EQ(sequenceLength(c.seq), c.frames) << "sequence " << c.seq;
    }
    // The entrance lasts exactly as long as the entrance delay.
    EXPECT_EQ(sequenceLength(17), 160);
}

TEST(PlayerAnimation, LoopsAreReportedOncePerPass) {
    for (int seq = 0; seq < PlayerSequenceCount; ++seq) {
        // The -1 matches no sequence, so setAnimation starts even sequence 0 afresh.
        PlayerAnim anim{0, 0, 0, -1};
        setAnimation(&anim, seq);
        const int length = sequenceLength(seq);
        int loops = 0, firstLoop = -1;
        // A pass is reported by the first step of the next one. With 20 frames the reports come at
        // steps 21 and 41, and the third would come at 61, one step after the loop ends. That is
        // why three passes give two reports.
        for (int step = 1; step <= 3 * length; ++step) {
            if (stepAnimation(&anim)) {
                ++loops;
                if (firstLoop < 0) firstLoop = step;
            }
        }
        EXPECT_EQ(firstLoop, length + 1) << "sequence " << seq;
        EXPECT_EQ(loops, 2) << "sequence " << seq;
    }
}

// Game code can call setAnimation every frame with the same sequence without holding it at its
// first cell. Forty steps bring sequence 1 from cell 4 to 6, and only the change to sequence 2
// goes back to a first cell, 12, with its full 5 frames left.
TEST(PlayerAnimation, SetAnimationRestartsOnlyOnAChange) {
    PlayerAnim anim{0, 0, 0, -1};
    setAnimation(&anim, 1);
    for (int i = 0; i < 40; ++i) stepAnimation(&anim);
    EXPECT_EQ(anim.frame, 6);
    setAnimation(&anim, 1);
    EXPECT_EQ(anim.frame, 6);
    setAnimation(&anim, 2);
    EXPECT_EQ(anim.frame, 12);
    EXPECT_EQ(anim.index, 0);
    EXPECT_EQ(anim.framesLeft, 5);
}

// Several rows differ in one value and so show what decides: the held run key turns walk into run,
// and Jump2 turns thrown down into thrown back. Stun frames of 100 and 20 choose different
// sequences. The entrance row is stunned too, so the entrance comes before the stun.
TEST(PlayerAnimation, StateChoosesTheSequence) {
    PlayerStage stage({"..........", "..........", "##########"});
    struct Case {
        const char* what;
        void (*set)();
        uint32_t held;
        int seq;
    } cases[] = {
        {"idle", [] {}, 0, 0},
        {"walk", [] { player.vx = 0x10000; }, 0, 1},
        {"run", [] { player.vx = 0x10000; }, KeyRun, 2},
        {"rising", [] { player.state |= Jump1; player.vy = -0x10000; }, 0, 3},
        {"second jump", [] { player.state |= Jump1 | Jump2; player.vy = -0x10000; player.jumpCooldown = 5; }, 0, 4},
        {"third jump", [] { player.state |= Jump1 | Jump2 | Jump3; player.jumpCooldown = 5; }, 0, 5},
        {"falling", [] { player.state |= Jump1; player.vy = 0x10000; }, 0, 6},
        {"reflect", [] { player.reflectTimer = 10; }, 0, 7},
        {"reflect in the air", [] { player.reflectTimer = 10; player.state |= Jump1; }, 0, 8},
        {"item call", [] { player.callCooldown = 10; }, 0, 15},
        {"item call in the air", [] { player.callCooldown = 10; player.state |= Jump2; }, 0, 16},
        {"thrown back", [] { player.stunFrames = 100; player.state |= Jump2; }, 0, 9},
        {"righting", [] { player.stunFrames = 20; player.state |= Jump2; }, 0, 12},
        {"thrown down", [] { player.stunFrames = 100; }, 0, 10},
        {"getting up", [] { player.stunFrames = 20; }, 0, 11},
        {"entrance", [] { player.entranceDelay = 5; player.stunFrames = 100; }, 0, 17},
    };
    for (const Case& c : cases) {
        PlayerStage::standOn(3, 2);
        // All rows share the one global player, so a timer left from the row before could choose
        // the wrong sequence.
        player.jumpCooldown = player.reflectTimer = player.callCooldown = player.stunFrames = 0;
        player.entranceDelay = 0;
        c.set();
        padHeld = c.held;
        playerAnimate();
        EXPECT_EQ(player.anim.sequence, c.seq) << c.what;
    }
    // Talk poses: 1 … 4 pick 19 … 22, anything else 18, and the count runs down.
    for (int pose : {0, 1, 4, 7}) {
        PlayerStage::standOn(3, 2);
        player.stunFrames = 0;
        player.talkPose = pose;
        player.talkPoseFrames = 3;
        playerAnimateTalk();
        // Pose 4 gives 18 + 4 = 22; poses 0 and 7 are out of range and give 18.
        EXPECT_EQ(player.anim.sequence, pose >= 1 && pose <= 4 ? 18 + pose : 18);
        EXPECT_EQ(player.talkPoseFrames, 2);
    }
}

TEST(PlayerEffects, ReflectFieldLastsFortyOneFramesAndSlashes) {
    PlayerStage stage({"..........", "..........", "##########"});
    PlayerStage::standOn(3, 2);
    PlayerStage::frame(KeyRun);
    EXPECT_EQ(player.reflectTimer, 40);
    EXPECT_EQ(player.reflectStock, 49);
    ASSERT_EQ(listSize(player.effects), 1);
    int frames = 0;
    // Run stays held all the time and the effects still run out, so holding the key does not start
    // another field. The cap of 100 ends the loop if the field never does.
    while (player.effects.first() != nullptr && frames < 100) {
        PlayerStage::frame(KeyRun);
        playerEffectsUpdate();
        ++frames;
    }
    EXPECT_EQ(frames, 41);
    int slashes = 0;
    // Adds each comparison as 0 or 1, which counts the slashes among all the particles.
    for (ObjectNode* n = player.particles.first(); n; n = n->next)
        slashes += listPayload<PlayerParticle>(n)->kind == ParticleSlash;
    EXPECT_EQ(slashes, 8);
    // With no stock left the move still works; the stock stays at 0.
    player.reflectStock = 0;
    // A frame without the key, so that the next one counts as a new press.
    PlayerStage::frame(0);
    PlayerStage::frame(KeyRun);
    EXPECT_EQ(player.reflectTimer, 40);
    EXPECT_EQ(player.reflectStock, 0);
}

TEST(PlayerEffects, ChainsHoverWhileRunIsHeldAndLaunchTogether) {
    PlayerStage stage({"..........", "..........", "##########"});
    PlayerStage::standOn(3, 2);
    // Asks for more chains than the limit allows; those past it are dropped. The mask keeps the
    // last argument between 0 and 7.
    for (int i = 0; i < 70; ++i) playerReflectReaction(300 + i, 100, i & 7);
    EXPECT_EQ(player.chainCount, PlayerChainLimit);
    // Each chain is nine segments, and the segments of all chains lie in this one list, while
    // chainCount counts whole chains.
    EXPECT_EQ(listSize(player.chains), PlayerChainLimit * 9);
    padHeld = KeyRun;
    playerEffectsUpdate();
    // The heads ride with the player.
    ChainSegment* head = nullptr;
    // Leaves head on the last head in the list. Any head would do, since all of them ride with the
    // player while run is held.
    for (ObjectNode* n = player.chains.first(); n; n = n->next)
        if (listPayload<ChainSegment>(n)->segmentIndex == 0) head = listPayload<ChainSegment>(n);
    ASSERT_NE(head, nullptr);
    const int32_t before = head->x;
    // Ten pixels in 16.16 fixed point. The head has to move by exactly that, with no lag.
    player.x += 10 << 16;
    playerEffectsUpdate();
    EXPECT_EQ(head->x - before, 10 << 16);
    EXPECT_EQ(head->launched, 0);
    // Letting go of run launches every segment in the same update, not one chain after another.
    padHeld = 0;
    playerEffectsUpdate();
    for (ObjectNode* n = player.chains.first(); n; n = n->next)
        EXPECT_EQ(listPayload<ChainSegment>(n)->launched, 1);
    // Launched chains fade out after 30 frames and free their places.
    for (int i = 0; i < 120; ++i) playerEffectsUpdate();
    EXPECT_EQ(player.chainCount, 0);
    EXPECT_EQ(player.chains.first(), nullptr);
}

// The hit's random numbers in their order: the lost item's drift, then for each shard its y
// offset, its x offset and its drift.
TEST(PlayerEffects, ShardsDrawTheirYOffsetFirst) {
    PlayerStage stage({"..........", "..........", "##########"});
    PlayerStage::standOn(3, 2);
    gameRandomSeed(99);
    int32_t r[4];
    // Reads the four numbers the hit is going to draw; seeding again with 99 then makes the hit
    // draw the same ones. A hit of 1 makes one shard, so there are four: r[0] for the lost item
    // and r[1] to r[3] for the shard.
    for (int32_t& v : r) v = gameRandomNext();
    gameRandomSeed(99);
    damagePlayer(1, 0, 5, 120, 600);
    const PlayerParticle* shard = nullptr;
    for (ObjectNode* n = player.particles.first(); n; n = n->next)
        if (listPayload<PlayerParticle>(n)->kind == ParticleShard) shard = listPayload<PlayerParticle>(n);
    ASSERT_NE(shard, nullptr);
    // With equal low five bits the checks below would also pass if the two offsets were drawn in
    // the other order.
    ASSERT_NE(r[1] & 31, r[2] & 31) << "pick a seed that tells the two offsets apart";
    EXPECT_EQ((shard->y - player.y) >> 16, r[1] & 31);
    EXPECT_EQ((shard->x - player.x) >> 16, r[2] & 31);
    // Scales a number from 0 to 32767 to a drift from -1.5 to just under 1.5 pixels a frame; 16384
    // would give 0. The product can pass 32 bits, so it is worked out in 64.
    EXPECT_EQ(shard->vx, -0x18000 + (int32_t)(((int64_t)r[3] * 0x30000) >> 15));
    EXPECT_EQ(shard->param, 5);
}

TEST(PlayerEffects, HitParticlesAndTheirEnd) {
    PlayerStage stage({"..........", "..........", "##########"});
    PlayerStage::standOn(3, 2);
    damagePlayer(3, 0, 2, 120, 600);
    // Counts by kind number, so every particle kind must stay below 10. The hit of 3 gives three
    // shards, and one each of the others.
    int kinds[10] = {};
    for (ObjectNode* n = player.particles.first(); n; n = n->next) kinds[listPayload<PlayerParticle>(n)->kind]++;
    EXPECT_EQ(kinds[ParticleLostItem], 1);
    EXPECT_EQ(kinds[ParticleShard], 3);
    EXPECT_EQ(kinds[ParticleDamageNumber], 1);
    EXPECT_EQ(kinds[ParticleAura], 1);
    EXPECT_EQ(listSize(player.effects), 1); // the hit burst
    // Particles and effects are separate lists with separate updates, so both must run for both to
    // empty.
    for (int i = 0; i < 700; ++i) {
        particlesUpdate();
        playerEffectsUpdate();
    }
    // The lost item comes back to the player; everything else runs out.
    EXPECT_EQ(player.particles.first(), nullptr);
    EXPECT_EQ(player.effects.first(), nullptr);
    // A fatal hit leaves no aura.
    damagePlayer(9, 0, 2, 120, 600);
    for (ObjectNode* n = player.particles.first(); n; n = n->next)
        EXPECT_NE(listPayload<PlayerParticle>(n)->kind, ParticleAura);
}
