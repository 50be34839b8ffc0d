// Shared effect particles: what a spawn draws from GameRandom, how sprites fade and sparks drift,
// and how both are drawn.
#include "graphics/effects.h"

#include "presentation_fixture.h"

#include <vector>

namespace {

using namespace presentation_fixture;

class SharedEffects : public PresentationTest {};

// Reads the front of the list, where spawns put new particles. The list must not be empty.
EffectParticle* newest() {
    return listPayload<EffectParticle>(effectList.first());
}
int particleCount() {
    int n = 0;
    for (ObjectNode* node = effectList.first(); node != nullptr; node = node->next)
        n++;
    return n;
}

TEST_F(SharedEffects, SpriteSpawnDrawsSevenNumbersInOrder) {
    for (uint32_t seed : {1u, 99u, 123456789u}) {
        SCOPED_TRACE(seed);
        gameRandomSeed(seed);
        ReferenceRandom ref(seed);
        effectSpawn(100 << 16, 50 << 16, 1, 0);
        double r[7];
        // All seven numbers are drawn before any is used, which fixes their order. ReferenceRandom
        // returns 0 to 32767, so each r lies in [0, 1), and multiplying by 32768 gives the drawn
        // integer back exactly.
        for (double& v : r)
            v = ref.next() / 32768.0;
        const EffectParticle* p = newest();
        // The constants are floats widened to double, because 4.6f and 4.6 differ slightly and
        // could change the truncated result. The speed lies within 2.3 pixels a frame either way,
        // in 16.16 fixed point.
        EXPECT_EQ(p->vx, (int32_t)((r[0] * (double)4.6f - (double)2.3f) * 65536));
        // The offsets add up to a speed of 0.5 to 2.1 pixels a frame, so a sprite always starts
        // downwards.
        EXPECT_EQ(p->vy, (int32_t)((r[1] * (double)1.6f - (double)0.8f + (double)1.3f) * 65536));
        // Each remainder is 0 to 12288, so the scale lies between 20480 and 45056, centred on one
        // half.
        EXPECT_EQ(p->scale, 32768 + (int)(r[2] * 32768) % 12289 - (int)(r[3] * 32768) % 12289);
        EXPECT_EQ(p->angle, (int)(r[4] * 32768) & 511);
        EXPECT_EQ(p->spin, (int)(r[5] * 32768) % 11 - (int)(r[6] * 32768) % 11);
        EXPECT_EQ(p->x, 100 << 16);
        EXPECT_EQ(p->y, 50 << 16);
        EXPECT_EQ(p->kind, EffectSprite);
        EXPECT_EQ(p->param, 1);
        EXPECT_EQ(p->colour, 0);
        EXPECT_EQ(gameRandomNext(), ref.next()); // no eighth draw
        effectsClear();
    }
}

TEST_F(SharedEffects, SparkSpawnDrawsThreeNumbers) {
    gameRandomSeed(42);
    ReferenceRandom ref(42);
    effectSpawnSpark(7 << 16, 8 << 16, 1, 0xBEEF);
    // Initialisers in one declaration run from left to right, so r1, r2 and r3 keep the order of
    // the draws.
    int r1 = ref.next(), r2 = ref.next(), r3 = ref.next();
    const EffectParticle* p = newest();
    // Plain double constants here, unlike the widened floats of the sprite.
    EXPECT_EQ(p->vx, (int32_t)((r1 / 32768.0 * 3.6 - 1.8) * 65536));
    EXPECT_EQ(p->vy, (int32_t)((r2 / 32768.0 * 3.6 - 1.8) * 65536));
    // The life is 0 to 127, so a spark can be born with no life left.
    EXPECT_EQ(p->life, r3 & 127);
    EXPECT_EQ(p->kind, EffectSpark);
    EXPECT_EQ(p->param, 1);
    EXPECT_EQ(p->colour, 0xBEEF);
    // The OR is 0 only when all four fields are 0.
    EXPECT_EQ(p->alpha | p->scale | p->angle | p->spin, 0);
    EXPECT_EQ(gameRandomNext(), ref.next());
}

TEST_F(SharedEffects, NewParticlesGoToTheFront) {
    effectSpawn(0, 0, 0, 0);
    effectSpawnSpark(0, 0, 0, 1);
    EXPECT_EQ(newest()->kind, EffectSpark);
    EXPECT_EQ(particleCount(), 2);
}

// Variant 0 gains 546 a frame while 120 or more frames are left (121 updates, up to 66066),
// then loses 546 a frame for 120 updates and is freed by the 241st. Variant 1 starts at full
// weight, rises once and fades, and is freed by its 121st update; other variants by their first.
TEST_F(SharedEffects, SpriteWeightRisesAndFalls) {
    struct {
        int variant;
        int updatesAlive;
        int32_t peak;
    } cases[] = {{0, 240, 66066}, {1, 120, 0x10000}, {5, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        effectsClear();
        effectSpawn(0, 0, 0, c.variant);
        std::vector<int32_t> alphas;
        int updates = 0;
        // The limit ends the loop if a particle is never freed, and the count below then fails.
        while (effectList.first() != nullptr && updates < 1000) {
            effectsUpdate();
            updates++;
            // The update that frees the particle leaves nothing to read, so it adds to updates but
            // not to alphas. That is the + 1 in the check below.
            if (effectList.first() != nullptr) alphas.push_back(newest()->alpha);
        }
        EXPECT_EQ(updates, c.updatesAlive + 1);
        ASSERT_EQ((int)alphas.size(), c.updatesAlive);
        if (c.variant == 0) {
            EXPECT_EQ(alphas[0], 546);
            EXPECT_EQ(alphas[120], 66066);
            EXPECT_EQ(alphas[121], 66066 - 546);
            EXPECT_EQ(alphas[239], 1092); // the 241st update takes it to 546 and frees it
        } else if (c.variant == 1) {
            EXPECT_EQ(alphas[0], 0x10000 + 546); // life 120 still counts as rising
            EXPECT_EQ(alphas[1], 0x10000);
            // 65536 + 546 − 119 × 546 = 1108, so the sprite is freed while it still has some
            // weight.
            EXPECT_EQ(alphas[119], 0x10000 + 546 - 119 * 546);
        }
    }
}

TEST_F(SharedEffects, SpriteMovesAndTurns) {
    effectSpawn(10 << 16, 20 << 16, 0, 1);
    // A copy, because the update changes the particle in place.
    EffectParticle before = *newest();
    effectsUpdate();
    EXPECT_EQ(newest()->x, before.x + before.vx);
    EXPECT_EQ(newest()->y, before.y + before.vy);
    // The plain sum is expected, not masked to 511 as at the spawn.
    EXPECT_EQ(newest()->angle, before.angle + before.spin);
    EXPECT_EQ(newest()->life, 119);
}

// A spark accelerates upwards by 327 a frame and sideways by 65 away from zero (left from rest).
TEST_F(SharedEffects, SparkDrift) {
    struct {
        int32_t vx, vy, nextVx, nextVy;
    } cases[] = {{100, 0, 165, -327}, {-100, 50, -165, -277}, {0, 0, -65, -327}, {1, 400, 66, 73}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vx);
        effectsClear();
        effectSpawnSpark(1000, 2000, 0, 1);
        EffectParticle* p = newest();
        // A life of 10 keeps the particle in the list, so p stays valid after the update.
        p->vx = c.vx, p->vy = c.vy, p->life = 10;
        effectsUpdate();
        EXPECT_EQ(p->vx, c.nextVx);
        EXPECT_EQ(p->vy, c.nextVy);
        // The velocity changes first and the position then moves by the new value: in the first
        // case x becomes 1000 + 165 = 1165, not 1100.
        EXPECT_EQ(p->x, 1000 + c.nextVx);
        EXPECT_EQ(p->y, 2000 + c.nextVy);
        EXPECT_EQ(p->life, 9);
    }
}

TEST_F(SharedEffects, SparkWithParamOneBlinks) {
    effectSpawnSpark(10 << 16, 10 << 16, 0, 0xF800);
    effectSpawnSpark(20 << 16, 10 << 16, 1, 0x07E0);
    for (ObjectNode* n = effectList.first(); n != nullptr; n = n->next) {
        EffectParticle* p = listPayload<EffectParticle>(n);
        p->vx = p->vy = 0, p->life = 6;
    }
    std::vector<int> steady, blinking;
    for (int frame = 0; frame < 6; frame++) {
        fillSolid(backBuffer, 0);
        for (ObjectNode* n = effectList.first(); n != nullptr; n = n->next) {
            EffectParticle* p = listPayload<EffectParticle>(n);
            // Each update adds drift before it moves the spark. Even 65 units to the left of 10 <<
            // 16 give 655295, whose whole part is 9, so the spark would leave the tested pixel.
            p->x = (p->param == 0 ? 10 : 20) << 16, p->y = 10 << 16, p->vx = p->vy = 0; // hold still
        }
        effectsDraw(backBuffer->pixels, backBuffer->pitch);
        steady.push_back(pixel(backBuffer, 10, 10) == 0xF800);
        blinking.push_back(pixel(backBuffer, 20, 10) == 0x07E0);
        // Updating after the draw lets the first frame show life 6 and the last one life 1.
        effectsUpdate();
    }
    EXPECT_EQ(steady, (std::vector<int>{1, 1, 1, 1, 1, 1}));
    // The blinking spark shows at odd lives only.
    EXPECT_EQ(blinking, (std::vector<int>{0, 1, 0, 1, 0, 1})); // lives 6, 5, 4, 3, 2, 1
}

TEST_F(SharedEffects, SparkOutsideTheClipRectangleIsNotDrawn) {
    // Columns −1 and 640 are the first ones outside the 640-pixel clip rectangle on either side.
    effectSpawnSpark(-1 << 16, 5 << 16, 0, 0xFFFF);
    effectSpawnSpark(640 << 16, 5 << 16, 0, 0xFFFF);
    effectsDraw(backBuffer->pixels, backBuffer->pitch);
    for (int x = 0; x < 640; x++)
        ASSERT_EQ(pixel(backBuffer, x, 5), screenColour);
}

// A sprite is drawn with its cell of the sheet at its weight: over 0x10000 counts as full.
TEST_F(SharedEffects, SpriteDrawsItsCellAtItsWeight) {
    struct {
        int32_t cell, alpha;
        uint16_t centre;
    } cases[] = {{0, 66066, 0x5555}, {1, 0x10000, 0xAAAA}, {1, 0, screenColour}, {2, 0x10000, screenColour}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        effectsClear();
        fillSolid(backBuffer, screenColour);
        effectSpawn(320 << 16, 240 << 16, c.cell, 0);
        newest()->alpha = c.alpha;
        // Replaces the random scale of the spawn, so that each case draws at the same full size.
        newest()->scale = 0x10000;
        effectsDraw(backBuffer->pixels, backBuffer->pitch);
        EXPECT_EQ(pixel(backBuffer, 320, 240), c.centre);
    }
}

} // namespace
