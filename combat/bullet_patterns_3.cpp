// Shot patterns 96 … 127: rings and spirals, the counter shot, scattered volleys, the eight arms,
// rising and sinking fans, the mine layer, loops and bounces, the lunging column and the
// hit-point fans.
#include "combat/pattern_kit.h"

using namespace pattern;

namespace {

void shot96(Enemy* e) {
    if (e->shotTimer == 0) {
        int32_t a = aim(e);
        Shot s = shotOf(e, 96, 400);
        s.sizeClass = 4;
        for (int32_t i = 0; i < 32; i++) {
            s.x = e->x + cosOf(64, 512 * i / 32);
            s.y = e->y + sinOf(64, 512 * i / 32);
            // Every bullet gets the same heading, so the ring of 32 travels as a rigid circle
            // instead of spreading.
            fire(s, a, px(2.8));
        }
        sound(SoundGo2);
    }
    endAt(e, 200);
}

void shot97(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (every(t, 4, 48, 4)) {
        flash(e);
        // The speed rises from 1.32 px/f at t = 4 to 4.84 at t = 48, so late volleys overtake
        // early ones. Each is also turned 8 units further, which bends the six arms.
        fan(shotOf(e, 97, 200, BulletSpin), 6, 85, e->patternMemory + 2 * t, px(1 + 0.08 * t));
        sound(SoundGo0);
    }
    endAt(e, 150);
}

void shot98(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0 || t == 20 || t == 40) {
        ringFx(e->x, e->y, e->colour);
        fire(shotOf(e, 98, 0), aim(e), px(4.5));
        sound(SoundGo3);
    }
    endAt(e, 60);
}

// The counter shot: the first reflect that ends stops it and turns it to the player, the second
// sends it off at 9 px/f.
void behave98(Bullet* b) {
    if (player.reflectTimer != 1) return;
    // param counts the reflects seen: 0 is in flight, 1 is stopped, 2 is sent off. The else keeps
    // one reflect from doing both steps, and in state 2 further reflects change nothing.
    if (b->param == 0) {
        setSpeed(b, 0);
        setAngle(b, aim(b));
        b->param = 1;
    } else if (b->param == 1) {
        setSpeed(b, px(9));
        b->param = 2;
    }
}

void shot99(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    // Three bursts of nine volleys start 60 frames apart. The angle follows the running timer, so
    // each burst begins 120 units on from the start of the one before.
    bool burstFrame = every(t, 2, 18, 2) || every(t, 62, 78, 2) || every(t, 122, 138, 2);
    if (burstFrame) {
        sparkFx(e->x, e->y, e->colour);
        fan(shotOf(e, 99, 200, BulletSpin), 3, 170, 2 * (e->patternMemory + t), px(4 + 0.02 * t));
        sound(SoundGo1);
    }
    endAt(e, 300);
}

void behave99(Bullet* b) {
    // The launch speeds run from 4.04 to 6.76 px/f, but from here on all go at 2. The difference
    // survives only as distance, roughly 100 px for the first volley and 170 for the last.
    if (b->age == 25) setSpeed(b, px(2));
}

// Ten sparks scattered round the enemy, wider for later volleys; every second one also leaves a
// standing fan that starts moving later.
void shot100(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 60 || t == 90 || t == 120 || t == 150 || t == 180) {
        Shot s = shotOf(e, 100, 200);
        s.base(0);
        for (int32_t i = 1; i <= 10; i++) {
            // The sideways offset is cut to a quarter, so the cloud is tall and narrow. The range
            // follows t, from rsym(61) in the first volley to rsym(181) in the last.
            int32_t dx = rsym(t + 1) / 4;
            int32_t dy = rsym(t + 1);
            s.x = e->x + (dx << 16);
            s.y = e->y + (dy << 16);
            sparkFx(s.x, s.y, e->colour);
            if (i % 2 == 0) fan(s, 3, 170, rnd() & 511, 0);
        }
        sound(SoundMove0);
    }
    endAt(e, 350);
}

