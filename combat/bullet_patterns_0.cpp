// Shot patterns 0 … 31: aimed shots and fans, bouncers, fountains, sweeps, the warning notices,
// the lightning zigzag and the swinging rings.
#include "combat/pattern_kit.h"
#include "stage/popup.h"
#include "stage/popup_texts.h"

using namespace pattern;

namespace {

// One aimed bullet on the phase's first frame, with a speed that rises with difficulty: at
// difficulty 2 it flies three pixels a frame.
void shot1(Enemy* e) {
    if (e->shotTimer == 0) {
        flash(e);
        fire(shotOf(e, 1, 100), aim(e), px(difficulty + 1));
        sound(SoundGo0);
    }
    endAt(e, 100);
}

void shot2(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx(e->x, e->y, e->colour);
        fan(shotOf(e, 2, 300, BulletSpin), 7, 32, aim(e), px(2.7));
        sound(SoundGo1);
    }
    endAt(e, 100);
}

void shot3(Enemy* e) {
    if (e->shotTimer == 0) {
        sparkFx(e->x, e->y, e->colour);
        // Angles run to 512 for a full circle, so four bullets 128 apart make a cross. Its centre
        // is the fixed angle 128 and not the aim, so it looks the same wherever the player stands.
        fan(shotOf(e, 3, 400, BulletSpin), 4, 128, 128, px(3));
        sound(SoundGo2);
    }
    endAt(e, 100);
}

void behave3(Bullet* b) {
    // The equality makes this a single quarter turn, which bends the four arms of the cross into
    // hooks.
    if (b->age == 50) turn(b, -128);
}

// circle(64, 16): sixteen bullets round the enemy, all flying along the aim; p by parity when asked.
void circleOf16(Enemy* e, int32_t kind, int32_t sizeClass, bool parity) {
    // The aim is taken once from the enemy's centre, not from each bullet's place, so the sixteen
    // paths are parallel and the circle keeps its shape in flight.
    int32_t a = aim(e);
    Shot s = shotOf(e, kind, 400);
    s.sizeClass = sizeClass;
    for (int32_t i = 0; i < 16; i++) {
        s.x = e->x + cosOf(64, 512 * i / 16);
        s.y = e->y + sinOf(64, 512 * i / 16);
        s.param = parity ? (i % 2 == 0 ? 1 : 0) : 0;
        fire(s, a, px(2));
    }
}

void shot4(Enemy* e) {
    if (e->shotTimer == 0) {
        circleOf16(e, 4, 10, false);
        sound(SoundGo3);
    }
    endAt(e, 200);
}

void shot5(Enemy* e) {
    if (e->shotTimer == 0) {
        pulseFx(e->x, e->y);
        fire(shotOf(e, 5, 100), aim(e), px(3));
        sound(SoundGo0);
        sound(SoundGo2);
    }
    endAt(e, 100);
}

// Brakes and then flies back: 180 steps of 1092 sum to 196560, 48 short of the starting px(3), so
// the bullet almost stands still. The 179 steps of 1638 that follow build up about 4.5 pixels a
// frame in reverse.
void behave5(Bullet* b) {
    if (b->age < 180)
        accelerate(b, -1092);
    else if (b->age >= 181 && b->age <= 359)
        accelerate(b, -1638);
}

void shot6(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx(e->x, e->y, e->colour);
        fan(shotOf(e, 6, 300), 16, 32, aim(e), px(8));
        sound(SoundGo1);
    }
    endAt(e, 200);
}

void behave6(Bullet* b) {
    // At px(8) the ring is roughly 80 pixels wide in radius when it freezes here. The 119 steps of
    // 1638 from age 121 then send it on at nearly 3 pixels a frame.
    if (b->age == 10) setSpeed(b, 0);
    if (b->age >= 121 && b->age <= 239) accelerate(b, 1638);
}

void shot7(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx(e->x, e->y, e->colour);
        int32_t a = aim(e);
        Shot s = shotOf(e, 7, 300);
        // Five bullets 102 apart cover 510 of 512 units, nearly a full circle. The two slower
        // rings, 32 units to either side, trail behind each fast bullet and form an arrowhead with
        // it.
        fan(s, 5, 102, a, px(3));
        fan(s, 5, 102, a + 32, px(2.5));
        fan(s, 5, 102, a - 32, px(2.5));
        sound(SoundGo3);
    }
    endAt(e, 100);
}

