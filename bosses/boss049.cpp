// Boss 049, the money thrower of stages 2 and 8: it roams and jumps walls, sets up coin piles that
// spray coins, throws handfuls and bundles, throws single coins at a close player, and pays for
// every throw from its money. Its status panel hangs beside it.
#include "bosses/boss049.h"

#include "bosses/boss_module.h"
#include "objects/player.h"
#include "objects/stage_cameras.h"
#include "shell/game_random.h"
#include "shell/sine.h"
#include "stage/popup.h"
#include "stage/popup_texts.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

// A small state machine with roam (action 2) as its hub: roam picks pile, handful, bundle or
// closeThrow, and each of those goes back to 2 when its timer runs out. Actions spend or add to
// the boss's money and push MoneyObjects onto the projectiles list, which updateProjectiles steps
// and touchTest checks against the player. Thrown coins also feed sparkles into the effects list.
// The timers in the actions match the lengths of the picture sequences, so change both together.
extern BossModule boss049;

namespace {

constexpr uint32_t E = BossSequenceEnd;
// Three of these lists set the pace of an action: s4 adds up to 540 ticks, the length of pile; s5
// to 30, when handful throws; s6 to 60, when bundle throws.
const uint32_t s0[] = {0, 15, 1, 15, 2, 15, 3, 15, E, 0}, s1[] = {4, 20, 5, 20, 6, 20, 7, 20, E, 0},
               s2[] = {8, 13, 9, 13, E, 0}, s3[] = {10, 13, 11, 13, E, 0},
               s4[] = {12, 5, 13, 55, 14, 60, 15, 60, 14, 60, 15, 60, 14, 60, 15, 60, 14, 60, 15, 60, E, 0},
               s5[] = {16, 7, 17, 7, 18, 7, 19, 9, E, 0}, s6[] = {20, 10, 21, 10, 22, 10, 23, 30, E, 0},
               s7[] = {24, 10, 25, 10, E, 0}, s8[] = {26, 25, 27, 25, E, 0}, s9[] = {28, 10, 29, 10, E, 0},
               s10[] = {30, 2, 31, 2, E, 0};
const uint32_t* const sequences[] = {s0, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10};
const char* const soundNames[] = {"baramaki", "damage", "ennzetu"};
const int32_t soundCopies[] = {2, 2, 1};
// These values index soundNames and soundCopies, so all three must keep the same order.
enum { SoundThrow = 0, SoundDamage = 1, SoundPile = 2 };

constexpr int32_t px(int32_t pixels) {
    return pixels << 16;
}
int32_t diff() {
    return (int32_t)difficulty;
}
Boss* me() {
    return moduleBoss(boss049);
}
void centreBullet(Boss* b, double w) {
    bossHarmlessBullet(b->x + px(32), b->y + px(32), w);
}
MoneyObject* addMoney(int32_t kind, int32_t x, int32_t y) {
    MoneyObject o{};
    o.kind = kind, o.x = x, o.y = y;
    return listPushFront(&boss049.projectiles, o);
}

// The x passed in is the boss's own position, compared with the player's. Equal columns count as
// facing left.
void faceTowards(Boss* b, int32_t x) {
    if (x < player.x)
        b->flags &= ~BossFacingLeft;
    else
        b->flags |= BossFacingLeft;
}

// Walks for 64 ticks of every 128 and turns to the player at ticks 64 and 96 of each round. The
// timer is copied at the start, so a change of action part way through doesn't disturb the later
// tests; when two changes happen in one call, the later one stands.
void roam(Boss* b) {
    int32_t t = b->actionTimer, x = b->x, y = b->y;
    if (t % 128 < 64) {
        bossWalkFacing(b, 26214, 229376);
    } else if (t % 32 == 0) {
        faceTowards(b, x);
        if (difficulty == DifficultyEasy) centreBullet(b, 1);
    }
    if (t % 32 == 0 && !(b->flags & BossAirborne)) {
        // Looks 64 pixels to the left of x or 128 to the right, 32 down: at x 1000 that is column
        // 936 or 1128. The mask keeps the tileAttr index within 0..127.
        int32_t ahead = (b->flags & BossFacingLeft) ? (x >> 16) - 64 : (x >> 16) + 128;
        if (tileAttr[tileAt64(ahead, (y >> 16) + 32) & 127] & TileSolid) {
            b->flags |= BossAirborne;
            b->vy = -360448;
            if (difficulty == DifficultyNormal) centreBullet(b, 1);
        }
    }
    if (t % 16 == 0) {
        static const uint16_t colours[6] = {0xF800, 0xFFE0, 0x07E0, 0x07FF, 0x001F, 0xF81F};
        int r = gameRandomNext() & 7;
        // Text and colour share the index r; 6 and 7 show nothing, so a popup comes up about three
        // times in four.
        if (r < 6) popupAdd(popupText((PopupText)(PopupMoney0 + r)), colours[r], PopupFromRight, -3, 0, 0);
    }
    if (difficulty >= DifficultyHard) {
        int32_t dx = x - player.x, dy = y - player.y;
        if (dx < px(80) && dx > -px(80) && dy < px(80) && dy > -px(80)) {
            bossChangeAction(b, 6);
            centreBullet(b, diff() + 1);
        }
    }
    // Higher difficulty ends the roam sooner: tick 536 when diff() is 0, 408 when it is 2. Of the
    // four random values, 0 leads to bundle, 1 to handful, and 2 and 3 to pile.
    if (t == 536 - 64 * diff()) {
        int r = gameRandomNext() & 3;
        bossChangeAction(b, r == 0 ? 5 : r == 1 ? 4 : 3);
    }
}

void pile(Boss* b) {
    int32_t t = b->actionTimer;
    if (t == 0) {
        b->vx = 0;
        // The variant picks the picture: 1 for the left pile, 0 for the right, 2 for the middle
        // one.
        addMoney(MoneyPile, b->x - px(32), b->y)->variant = 1;
        addMoney(MoneyPile, b->x + px(64), b->y)->variant = 0;
        addMoney(MoneyPile, b->x, b->y)->variant = 2;
        bossSound(boss049, SoundPile);
    }
    bool hard = difficulty >= DifficultyHard;
    // Over the 540 ticks this gives 34 sprays at the 16-tick pace (0 to 528) or 9 at the 64-tick
    // pace (0 to 512).
    if (t % (hard ? 16 : 64) == 0) {
        MoneyObject* o = addMoney(MoneySpray, b->x + px(32), b->y + px(32));
        o->speed = px(diff() + (hard ? 3 : 2));
        o->angle = gameRandomNext() & 511;
    }
    if (t == 540) {
        // Finishing the pile is what earns money: 16 when diff() is 0, 64 when it is 3.
        b->money += 16 * diff() + 16;
        centreBullet(b, diff());
        bossChangeAction(b, 2);
    }
}

void handful(Boss* b) {
    if (b->actionTimer != 30) return;
    // Exactly 10 is not enough, so a handful always leaves at least 1. Too little money costs
    // nothing but the wind-up.
    if (b->money <= 10) {
        bossChangeAction(b, 2);
        return;
    }
    bossSound(boss049, SoundThrow);
    b->money -= 10;
    for (int i = 0; i < 10; i++) {
        // The two draws are separate statements so their order is fixed: the first gives vy, the
        // second vx. Scaled by 32768, vx runs from -3.5 up to 3.5 and vy from -4.5 up to 0.5; a
        // draw of 16384 gives vx 0 or vy -2.
        int r1 = gameRandomNext(), r2 = gameRandomNext();
        MoneyObject* o = addMoney(MoneyThrown, b->x + px(16), b->y + px(16));
        o->vx = (int32_t)(((r2 / 32768.0) * 7 - 3.5) * 65536.0);
        o->vy = (int32_t)(((r1 / 32768.0) * 5 - 4.5) * 65536.0);
    }
    centreBullet(b, 0);
    bossChangeAction(b, 2);
}

void bundle(Boss* b) {
    if (b->actionTimer != 60) return;
    // Needs more than 100; with less the boss still plays the 60 ticks and then roams again
    // empty-handed.
    if (b->money > 100) {
        b->money -= 100;
        addMoney(MoneyBundle, b->x, b->y);
        if (difficulty <= DifficultyNormal) centreBullet(b, diff() + 1);
    }
    bossChangeAction(b, 2);
}

void closeThrow(Boss* b) {
    if (b->actionTimer == 0 && b->money > 0) {
        bossSound(boss049, SoundThrow);
        b->money -= 1;
        MoneyObject* o = addMoney(MoneyThrown, b->x + px(16), b->y + px(16));
        // The coin inherits the boss's horizontal speed and starts upward at one pixel a frame.
        // With no money there is no coin, but the action still lasts until tick 160.
        o->vx = b->vx;
        o->vy = -65536;
    }
    if (b->actionTimer == 160) bossChangeAction(b, 2);
}

// One money object's frame; true when it is used up.
bool stepMoney(MoneyObject* o) {
    switch (o->kind) {
    case MoneyPile:
        // The timer counts up to 301, then back down past zero, so a pile lasts 603 frames. The
        // drawing code reads the same timer to make it grow and shrink.
        if (o->phase == 0) {
            if (++o->timer > 300) o->phase = 1;
            return false;
        }
        return --o->timer < 0;
    case MoneySpray:
        // Both factors lose 8 bits before the multiplication so that the 16.16 product fits in 32
        // bits: 256 * 512 = 131072, or 2.0. At that starting speed the spray is gone on its 41st
        // frame.
        o->x += (cosFixed(o->angle) >> 8) * (o->speed >> 8);
        o->y += (sinFixed(o->angle) >> 8) * (o->speed >> 8);
        o->speed -= 3276;
        return o->speed < 0;
    case MoneyThrown:
        o->x += o->vx;
        o->y += o->vy;
        o->vy += 3276;
        // Sparkles go to the other list, so adding one here doesn't disturb the walk over the
        // projectiles.
        listPushFront(&boss049.effects, MoneySparkle{o->x + px(12), o->y + px(12), 0x10000});
        return ++o->timer > 300;
    case MoneyBundle:
        // Each of the four phases lasts 64 * (diff() + 1) frames, 256 in all when diff() is 0 and
        // 1024 when it is 3.
        if (++o->timer == 64 * (diff() + 1)) {
            o->phase++;
            o->timer = 0;
        }
        return o->phase >= 4;
    default:
        return true;
    }
}

void updateProjectiles() {
    for (ObjectNode* n = boss049.projectiles.first(); n;)
        n = stepMoney(listPayload<MoneyObject>(n)) ? listNodeUnlink(n) : n->next;
}

void updateEffects() {
    for (ObjectNode* n = boss049.effects.first(); n;) {
        MoneySparkle* s = listPayload<MoneySparkle>(n);
        // Sixty steps leave opacity 16, so a sparkle is removed on its 61st.
        s->opacity -= 1092;
        n = s->opacity < 0 ? listNodeUnlink(n) : n->next;
    }
}

void touchTest() {
    if (!me() || player.invincibleFrames > 0) return;
    for (ObjectNode* n = boss049.projectiles.first(); n; n = n->next) {
        MoneyObject* o = listPayload<MoneyObject>(n);
        // The box reaches h pixels to every side of the object's x and y, so a pile at x 500
        // covers 484 to 516.
        int32_t h = moneyHalfSize(o->kind), x = o->x >> 16, y = o->y >> 16;
        if (!bossBoxTouchesPlayer(x - h, y - h, x + h, y + h)) continue;
        damagePlayer(1, player.grazeCount & 1, player.grazeCount & 7, 120, 600);
        // One touch is enough for a pass; the object itself stays in the list.
        return;
    }
}

void hitTest() {
    bossHitTest(boss049, SoundDamage);
}

int animateOverride(Boss* b, int base) {
    // Actions 3, 4 and 5 play sequences 4, 5 and 6, whatever the shared animation chose. A running
    // waitTimer beats both and shows sequence 7.
    if (b->action >= 3 && b->action <= 5) return b->waitTimer > 0 ? 7 : b->action + 1;
    return b->waitTimer > 0 ? 7 : base;
}

// Where the stage camera frames the boss; and the panel in every act step after gravity.
void keepFocus(Boss* b) {
    cameraFocusX = b->x >> 16;
    cameraFocusY = b->y >> 16;
}

void onCreate(Boss* b) {
    if (stageNo == 8) {
        b->x = px(2240);
        b->y = px(6272);
    } else {
        b->x = px(3648);
        b->y = px(448);
    }
    // Position and money must be set before the panel is drawn, because it prints them. The purse
    // starts at 128 when diff() is 0 and 512 when it is 3.
    b->money = b->moneyShown = 128 * (diff() + 1);
    boss049DrawPanel(b);
    keepFocus(b);
}

} // namespace