void behave100(Bullet* b) {
    // Seventy steps of 2808 bring a standing bullet to almost 3 px/f along the heading its fan
    // gave it.
    if (b->age >= 100 && b->age <= 169) accelerate(b, 2808);
}

void shot101(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx(e->x, e->y, e->colour);
        int32_t a = aim(e);
        Shot s = shotOf(e, 101, 100);
        for (int32_t k = 1; k <= 8; k++) {
            // (k << 16) / 4 is k quarters of a pixel per frame, from 0.25 to 2. The faster the
            // fan, the further it is turned, one to each side, so the arms curl in mirrored
            // spirals. At k = 4 and k = 8 both fans cover the same four directions.
            fan(s, 4, 128, a + 16 * k, (k << 16) / 4);
            fan(s, 4, 128, a - 16 * k, (k << 16) / 4);
        }
        sound(SoundGo2);
    }
    endAt(e, 150);
}

void shot102(Enemy* e) {
    if (e->shotTimer == 0) {
        sparkFx(e->x, e->y, e->colour);
        int32_t a = aim(e);
        Shot s = shotOf(e, 102, 200, BulletSpin);
        fan(s, 16, 32, a, px(1.9));
        s.param = 1;
        fan(s, 16, 32, a, px(1.9));
        sound(SoundGo0);
    }
    endAt(e, 200);
}

void behave102(Bullet* b) {
    if (b->param != 0 && b->age == 40) {
        // The two rings fly as one until now. 16 is half the gap of 32 between neighbours, so this
        // ring moves into the gaps of the other and pulls ahead of it by 0.2 px/f.
        turn(b, 16);
        setSpeed(b, px(2.1));
    }
}

// Eight arms round a random direction, each active for 40 frames, started 5 frames apart.
void shot103(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = rnd() & 511;
    if (t == 5) sound(SoundGo6);
    if (t % 4 == 0) {
        Shot s = shotOf(e, 103, 400);
        s.sizeClass = 59;
        for (int32_t j = 0; j < 8; j++) {
            // Arm 0 runs from frame 10 to 49 and arm 7 from 45 to 84. As only frames divisible by
            // 4 get here, each arm fires ten bullets.
            if (t < 10 + 5 * j || t >= 50 + 5 * j) continue;
            fire(s, e->patternMemory + 64 * j, px(3));
        }
    }
    endAt(e, 200);
}

void behave103(Bullet* b) {
    int32_t a = b->age;
    // 119 steps of 1638 use up nearly all of the 3 px/f while the bullet turns 238 units, so it
    // almost stops. The second phase then adds about 5.4 px/f on a gentler curve.
    if (a >= 11 && a <= 129) {
        turn(b, 2);
        accelerate(b, -1638);
    } else if (a >= 131 && a <= 189) {
        turn(b, 1);
        accelerate(b, 6007);
    }
}

void risingFans(Enemy* e, int32_t kind, int32_t sign) {
    int32_t t = e->shotTimer;
    if (every(t, 0, 288, 16)) {
        ringFx(e->x, e->y, e->colour);
        // sign only mirrors the sweep. Both patterns fire nineteen fans, each 16 units on from the
        // last, and differ otherwise in the drift their bullets get.
        fan(shotOf(e, kind, 800, BulletSpin), 4, 42, sign * t, px(2.5));
        sound(SoundGo1);
    }
    endAt(e, 300);
}

void shot104(Enemy* e) {
    risingFans(e, 104, 1);
}

void behave104(Bullet* b) {
    // 655 is about 0.01 px/f, so the upward drift needs some 250 frames to outweigh a bullet fired
    // straight down at 2.5 px/f. behave105 does the same downwards.
    b->driftY -= 655;
}

void shot105(Enemy* e) {
    risingFans(e, 105, -1);
}

void behave105(Bullet* b) {
    b->driftY += 655;
}