void shot8(Enemy* e) {
    if (e->shotTimer == 0) {
        flash(e);
        fire(shotOf(e, 8, 6000), rnd() & 511, px(2));
        sound(SoundGo0);
    }
    endAt(e, 10);
}

// Bounces off the view's edges, faster each time, with a 20-frame cooldown after each bounce.
void behave8(Bullet* b) {
    // During the cooldown the edges are not tested. A bullet that is still outside after its
    // bounce would otherwise be mirrored again on the next frame and sent back out.
    if (b->param > 0) {
        b->param -= 1;
        return;
    }
    int32_t sx = screenX(b), sy = screenY(b);
    if (sx < 0 || sx > 640)
        setAngle(b, 256 - b->angle);
    else if (sy < 0 || sy > 480)
        setAngle(b, 512 - b->angle);
    else
        return;
    accelerate(b, 6553);
    b->param = 20;
}

void shot9(Enemy* e) {
    int32_t t = e->shotTimer;
    if (every(t, 0, 192, 8)) {
        Shot s = shotOf(e, 9, 400);
        s.x = e->x + (rsym(65) << 16);
        sparkFx(s.x, s.y, e->colour);
        // The offset draw and the spark happen whatever the pool holds, but the two drift draws
        // need a granted slot. Moving them across this test, or swapping them, would change the
        // random sequence.
        if (bulletRoom()) {
            s.driftY = randSpeed(4, -10);
            s.driftX = randSpeed(2, -1);
            makeBullet(s, 0, 0);
        }
        sound(SoundGo0);
    }
    endAt(e, 256);
}

void behave9(Bullet* b) {
    // Works as gravity of 0.08 pixels a frame: a bullet rising at 10 pixels a frame stops climbing
    // after about 125 frames and then falls.
    b->driftY += 5242;
}

void shot10(Enemy* e) {
    if (e->shotTimer == 0) {
        circleOf16(e, 10, 4, true);
        sound(SoundGo3);
    }
    endAt(e, 200);
}

void behave10(Bullet* b) {
    // One unit a frame closes a circle in 512 frames; at px(2) that is 1024 pixels round, a radius
    // of about 163. Neighbours in the ring carry different parameters and so curve opposite ways.
    turn(b, b->param == 1 ? 1 : -1);
}

void shot11(Enemy* e) {
    if (e->shotTimer == 0) {
        flash(e);
        Shot s = shotOf(e, 11, 100, BulletSpin);
        for (int32_t i = 0; i < 4 * (difficulty + 1); i++) {
            if (!bulletRoom()) continue;
            s.driftY = randSpeed(4.2, -2.1);
            s.driftX = randSpeed(4.2, -2.1);
            makeBullet(s, 0, 0);
        }
        sound(SoundGo0);
    }
    endAt(e, 140);
}

// A sweep thrown away from the player that comes back.
void shot12(Enemy* e) {
    int32_t t = e->shotTimer;
    // The direction is stored on the first frame, so the sweep keeps its start even if the player
    // moves. Adding 256, half a circle, points it away from the player.
    if (t == 0) e->patternMemory = aim(e) + 256;
    if (t < 64 && t % 2 == 0) {
        pulseFx(e->x, e->y);
        // t takes even values up to 62, so 32 bullets leave 16 units apart and the sweep covers
        // 496 of 512 units.
        fire(shotOf(e, 12, 200), e->patternMemory + 8 * t, px(3));
        sound(SoundGo0);
        sound(SoundGo2);
    }
    endAt(e, 120);
}

void behave12(Bullet* b) {
    // The 90 braking steps of 2184 use up the px(3) of launch almost exactly, while the heading
    // turns by -90. The 89 steps after them add 5.9 pixels a frame and turn it by 178 the other
    // way.
    if (b->age < 90) {
        accelerate(b, -2184);
        turn(b, -1);
    } else if (b->age >= 91 && b->age <= 179) {
        accelerate(b, 4369);
        turn(b, 2);
    }
}

void shot13(Enemy* e) {
    if (e->shotTimer == 0) {
        sparkFx(e->x, e->y, e->colour);
        fire(shotOf(e, 13, 100), aim(e), px(1.2));
        sound(SoundGo0);
    }
    endAt(e, 120);
}