int32_t moneyHalfSize(int32_t kind) {
    static const int32_t sizes[4] = {16, 24, 8, 32};
    // Indexed by MoneyKind, so the order of sizes must follow that enum. An unknown kind gets 0
    // rather than a read past the table.
    return kind >= 0 && kind < 4 ? sizes[kind] : 0;
}

// Defined in boss049_draw.cpp, so they have to stay outside the unnamed namespace to link.
void boss049DrawBody(uint16_t* bits, int32_t pitch);
void boss049DrawProjectiles(uint16_t* bits, int32_t pitch);
void boss049DrawEffects(uint16_t* bits, int32_t pitch);

BossModule boss049 = [] {
    BossModule m{};
    m.number = 49;
    m.sequences = sequences;
    m.sequenceCount = 11;
    m.leftOffset = 32;
    m.poseSequence[0] = 8, m.poseSequence[1] = 9, m.poseSequence[2] = 10;
    m.frictionT = 6553, m.frictionD = 7864, m.gravity = 11141, m.fallLimit = 222822, m.moveT = 6553;
    m.turnAt = 15, m.walkAt = 30, m.walkAccel = 26214, m.walkMax = 229376, m.stopAt = 250;
    m.startX = 3648, m.startY = 448;
    m.hpBase = 2, m.hpPerDifficulty = 2;
    m.panelWidth = 256, m.panelHeight = 256;
    m.soundNames = soundNames, m.soundCopies = soundCopies, m.soundCount = 3;
    for (auto& a : m.actions)
        a = emptyAction;
    m.actions[0] = opIdle<boss049>, m.actions[1] = opWalk<boss049>;
    m.actions[2] = roam, m.actions[3] = pile, m.actions[4] = handful, m.actions[5] = bundle;
    m.actions[6] = closeThrow;
    // Slot order matters: four shared steps, projectile and effect updates, touch and hit tests,
    // then body, projectile and effect drawing.
    m.ops = BossOps{opAct<boss049>,    opAnimate<boss049>,     opMove<boss049>,   opAnimatePose<boss049>,
                    updateProjectiles, updateEffects,          touchTest,         hitTest,
                    boss049DrawBody,   boss049DrawProjectiles, boss049DrawEffects};
    m.onCreate = onCreate;
    m.drawPanel = boss049DrawPanel;
    m.afterGravity = boss049DrawPanel;
    m.afterMove = keepFocus;
    m.animateOverride = animateOverride;
    m.setPose = opSetPose<boss049>;
    m.hasBossX = true;
    return m;
}();