void shot106(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx(e->x, e->y, e->colour);
        fire(shotOf(e, 106, 600, BulletHarmless), rnd() & 511, px(10));
        sound(SoundGo3);
    }
    endAt(e, 100);
}

// The mine layer: a harmless runner that stops, leaves a standing mine, and runs off in a random
// direction, ten times; the mines stand for 600 frames.
void behave106(Bullet* b) {
    // Mines start with param 11 and land here at once. The runner joins them after its tenth stop
    // and then flies straight on until its own age reaches grace.
    if (b->param >= 10) {
        if (b->age == b->grace) retire(b);
        return;
    }
    if (b->age < 40) {
        // Forty steps of a quarter pixel use up the 10 px/f exactly, so the runner is at rest when
        // it leaves the mine.
        accelerate(b, -16384);
    } else if (b->age == 40) {
        // The mine is made before the runner turns, so it keeps the old heading. With no room in
        // the pool the mine is left out but the stop still counts towards ten.
        if (bulletRoom()) makeBullet(shotOf(b, 600, 11), b->angle, 0);
        setSpeed(b, px(10));
        setAngle(b, rnd() & 511);
        b->param += 1;
        // Setting the age back restarts the braking phase for the next leg.
        b->age = 0;
    }
}

void loopingPair(Enemy* e, int32_t kind, int32_t colour, bool sideways) {
    int32_t t = e->shotTimer;
    if (t == 0 || t == 10) {
        flash(e);
        Shot s = shotOf(e, kind, 300);
        s.colour = colour;
        // The sideways form ignores height and flies level towards the player's side: 256 is left,
        // 0 is right, and equal x gives right.
        int32_t angle = sideways ? (e->x > player.x ? 256 : 0) : aim(e);
        fire(s, angle, px(2));
        sound(SoundGo0);
    }
    endAt(e, 100);
}

void shot107(Enemy* e) {
    loopingPair(e, 107, 6, false);
}

void behave107(Bullet* b) {
    // The drift is set anew, not added to, so it circles once every 64 frames on top of the aimed
    // flight. The vertical part is twice the horizontal one, which makes the loops tall.
    b->driftX = 4 * cosFixed(8 * b->age);
    b->driftY = 8 * sinFixed(8 * b->age);
}

void shot108(Enemy* e) {
    loopingPair(e, 108, 4, true);
}

void behave108(Bullet* b) {
    b->driftY += 32768;
    // The drift grows by half a pixel per frame each frame and changes sign once the bullet is at
    // the bottom of the view, so it bounces with the speed it has gathered.
    if (screenY(b) >= 481) b->driftY = -b->driftY;
}

void shot109(Enemy* e) {
    shotGatherLines(e, 109, false);
}

void shot110(Enemy* e) {
    int32_t t = e->shotTimer;
    if (every(t, 0, 248, 8)) {
        bigFlash(e->x, e->y);
        int32_t a = aim(e);
        Shot s = shotOf(e, 110, 200, BulletSpin);
        s.base(0);
        fan(s, 3, 170, a + 2 * t, px(0.5));
        s.param = 1;
        fan(s, 3, 170, a - 2 * t, px(0.5));
        sound(SoundGo0);
    }
    endAt(e, 500);
}

void behave110(Bullet* b) {
    // Each fan bends against the direction in which its own volleys are turned at launch, and the
    // steady gain of 0.05 px/f opens the curve outwards.
    turn(b, b->param == 0 ? -2 : 2);
    accelerate(b, 3276);
}

void shot111(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (every(t, 0, 96, 16)) {
        ringFx(e->x, e->y, e->colour);
        // All seven rings use the remembered angle, so the bullets queue up in sixteen lanes, 2.4
        // * 16 or about 38 px apart, with fixed gaps between them.
        fan(shotOf(e, 111, 200, BulletSpin), 16, 32, e->patternMemory, px(2.4));
        sound(SoundGo0);
    }
    endAt(e, 200);
}