void behave13(Bullet* b) {
    // Moves the position directly, leaving speed and angle alone, so the bullet shakes around its
    // aimed path. The two shifts of 8 pixels cancel within four frames.
    if (b->age % 4 == 1) b->x += px(8);
    if (b->age % 4 == 3) b->x -= px(8);
}

// Warning notices at random places of the view; no bullets.
void shot14(Enemy* e) {
    if (every(e->shotTimer, 0, 144, 16)) {
        int32_t sx = rnd() & 511;
        int32_t sy = rnd() & 511;
        popupAdd(popupText(PopupWarning), 0xF800, PopupStill, 0, sx, sy);
        // The popup takes view coordinates, but effects live in the world, so the ring adds the
        // camera and shifts to 16.16.
        ringFx((cameraX + sx + 32) << 16, (cameraY + sy + 32) << 16, 4);
        sound(SoundGo3);
    }
    endAt(e, 150);
}

void shot15(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0 || t == 60 || t == 120 || t == 150 || t == 180) {
        Shot s = shotOf(e, 15, 0);
        s.x = e->x + (rsym(129) << 16);
        s.y = e->y + (rsym(129) << 16);
        s.sizeClass = 0;
        gatherFx(s.x, s.y, 21, e->colour);
        // The bullet is placed with class 0 and no speed, yet keeps the aim of this moment.
        // behave15 later gives it class 21, the class the gather effect shows, and sends it along
        // that stored angle.
        fire(s, aim(e), 0);
    }
    endAt(e, 200);
}

void behave15(Bullet* b) {
    if (b->age == 44) {
        b->sizeClass = 21;
        setSpeed(b, px(4.3));
        sound(SoundGo3);
        enemySound(EnemySoundDead0);
    }
}

void shot16(Enemy* e) {
    if (every(e->shotTimer, 0, 96, 4)) {
        Shot s = shotOf(e, 16, 800, BulletSpin);
        s.y = e->y + (rsym(257) << 16);
        pulseFx(s.x, s.y);
        if (bulletRoom()) {
            s.driftX = randSpeed(4, 1);
            makeBullet(s, 0, 0);
        }
        sound(SoundGo1);
    }
    endAt(e, 256);
}

// Once, when it leaves the view on the right, it comes back in at the left edge.
void behave16(Bullet* b) {
    // param marks the one allowed return: without it the bullet would re-enter each time it
    // crossed the right edge.
    if (b->param == 0 && screenX(b) > 640) {
        b->x = cameraX << 16;
        b->param = 1;
    }
}

void shot17(Enemy* e) {
    int32_t t = e->shotTimer;
    if (every(t, 0, 192, 32)) {
        // The scatter round the aim widens with the timer; the + 1 keeps the argument from being
        // zero on the first volley.
        int32_t angle = aim(e) + rsym(t + 1);
        ringFx(e->x, e->y, e->colour);
        Shot s = shotOf(e, 17, 300, BulletSpin);
        if (bulletRoom()) {
            // Two statements fix the order of the draws. Their difference, -3 … 3, is the turn per
            // frame in behave17: 3 gives 540 units over 180 frames, more than a full circle, and 0
            // stays straight.
            int32_t p1 = rnd() & 3;
            int32_t p2 = rnd() & 3;
            s.param = p1 - p2;
            makeBullet(s, angle, px(4));
        }
        sound(SoundGo0);
        sound(SoundGo2);
    }
    endAt(e, 200);
}

void behave17(Bullet* b) {
    if (b->age < 180) {
        turn(b, b->param);
        accelerate(b, 655);
    }
}

void shot18(Enemy* e) {
    // Lays two wavy diagonals of resting bullets, one point of each per volley. The first runs
    // from +128 towards +2 and waves in x, the second goes twice as fast from +128 to -124 and
    // waves in y.
    int32_t t = e->shotTimer;
    if (every(t, 0, 126, 2)) {
        Shot s = shotOf(e, 18, 600);
        s.sizeClass = 10;
        s.x = e->x + ((128 - t) << 16) + cosOf(32, 8 * t);
        s.y = e->y + ((128 - t) << 16);
        sparkFx(s.x, s.y, e->colour);
        fire(s, -8 * t, 0);
        sound(SoundGo0);
        s.x = e->x + ((128 - 2 * t) << 16);
        s.y = e->y + ((128 - 2 * t) << 16) + cosOf(32, 16 * t);
        sparkFx(s.x, s.y, e->colour);
        fire(s, 16 * t, 0);
        sound(SoundGo0);
    }
    if (t == 128) sound(SoundMove1);
    endAt(e, 500);
}