// A standing block of thirty bullets in the middle of the view.
void shot112(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx((cameraX + 256) << 16, (cameraY + 176) << 16, 7);
        Shot s = shotOf(e, 112, 0);
        s.sizeClass = 14;
        s.colour = 7;
        for (int32_t i = 0; i < 6; i++) {
            for (int32_t j = 0; j < 5; j++) {
                // The block is placed from the camera, not from the enemy, in six columns and five
                // rows 32 px apart. With speed 0 and flyStraight in the table it stays where it is
                // put.
                s.x = (cameraX + 232 + 32 * i) << 16;
                s.y = (cameraY + 152 + 32 * j) << 16;
                fire(s, 0, 0);
            }
        }
        sound(SoundGo0);
    }
    endAt(e, 640);
}

void shot113(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = rnd() & 511;
    if (t == 5) sound(SoundGo5);
    if (every(t, 20, 48, 2)) {
        Shot s = shotOf(e, 113, 200);
        s.sizeClass = 59;
        fan(s, 4, 128, e->patternMemory, px(10));
    }
    endAt(e, 100);
}

// Five times: it slows while curving, stops, backs off, then darts again.
void behave113(Bullet* b) {
    if (b->param >= 5) return;
    if (b->age < 60) {
        turn(b, 3);
        // Sixty steps take off about 14.4 px/f, so the 10 px/f are gone after some 42 frames and
        // the rest of the leg runs backwards. The reset of speed and age below starts the next
        // leg.
        accelerate(b, -15728);
    } else if (b->age == 60) {
        turn(b, 6);
        setSpeed(b, px(10));
        b->age = 0;
        b->param += 1;
    }
}

void shot114(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e) - 170;
    if (every(t, 24, 56, 4)) {
        // Whole-number division makes the radius grow in pairs: 8 px at t = 24 and 28, 16 at 32
        // and 36, up to 128 at 56.
        int32_t radius = 1 << (t / 8);
        Shot s = shotOf(e, 114, 400);
        s.sizeClass = 4;
        for (int32_t i = 0; i < 8; i++) {
            s.x = e->x + cosOf(radius, 64 * i);
            s.y = e->y + sinOf(radius, 64 * i);
            // The offset from the aim runs from -74 at t = 24 to +54 at t = 56, so the sweep
            // passes over the player's direction. Speed rises from 1.2 to 2.8 px/f over the same
            // frames.
            fire(s, e->patternMemory + 4 * t, px(0.2 * (t / 4)));
        }
        sound(SoundGo2);
    }
    endAt(e, 200);
}

void shot115(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (every(t, 0, 96, 8)) {
        sparkFx(e->x, e->y, e->colour);
        Shot s = shotOf(e, 115, 200, BulletSpin);
        s.param = 1;
        fire(s, e->patternMemory + 8 * t, px(1.5));
        sound(SoundGo1);
    }
    endAt(e, 300);
}

// A pull in one of four directions that turns a quarter on every frame the player is in the air.
void behave115(Bullet* b) {
    switch (b->param & 3) {
    case 0: b->driftY -= 1966; break;
    case 1: b->driftY += 1966; break;
    case 2: b->driftX -= 1966; break;
    default: b->driftX += 1966; break;
    }
    // The pull starts downwards with param 1 and then goes up, right, left and down again. The
    // mask turns -1 into 3, which keeps the value in range. A change takes effect on the next
    // frame, as the pull was already applied.
    if (player.state & Jump1) b->param = (b->param - 1) & 3;
}

void shot116(Enemy* e) {
    shotDazzle(e, 116, SoundGo1, 300);
}

void behave116(Bullet* b) {
    // Nothing happens until the single frame on which age meets grace. y is set last so that it
    // holds whatever behaveDazzle did to it.
    if (b->age != b->grace) return;
    behaveDazzle(b);
    b->y = 0;
}