void behave18(Bullet* b) {
    if (b->age == 180) b->sizeClass = 12;
    // Ages 180 to 249 give 70 steps of 2808, about 3 pixels a frame in the end. Age is counted per
    // bullet, so the lines dissolve in the order they were laid.
    if (b->age >= 180 && b->age <= 249) {
        turn(b, 1);
        accelerate(b, 2808);
    }
}

// Zigzag lightning: legs of 32 frames at right angles, curving one way and then the other.
void shot19(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (t == 5) sound(SoundGo5);
    if (every(t, 12, 76, 4)) {
        Shot s = shotOf(e, 19, 200);
        s.sizeClass = 59;
        s.param = 3;
        fan(s, 10, 51, e->patternMemory, px(8));
    }
    endAt(e, 200);
}

// Over a leg, 32 steps of 16384 use up px(8) exactly while the heading curves by 96 units. At age
// 32 the bullet turns a quarter circle, flips the sign of param for the next curve and gets its
// speed back. Age must return to 0, since nothing here acts above 32 and the bullet would stay
// where it stopped.
void behave19(Bullet* b) {
    if (b->age < 32) {
        turn(b, b->param);
        accelerate(b, -16384);
    } else if (b->age == 32) {
        if (b->param < 1) {
            turn(b, -128);
            b->param = 3;
        } else {
            turn(b, 128);
            b->param = -3;
        }
        b->age = 0;
        setSpeed(b, px(8));
    }
}

void shot20(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (every(t, 0, 120, 8)) {
        sparkFx(e->x, e->y, e->colour);
        Shot s = shotOf(e, 20, 120);
        fan(s, 6, 85, e->patternMemory + 2 * t, px(2.5));
        // Negating the angle mirrors the ring about the horizontal, so the two rings turn against
        // each other as t grows.
        fan(s, 6, 85, -(e->patternMemory + 2 * t), px(2.5));
        sound(SoundGo2);
    }
    endAt(e, 200);
}

void shot21(Enemy* e) {
    int32_t t = e->shotTimer;
    if (every(t, 0, 240, 16)) {
        bigFlash(e->x, e->y);
        Shot s = shotOf(e, 21, 200, BulletSpin);
        s.param = t;
        fan(s, 4, 128, aim(e) + 2 * t, px(0.5));
        sound(SoundGo0);
    }
    endAt(e, 500);
}

void behave21(Bullet* b) {
    // A slow start at px(0.5) with steady turning and growing speed makes a spiral that opens
    // outwards.
    turn(b, -3);
    accelerate(b, 4587);
}

void threeFans16(Enemy* e, int32_t kind) {
    int32_t a = aim(e);
    Shot s = shotOf(e, kind, 300);
    // The three rings lie exactly on top of each other and look like one until the behaviour
    // separates them by param.
    for (int32_t p = 0; p < 3; p++) {
        s.param = p;
        fan(s, 16, 32, a, px(8));
    }
    sound(SoundGo1);
}

void shot22(Enemy* e) {
    if (e->shotTimer == 0) {
        sparkFx(e->x, e->y, e->colour);
        threeFans16(e, 22);
    }
    endAt(e, 250);
}

// The rings stop about 40 pixels out. At age 40 they move again for five frames at 8 times param,
// which puts them near 40, 80 and 120 pixels; from age 91 they speed up together.
void behave22(Bullet* b) {
    int32_t a = b->age;
    if (a == 5) setSpeed(b, 0);
    if (a == 40 && b->param != 0) setSpeed(b, px(8) * b->param);
    if (a == 45 && b->param != 0) setSpeed(b, 0);
    if (a >= 91 && a <= 219) accelerate(b, 1638);
}

void shot23(Enemy* e) {
    if (e->shotTimer == 0) {
        bigFlash(e->x, e->y);
        threeFans16(e, 23);
    }
    endAt(e, 250);
}

void behave23(Bullet* b) {
    int32_t a = b->age;
    if (a == 5) setSpeed(b, 0);
    // These turns happen while the bullets stand still, so nothing shows until age 91. Then one
    // ring flies outwards and the other two leave sideways in opposite directions.
    if (a == 45 && b->param == 1) turn(b, 128);
    if (a == 45 && b->param == 2) turn(b, -128);
    if (a >= 91 && a <= 219) accelerate(b, 1638);
}

void shot24(Enemy* e) {
    if (every(e->shotTimer, 0, 128, 16)) {
        ringFx(e->x, e->y, e->colour);
        fan(shotOf(e, 24, 300, BulletSpin), 5, 51, aim(e), px(2.9));
        sound(SoundGo1);
    }
    endAt(e, 140);
}

void shot25(Enemy* e) {
    int32_t t = e->shotTimer;
    if (every(t, 10, 90, 10)) {
        sparkFx(e->x, e->y, e->colour);
        // Later volleys are faster, 0.5 pixels a frame at t 10 and 4.5 at t 90, so they close up
        // on the earlier ones.
        fan(shotOf(e, 25, 300, BulletSpin), 3, 42, aim(e), (t << 16) / 20);
        sound(SoundGo1);
    }
    endAt(e, 100);
}

// Knives from beyond the right edge of the view after a column of warning glyphs.
void knivesFromTheRight(Enemy* e, int32_t kind, int32_t grace, PopupText warning) {
    int32_t t = e->shotTimer;
    if (t == 60) {
        for (int32_t i = 0; i < 6; i++) {
            char glyph[8];
            // A result other than 0 skips that place, so a position without a glyph shows nothing.
            if (popupTextGlyph(warning, i, glyph) == 0)
                popupAdd(glyph, 0xF800, PopupStill, 0, 584, 81 + 49 * i);
        }
    }
    if (every(t, 128, 496, 16)) {
        Shot s = shotOf(e, kind, grace, BulletSpin);
        s.sizeClass = 42;
        // Knives start 64 pixels outside the 640-pixel view with neither speed nor direction. The
        // kind passed in must be one whose table entry runs behaveKnife, or they would stay there.
        s.x = (cameraX + 704) << 16;
        s.y = (cameraY + (rnd() & 511)) << 16;
        fire(s, 0, 0);
    }
    endAt(e, 500);
}

void shot26(Enemy* e) {
    knivesFromTheRight(e, 26, 300, PopupWarningColumn);
}

} // namespace

// Shared with pattern 87.
void behaveKnife(Bullet* b) {
    // Launches the knife on its first frame and then lets it fly straight. The speed is drawn
    // before the angle's scatter, and the aim is taken from the knife's own position.
    if (b->age != 0) return;
    setSpeed(b, randSpeed(9, 4));
    int32_t a = aim(b);
    setAngle(b, a + rsym(17));
}
void shotKnivesJp(Enemy* e) {
    knivesFromTheRight(e, 87, 0, PopupWarningColumnJp);
}