void shot117(Enemy* e) {
    int32_t t = e->shotTimer;
    // The choice is made once, at frame 0: an even hit-point count centres the pattern straight
    // down, an odd one on the player. Losing hit points later does not change it.
    if (t == 0) e->patternMemory = (e->hp % 2 == 0) ? 128 : aim(e);
    if (t % 4 == 0) {
        struct Stage {
            int32_t from, to, n, step, speed, param, sound;
        };
        // Count times step is 512 in each row, so every fan is a closed ring. The frames between
        // the rows, such as 69 to 111, are pauses.
        static const Stage stages[3] = {{12, 68, 8, 64, px(2), 0, SoundGo0},
                                        {112, 168, 16, 32, px(1), 2, SoundGo1},
                                        {192, 248, 4, 128, px(3), 4, SoundGo2}};
        for (const Stage& st : stages) {
            if (t < st.from || t > st.to) continue;
            Shot s = shotOf(e, 117, 320);
            s.sizeClass = 0;
            s.base(0);
            s.param = st.param;
            fan(s, st.n, st.step, e->patternMemory + t, st.speed);
            // The even param marks the ring turning forwards and the odd one its mirror, so the
            // values 0 to 5 tell both stage and direction.
            s.param = st.param + 1;
            fan(s, st.n, st.step, e->patternMemory - t, st.speed);
            sound(st.sound);
        }
    }
    endAt(e, 500);
}

void shot118(Enemy* e) {
    if (e->shotTimer == 0) {
        int32_t angle = e->x > player.x ? 256 : 0;
        Shot s = shotOf(e, 118, 1200);
        s.sizeClass = 46;
        s.burst = 9;
        for (int32_t p = 0; p < 15; p++) {
            // All fifteen start on one point with no speed. param is the bullet's place in the
            // column, and the angle only records which way to lunge.
            s.param = p;
            fire(s, angle, 0);
        }
        sound(SoundMove0);
    }
    endAt(e, 300);
}

// The lunging column: the fifteen bullets open into a column 4 px apart, lunge 100 px, and then
// either dive at a full-health player or sweep across.
void behave118(Bullet* b) {
    int32_t a = b->age, p = b->param;
    if (a < 16 && p > 0) {
        // Bullets 1 and 2 move a quarter pixel a frame, 3 and 4 half a pixel, odd ones down and
        // even ones up. Sixteen frames of that put neighbours 4 px apart, with bullet 0 in the
        // middle.
        int32_t step = ((p + 1) / 2) * 16384;
        b->y += (p & 1) ? step : -step;
    }
    bool leftwards = (b->angle & 511) == 256;
    if (a == 60) b->driftX = leftwards ? px(-5) : px(5);
    // Twenty frames at 5 px/f give the 100 px lunge. Clearing the drift also matters for the dive,
    // which then moves by angle and speed alone.
    if (a == 80) b->driftX = 0;
    if (a == 110) {
        enemySound(EnemySoundShock0);
        if (player.hp == 4) {
            // Each bullet aims from its own place, so the column closes in on the player instead
            // of keeping its shape.
            setAngle(b, aim(b));
            setSpeed(b, px(16));
        } else {
            b->driftX = leftwards ? px(-18) : px(18);
        }
    }
}

void shot119(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t <= 31) {
        Shot s = shotOf(e, 119, 200);
        s.sizeClass = 10;
        s.base(0);
        // The wait grows with t, so the pair laid at frame t starts at frame 64 + 2t. The figure
        // is laid in 32 frames but leaves over twice that time.
        s.param = 64 + t;
        int32_t firstX = e->x + ((64 - 4 * t) << 16), pointY = e->y + ((16 * t - 256) << 16);
        int32_t angle = aimAtPlayer(firstX, pointY);
        for (int32_t side = 0; side < 2; side++) {
            // One line runs from 64 px right to 60 px left while the other mirrors it, so together
            // they draw a tall X around the enemy. Both bullets share the angle aimed from the
            // first point and fly parallel.
            s.x = side == 0 ? firstX : e->x + ((4 * t - 64) << 16);
            s.y = pointY;
            gatherFx(s.x, s.y, 10, e->colour);
            fire(s, angle, 0);
        }
    }
    endAt(e, 300);
}