namespace {

// Thirty-two bullets on a flat ellipse round the enemy, each after a spark, aimed by the offset.
void ellipseVolley(Enemy* e, int32_t kind, int32_t turnBy, int32_t speed) {
    int32_t a = aim(e);
    Shot s = shotOf(e, kind, 300);
    s.sizeClass = 12;
    for (int32_t i = 0; i < 32; i++) {
        s.x = e->x + cosOf(128, 16 * i);
        s.y = e->y + sinOf(32, 16 * i);
        sparkFx(s.x, s.y, e->colour);
        fire(s, a + turnBy + 16 * i, speed);
        sound(SoundGo1);
    }
}

void shot27(Enemy* e) {
    if (e->shotTimer == 30) ellipseVolley(e, 27, 30, px(5));
    endAt(e, 300);
}

// Sixty steps of 5461 bring px(5) practically to zero while the path curves. The half turn at age
// 60 then points the bullet back, and 29 steps speed it up again to about 2.4 pixels a frame.
void behave27(Bullet* b) {
    int32_t a = b->age;
    if (a < 60) {
        turn(b, 1);
        accelerate(b, -5461);
    } else if (a == 60) {
        turn(b, 256);
    } else if (a <= 89) {
        turn(b, -2);
        accelerate(b, 5461);
    }
}

void shot28(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (t == 30) {
        Shot s = shotOf(e, 28, 300);
        s.sizeClass = 12;
        for (int32_t i = 0; i < 16; i++) {
            s.x = e->x + cosOf(64, -32 * i);
            s.y = e->y + sinOf(64, -32 * i);
            sparkFx(s.x, s.y, e->colour);
            // Five bullets share each of the 16 points, 80 in total, and differ only in param.
            // behave28 turns by it, so after 60 frames they are spread by 0, 60, 120, 180 and 240
            // units.
            for (int32_t p = 0; p < 5; p++) {
                s.param = p;
                fire(s, (-(e->patternMemory + 30 + 32 * i)), px(5));
                sound(SoundGo1);
            }
        }
    }
    endAt(e, 300);
}

void behave28(Bullet* b) {
    int32_t a = b->age;
    if (a < 60) {
        turn(b, b->param);
        accelerate(b, -5461);
    } else if (a >= 61 && a <= 89) {
        turn(b, b->param);
        accelerate(b, 8738);
    }
}

void shot29(Enemy* e) {
    if (every(e->shotTimer, 0, 192, 32)) {
        bigFlash(e->x, e->y);
        Shot s = shotOf(e, 29, 400, BulletSpin);
        for (int32_t p = 2; p <= 5; p++) {
            if (bulletRoom()) {
                // param holds the later speed, 2 to 5 pixels a frame, which behave29 applies once
                // the drift ends.
                s.param = p;
                s.driftY = randSpeed(2, -3);
                s.driftX = randSpeed(4, -2);
                makeBullet(s, 0, 0);
            }
            sound(SoundGo0);
        }
    }
    endAt(e, 256);
}

void behave29(Bullet* b) {
    if (b->age == 90) {
        // The drift has to be cleared, because it moves the bullet beside its angle and speed and
        // would pull it off the new aim.
        b->driftX = b->driftY = 0;
        setAngle(b, aim(b));
        setSpeed(b, b->param << 16);
        b->flags &= ~(uint32_t)BulletSpin;
    }
}

void shot30(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (every(t, 0, 216, 8)) {
        ringFx(e->x, e->y, e->colour);
        sound(SoundGo1);
        int32_t theta = e->patternMemory + 2 * t;
        Shot s = shotOf(e, 30, 0);
        s.base(theta);
        fire(s, theta, px(2.4));
        fire(s, -2 * theta, px(2.4));
    }
    endAt(e, 240);
}

void behave30(Bullet* b) {
    // Turns by 192 units over 64 frames and back over the next 64, so the bullet weaves but keeps
    // its general direction.
    turn(b, (b->age & 127) < 64 ? 3 : -3);
}

void shot31(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx(e->x, e->y, e->colour);
        int32_t a = aim(e);
        Shot s = shotOf(e, 31, 200, BulletSpin);
        fan(s, 32, 16, a, px(2.7));
        // A second ring covers the first exactly. At age 90 its bullets make a half turn and fly
        // back through the centre, while the first ring goes on.
        s.param = 1;
        fan(s, 32, 16, a, px(2.7));
        sound(SoundGo0);
    }
    endAt(e, 2);
}

void behave31(Bullet* b) {
    if (b->param == 1 && b->age == 90) turn(b, 256);
}

} // namespace

// The row number is the pattern number, and a bullet runs the behaviour of the row its kind names.
// The kind passed to shotOf must therefore match the row, and inserting or moving a row renumbers
// those after it.
const PatternEntry patternBlock0[32] = {
    {noShot, flyStraight}, {shot1, flyStraight},  {shot2, flyStraight},   {shot3, behave3},
    {shot4, flyStraight},  {shot5, behave5},      {shot6, behave6},       {shot7, flyStraight},
    {shot8, behave8},      {shot9, behave9},      {shot10, behave10},     {shot11, flyStraight},
    {shot12, behave12},    {shot13, behave13},    {shot14, flyStraight},  {shot15, behave15},
    {shot16, behave16},    {shot17, behave17},    {shot18, behave18},     {shot19, behave19},
    {shot20, flyStraight}, {shot21, behave21},    {shot22, behave22},     {shot23, behave23},
    {shot24, flyStraight}, {shot25, flyStraight}, {shot26, behaveKnife},  {shot27, behave27},
    {shot28, behave28},    {shot29, behave29},    {shot30, behave30},     {shot31, behave31},
};