void behave119(Bullet* b) {
    if (b->age == b->param) {
        sound(SoundMove0);
        b->sizeClass = 12;
        setSpeed(b, px(5));
    }
}

void shot120(Enemy* e) {
    if (e->shotTimer == 0) {
        int32_t a = aim(e);
        // The two draws stand in separate statements so that their order is fixed.
        int32_t r1 = rnd();
        int32_t r2 = rnd();
        Shot s = shotOf(e, 120, 400);
        s.sizeClass = 4;
        s.base(0);
        const int32_t angles[4] = {a, a + 256, r1 & 511, r2 & 511};
        for (int32_t i = 0; i < 16; i++) {
            s.x = e->x + cosOf(32, 32 * i);
            s.y = e->y + sinOf(32, 32 * i);
            // Each of the sixteen points sends one bullet along each angle, so four whole rings of
            // radius 32 drift apart: one to the player, one away and two at random.
            for (int32_t angle : angles)
                fire(s, angle, px(0.8));
        }
        sound(SoundGo3);
    }
    endAt(e, 20);
}

// The fewer hit points the enemy has left, the wider its volley of shells.
void shot121(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx(e->x, e->y, e->colour);
        int32_t a = aim(e);
        Shot s = shotOf(e, 121, 200);
        s.sizeClass = 43;
        s.base(0);
        struct Volley {
            int32_t n, step, offset;
        };
        static const Volley byHp[10] = {{0, 0, 0},   {8, 64, 0}, {7, 16, 0},  {6, 85, 0}, {3, 32, 0},
                                        {3, 64, 0},  {2, 32, 8}, {2, 256, 0}, {1, 0, 16}, {1, 0, 0}};
        // Row 0 is only a filler so that hp can be the index. Outside 1 to 9 no shell is fired,
        // though the ring and the sound still come. One hit point gives eight shells all round,
        // nine give a single aimed one.
        if (e->hp >= 1 && e->hp <= 9) {
            const Volley& v = byHp[e->hp];
            fan(s, v.n, v.step, a + v.offset, px(5.5));
        }
        sound(SoundGo3);
    }
    endAt(e, 200);
}

void shot122(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx(e->x, e->y, e->colour);
        fan(shotOf(e, 122, 200, BulletSpin), 128, 4, e->patternMemory, px(0.4));
        sound(SoundGo0);
    }
    endAt(e, 500);
}

void shot123(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 5) sound(SoundGo4);
    if (every(t, 10, 58, 2)) {
        Shot s = shotOf(e, 123, 320);
        s.sizeClass = 63;
        fan(s, 16, 32, 0, px(3));
        s.param = 1;
        fan(s, 16, 32, 0, px(3));
    }
    endAt(e, 300);
}

void behave123(Bullet* b) {
    bool first = (b->age & 63) < 32;
    // 32 frames of 8 units are half a turn, which the next 32 undo, so the path is a chain of
    // arcs. The two rings of a volley bend in mirror image and cross each other.
    if (b->param == 0) turn(b, first ? 8 : -8);
    else turn(b, first ? -8 : 8);
    accelerate(b, 1638);
}

void shot124(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = (e->hp % 2 == 0) ? 128 : aim(e);
    if (t % 4 == 0) {
        struct Stage {
            int32_t from, to, n, step, speed, sound;
        };
        static const Stage stages[3] = {{12, 68, 16, 32, px(4), SoundGo0},
                                        {112, 168, 8, 64, px(2), SoundGo1},
                                        {192, 248, 4, 128, px(1.5), SoundGo2}};
        for (const Stage& st : stages) {
            if (t < st.from || t > st.to) continue;
            Shot s = shotOf(e, 124, 320);
            s.sizeClass = 2;
            s.colour = 0;
            s.base(0);
            // The bullet stops at age t / 2, so later volleys travel longer: in the first stage 6
            // to 34 frames at 4 px/f, about 24 to 136 px. The stopped bullets leave a spiral
            // standing.
            s.param = t / 2;
            fan(s, st.n, st.step, e->patternMemory + t / 2, st.speed);
            fan(s, st.n, st.step, e->patternMemory - t / 2, st.speed);
            sound(st.sound);
        }
    }
    endAt(e, 500);
}

// Cycles through the eight colours every 16 frames, stops at the age its param gives and is
// gone at 500.
void behave124(Bullet* b) {
    if (b->age % 16 == 0) b->colour = (b->colour + 1) % 8;
    if (b->age == b->param) setSpeed(b, 0);
    if (b->age == 500) retire(b);
}

void shot125(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = rnd() & 511;
    if (t == 5) sound(SoundGo5);
    if (every(t, 6, 598, 2)) {
        Shot s = shotOf(e, 125, 200);
        s.sizeClass = 60;
        fan(s, 4, 128, e->patternMemory, px(5));
    }
    endAt(e, 700);
}

void shot126(Enemy* e) {
    if (e->shotTimer == 0) {
        Shot s = shotOf(e, 126, 600);
        s.sizeClass = 30;
        s.y = e->y - px(64);
        sparkFx(s.x, s.y, e->colour);
        // 102 is about a fifth of the circle. With the turns of 204, two fifths, made in
        // behave126, the path becomes a five-pointed star with sides of 128 px.
        fire(s, 102, px(2));
    }
    endAt(e, 500);
}

// A star-drawing traveller turning by 204 every 64 frames and dropping a child every fourth
// frame; the children start late and speed up slowly.
void behave126(Bullet* b) {
    int32_t a = b->age;
    if (b->param == 1) {
        // A child gains about 2 px/f over these 359 frames. It counts from its own birth, so the
        // star dissolves in the order it was drawn.
        if (a >= 361 && a <= 719) accelerate(b, 364);
        return;
    }
    // The test for a > 0 is needed because 0 % 64 is also 0 and would turn the traveller before
    // its first side.
    if (a > 0 && a % 64 == 0) turn(b, 204);
    if (a % 4 == 0) {
        sparkFx(b->x, b->y, b->colour);
        // Taking the age off the heading fans the children out along each side, although they are
        // still standing when they are dropped.
        if (bulletRoom()) makeBullet(shotOf(b, 600, 1), b->angle - a, 0);
    }
    // Five sides of 64 frames make 320, so the traveller goes when the star is closed.
    if (a == 320) retire(b);
}

void shot127(Enemy* e) {
    if (e->shotTimer == 20) {
        ringFx(e->x, e->y, e->colour);
        Shot s = shotOf(e, 127, 200, BulletSpin);
        s.sizeClass = 12;
        fan(s, 8, 64, aim(e), px(2));
        sound(SoundGo0);
    }
    endAt(e, 350);
}

} // namespace

// Slot 0 is pattern 96 and each row holds the next four, so an entry must not be moved. A shot and
// its behaviour belong together: behave119 waits for the age that shot119 puts in param, and
// behave118 reads it as the place in the column.
const PatternEntry patternBlock3[32] = {
    {shot96, flyStraight},   {shot97, flyStraight},  {shot98, behave98},    {shot99, behave99},
    {shot100, behave100},    {shot101, flyStraight}, {shot102, behave102},  {shot103, behave103},
    {shot104, behave104},    {shot105, behave105},   {shot106, behave106},  {shot107, behave107},
    {shot108, behave108},    {shot109, behaveGatherLines}, {shot110, behave110}, {shot111, flyStraight},
    {shot112, flyStraight},  {shot113, behave113},   {shot114, flyStraight}, {shot115, behave115},
    {shot116, behave116},    {shot117, behaveSpiralBend}, {shot118, behave118}, {shot119, behave119},
    {shot120, flyStraight},  {shot121, behaveShell}, {shot122, flyStraight}, {shot123, behave123},
    {shot124, behave124},    {shot125, flyStraight}, {shot126, behave126},  {shot127, behaveRandomKind},
};
