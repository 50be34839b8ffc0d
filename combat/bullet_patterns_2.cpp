// Shot patterns 64 … 95: single aimed shots, stop-and-go volleys, wavering lines, the counter
// shots, the mine that fizzes into debris, the child-dropping rocket and the second bomb.
#include "combat/pattern_kit.h"

using namespace pattern;

namespace {

void shot65(Enemy* e) {
    if (e->shotTimer == 0) {
        flash(e);
        fire(shotOf(e, 65, 0), aim(e), px(3.5));
        sound(SoundGo0);
    }
    endAt(e, 100);
}

void shot66(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx(e->x, e->y, e->colour);
        fan(shotOf(e, 66, 300, BulletSpin), 5, 32, aim(e), px(2.5));
        sound(SoundGo1);
    }
    endAt(e, 100);
}

void shot67(Enemy* e) {
    int32_t t = e->shotTimer;
    // The aim is taken once and kept in patternMemory, so the fifteen shots from frame 0 to 56
    // follow one line even when the player moves on.
    if (t == 0) e->patternMemory = aim(e);
    if (every(t, 0, 56, 4)) {
        ringFx(e->x, e->y, e->colour);
        fire(shotOf(e, 67, 0), e->patternMemory, px(4.5));
        sound(SoundGo2);
    }
    endAt(e, 120);
}

void shot68(Enemy* e) {
    int32_t t = e->shotTimer;
    if (every(t, 0, 254, 2)) {
        Shot s = shotOf(e, 68, 0);
        s.sizeClass = 10;
        s.param = 200;
        s.x = e->x + 32 * (4 * cosFixed(t) - sinFixed(t));
        // The last term climbs one pixel a frame, from 128 px below the enemy at t = 0 to 126 px
        // above it at t = 254, since y grows downwards. The sine goes through a whole turn of 512
        // units every 64 frames, which lays four waves along the climb.
        s.y = e->y + sinOf(64, 8 * (t & 63)) + ((128 - t) << 16);
        sparkFx(s.x, s.y, e->colour);
        fire(s, -8 * t, 0);
        sound(SoundGo0);
    }
    if (t == 256) sound(SoundMove1);
    endAt(e, 500);
}

void behave68(Bullet* b) {
    if (b->age == 200) b->sizeClass = 12;
    // Seventy steps of 2808 add up to 196560, almost 3 px/f in 16.16 fixed point. Each bullet
    // counts its own age, so the standing curve sets off in the order it was laid.
    if (b->age >= 200 && b->age <= 269) accelerate(b, 2808);
}

void shot69(Enemy* e) {
    if (every(e->shotTimer, 0, 120, 30)) {
        ringFx(e->x, e->y, e->colour);
        fire(shotOf(e, 69, 0), aim(e), px(4.5));
        sound(SoundGo3);
    }
    endAt(e, 200);
}

void behave69(Bullet* b) {
    if (b->age == 30) setSpeed(b, 0);
    // The heading is not touched, so the shot goes on along its old line after standing for 120
    // frames. All five wait equally long and therefore restart 30 frames apart, just as they were
    // fired.
    if (b->age == 150) setSpeed(b, px(5));
}

void shot70(Enemy* e) {
    int32_t t = e->shotTimer;
    if (every(t, 8, 28, 4)) {
        ringFx(e->x, e->y, e->colour);
        // (t - 8) / 4 numbers the shots 0 to 5 and gives speeds of 2.2, 2.8 and so on up to 5.2
        // px/f. Later shots gain on earlier ones, and each takes a fresh aim.
        fire(shotOf(e, 70, 0), aim(e), px(2.2 + 0.6 * ((t - 8) / 4)));
        sound(SoundGo3);
    }
    endAt(e, 50);
}

void shot71(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (every(t, 0, 62, 2)) {
        sparkFx(e->x, e->y, e->colour);
        // t moves in steps of 2, so each shot points 32 units further round. Sixteen shots make a
        // full turn of 512, and the whole pattern makes two.
        fire(shotOf(e, 71, 0, BulletSpin), e->patternMemory + 16 * t, px(2.5));
        sound(SoundGo3);
    }
    endAt(e, 100);
}

void shot72(Enemy* e) {
    if (e->shotTimer == 20) {
        flash(e);
        fan(shotOf(e, 72, 200, BulletSpin), 32, 16, aim(e), px(5));
        sound(SoundGo0);
    }
    endAt(e, 150);
}

void behave72(Bullet* b) {
    if (b->age == 15) setSpeed(b, px(2));
}

void shot73(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t <= 127) {
        // The random part covers half a turn and its start moves on by 32 units a frame, so the
        // sprayed half circle goes round once every 16 frames.
        int32_t angle = (rnd() & 255) + 32 * t;
        Shot s = shotOf(e, 73, 500, BulletSpin);
        s.sizeClass = 30;
        s.colour = t & 7;
        s.param = t;
        fire(s, angle, px(2.5));
        sound(SoundGo1);
    }
    endAt(e, 300);
}

void behave73(Bullet* b) {
    behaveFreeze(b, 196, 226, 346, 1092);
}

void shot74(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0 || t == 60 || t == 120 || t == 150 || t == 180) {
        gatherFx(e->x, e->y, 21, e->colour);
        Shot s = shotOf(e, 74, 0);
        s.sizeClass = 0;
        fire(s, aim(e), 0);
        sound(SoundGo3);
    }
    endAt(e, 200);
}

void behave74(Bullet* b) {
    if (b->age == 40) b->sizeClass = 21;
    // The 29 steps add about 4.8 px/f. The heading is still the aim from the frame of firing,
    // which gives the player forty frames to leave that line.
    if (b->age >= 41 && b->age <= 69) accelerate(b, 10922);
}

void shot75(Enemy* e) {
    int32_t t = e->shotTimer;
    if (every(t, 0, 62, 2)) {
        Shot s = shotOf(e, 75, 0);
        s.x = e->x + cosOf(64, 8 * t);
        s.y = e->y + sinOf(64, 8 * t);
        pulseFx(s.x, s.y);
        // 8 * t both places the bullet on the circle and points it outwards. With t in steps of 2
        // the bullets sit 16 units apart, and 32 of them close the ring.
        fire(s, 8 * t, 0);
        sound(SoundGo1);
    }
    endAt(e, 100);
}

void behave75(Bullet* b) {
    // Ages run per bullet, so the ring opens one bullet every 2 frames instead of all at once.
    if (b->age == 90) setSpeed(b, px(5));
}

void shot76(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (t == 5) sound(SoundGo5);
    if (every(t, 12, 68, 4)) {
        Shot s = shotOf(e, 76, 0);
        s.sizeClass = 59;
        s.base(e->patternMemory);
        fire(s, e->patternMemory, px(3.5));
        fire(s, e->patternMemory - 256, px(3.5));
    }
    endAt(e, 100);
}

void behave76(Bullet* b) {
    // Eight frames at +6 and twenty-four at -6 leave a net turn of -96 units every 32 frames, so
    // the path curls round with a kink in it.
    turn(b, (b->age & 31) < 8 ? 6 : -6);
    accelerate(b, -1638);
}

void shot77(Enemy* e) {
    if (e->shotTimer == 0) {
        flash(e);
        int32_t a = aim(e);
        Shot s = shotOf(e, 77, 200, BulletSpin);
        fan(s, 3, 16, a, px(2.5));
        s.param = 2;
        fan(s, 5, 16, a, px(2.5));
        // Both five-bullet fans leave on the same angles and speed, so they overlap until behave77
        // turns them apart by the sign of param.
        s.param = -2;
        fan(s, 5, 16, a, px(2.5));
        sound(SoundGo2);
    }
    endAt(e, 100);
}

void behave77(Bullet* b) {
    // 119 frames of 2 units make 238, a little under half a turn. A bullet with param 0 keeps
    // straight on.
    if (b->param != 0 && b->age >= 61 && b->age <= 179) turn(b, b->param);
}

void shot78(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (every(t, 0, 124, 4)) {
        ringFx(e->x, e->y, e->colour);
        // Three arms 170 apart split the circle almost evenly (510 of 512), and each volley starts
        // 16 units back from the one before.
        fan(shotOf(e, 78, 200, BulletSpin), 3, 170, e->patternMemory - 4 * t, px(2));
        sound(SoundGo2);
    }
    endAt(e, 300);
}

void shot79(Enemy* e) {
    if (e->shotTimer == 10) {
        sparkFx(e->x, e->y, e->colour);
        int32_t a = aim(e), d = difficulty;
        Shot s = shotOf(e, 79, 0);
        // Difficulty sets count, spread and speed together. At 0 there are four bullets on one
        // line at 1 to 1.9 px/f; at 2 there are twelve, from a to a - 22, at 3 to 6.3 px/f.
        for (int32_t i = 0; i < 4 * (d + 1); i++)
            fire(s, a - d * i, px(d + 1 + 0.3 * i));
        sound(SoundGo3);
    }
    endAt(e, 50);
}

void shot80(Enemy* e) {
    if (e->shotTimer == 0) {
        flash(e);
        // One aim serves all sixteen bullets, so the block keeps its shape in flight. Aiming from
        // each cell would make it close in on the player.
        int32_t a = aim(e);
        Shot s = shotOf(e, 80, 0);
        for (int32_t i = 0; i < 4; i++) {
            for (int32_t j = 0; j < 4; j++) {
                s.x = e->x + ((-24 + 16 * i) << 16);
                s.y = e->y + ((-24 + 16 * j) << 16);
                fire(s, a, px(2.5));
            }
        }
        sound(SoundGo0);
    }
    endAt(e, 150);
}

void shot81(Enemy* e) {
    shotAirborneOrReflect(e, true);
}

void shot82(Enemy* e) {
    if (e->shotTimer == 20) {
        bigFlash(e->x, e->y);
        int32_t a = aim(e);
        Shot s = shotOf(e, 82, 200, BulletSpin);
        fan(s, 16, 32, a, px(3.5));
        fan(s, 16, 32, a, px(1));
        sound(SoundGo0);
    }
    endAt(e, 50);
}

void shot83(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (t == 5) sound(SoundGo5);
    if (every(t, 12, 68, 4)) {
        Shot s = shotOf(e, 83, 200);
        s.sizeClass = 59;
        fan(s, 3, 32, e->patternMemory, px(4));
        s.param = 1;
        fan(s, 6, 85, e->patternMemory, px(3));
    }
    endAt(e, 100);
}

void behave83(Bullet* b) {
    int32_t a = b->age;
    // Both phases last 119 frames. With param 0 the first takes off about 3 of the 4 px/f and the
    // second a further 6.9. With param 1 the bullet turns 357 units one way and then the same
    // amount back, ending on its first heading.
    if (a >= 31 && a <= 149) {
        if (b->param == 0) accelerate(b, -1638);
        if (b->param == 1) turn(b, 3);
    } else if (a >= 151 && a <= 269) {
        if (b->param == 0) accelerate(b, -3822);
        if (b->param == 1) turn(b, -3);
    }
}

void shot84(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (every(t, 0, 124, 4)) {
        sparkFx(e->x, e->y, e->colour);
        Shot s = shotOf(e, 84, 120);
        fan(s, 4, 128, e->patternMemory + 2 * t, px(2.5));
        // Negating the whole angle mirrors the first fan top to bottom, so the two sets of arms
        // turn in opposite directions, 8 units a volley.
        fan(s, 4, 128, -(e->patternMemory + 2 * t), px(2.5));
        sound(SoundGo2);
    }
    endAt(e, 200);
}

void shot85(Enemy* e) {
    int32_t t = e->shotTimer;
    if (every(t, 0, 248, 8)) {
        bigFlash(e->x, e->y);
        Shot s = shotOf(e, 85, 200, BulletSpin);
        s.param = t;
        fan(s, 4, 128, aim(e) + t, px(0.5));
        sound(SoundGo0);
    }
    endAt(e, 500);
}

void behave85(Bullet* b) {
    turn(b, -2);
    // 3276 adds about 1 px/f every 20 frames while the turn of -2 needs 256 frames for a full
    // circle, so the path widens as it curls.
    accelerate(b, 3276);
}

// A rocket straight up that drops falling children on every even frame.
void shot86(Enemy* e) {
    if (e->shotTimer == 20) {
        ringFx(e->x, e->y, e->colour);
        Shot s = shotOf(e, 86, 0, BulletSpin);
        s.base(0);
        s.param = 1;
        fire(s, 384, px(1));
        sound(SoundGo1);
    }
    endAt(e, 50);
}

void behave86(Bullet* b) {
    // Rocket and children run through this same method and param tells them apart: 1 is the
    // rocket, 2 a child. A child gains about 1 px/f of fall in 200 frames.
    if (b->param == 2) {
        b->driftY += 327;
        return;
    }
    if (b->param != 1) return;
    accelerate(b, 3276);
    // The child's draw comes after its pool test.
    if (b->age % 2 == 0 && bulletRoom()) {
        Shot s = shotOf(b, 0, 2);
        s.flags = BulletSpin;
        makeBullet(s, rnd() & 511, px(1));
    }
    // This test sits below the drop, so the rocket can still leave a child on its last frame.
    if (b->age == 120) retire(b);
}

void shot88(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 30 || t == 60 || t == 90) {
        int32_t a = aim(e);
        Shot s = shotOf(e, 88, 300);
        s.sizeClass = 12;
        for (int32_t i = 0; i < 32; i++) {
            s.x = e->x + cosOf(128, 16 * i);
            s.y = e->y + sinOf(32, 16 * i);
            sparkFx(s.x, s.y, e->colour);
            fire(s, a + t + 16 * i, px(0.2));
            sound(SoundGo1);
        }
    }
    endAt(e, 300);
}

void behave88(Bullet* b) {
    if (b->age < 30) {
        turn(b, 1);
        accelerate(b, 3276);
    }
}

void shot89(Enemy* e) {
    if (e->shotTimer == 50) {
        Shot s = shotOf(e, 89, 600);
        s.x = e->x + (rsym(129) << 16);
        s.y = e->y + (rsym(129) << 16);
        s.sizeClass = 29;
        s.colour = 0;
        bigFlash(s.x, s.y);
        fan(s, 64, 8, 0, px(2));
        sound(SoundGo0);
    }
    endAt(e, 250);
}

// One bounce off the sides or the top of the view.
void behave89(Bullet* b) {
    // param marks the bounce as used. Without it a bullet still outside the view on the next frame
    // would be turned again.
    if (b->param != 0) return;
    int32_t sx = screenX(b), sy = screenY(b);
    if (sx < 0 || sx > 640) {
        // 256 - angle swaps left and right, 32 becoming 224; 512 - angle below swaps up and down,
        // 384 becoming 128. The sides are tested first, so in a corner the one bounce goes to the
        // side.
        setAngle(b, 256 - b->angle);
        b->param = 1;
    } else if (sy < 0) {
        setAngle(b, 512 - b->angle);
        b->param = 1;
    }
}

void shot90(Enemy* e) {
    if (every(e->shotTimer, 0, 96, 32)) {
        Shot s = shotOf(e, 90, 600);
        s.sizeClass = 12;
        s.base(0);
        fire(s, rnd() & 511, px(3.5));
    }
    endAt(e, 120);
}

// The fizzing mine: it comes to rest, then throws debris of random classes for 50 frames.
void behave90(Bullet* b) {
    int32_t a = b->age;
    if (b->param == 1) {
        if (a >= 121) retire(b);
        return;
    }
    if (a < 150) {
        // 150 steps of 1529 take off almost exactly the 3.5 px/f the mine was fired with, which is
        // what brings it to rest.
        accelerate(b, -1529);
        return;
    }
    if (a == 200) {
        retire(b);
        return;
    }
    if (a >= 200) return;
    int32_t c = rnd() & 63;
    // 45 of the 64 classes pass. A rejected draw is not repeated, so that frame throws nothing,
    // and about 35 pieces come out of the 50 frames.
    if (!((c >= 0 && c <= 14) || (c >= 23 && c <= 52))) return;
    Shot s = shotOf(b, 0, 1);
    s.x = b->x + (rsym(97) << 16);
    s.y = b->y + (rsym(97) << 16);
    ringFx(s.x, s.y, b->colour);
    // The class and the position are drawn before this test, the angle and drifts after it. A full
    // pool therefore shows the ring without debris and uses up fewer random numbers.
    if (!bulletRoom()) return;
    int32_t angle = rnd() & 511;
    s.driftY = randSpeed(0.4, -0.2);
    s.driftX = randSpeed(0.4, -0.2);
    s.sizeClass = c;
    s.base(0);
    // The speed is 0, so the debris moves by its drift alone and the angle does not steer it.
    makeBullet(s, angle, 0);
    sound(SoundGo1);
}

void shot91(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (every(t, 0, 116, 4)) {
        ringFx(e->x, e->y, e->colour);
        fire(shotOf(e, 91, 0), e->patternMemory - 8 * t, px(2.7));
        sound(SoundGo1);
    }
    endAt(e, 240);
}

void behave91(Bullet* b) {
    // Thirty-two frames each way cancel out, so the bullet swings through 192 units and comes back
    // to its first heading every 64 frames.
    turn(b, (b->age & 63) < 32 ? 6 : -6);
}

void shot92(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx(e->x, e->y, e->colour);
        int32_t a = aim(e);
        Shot s = shotOf(e, 92, 200, BulletSpin);
        fan(s, 16, 32, a, px(2.2));
        fan(s, 16, 32, a + 5, px(2.0));
        // Each ring is 5 units further round and 0.2 px/f slower than the last, so every spoke
        // trails off into a curved tail.
        fan(s, 16, 32, a + 10, px(1.8));
        sound(SoundGo0);
    }
    endAt(e, 2);
}

void shot93(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (t == 5) sound(SoundGo5);
    if (every(t, 12, 48, 4)) {
        Shot s = shotOf(e, 93, 200);
        s.sizeClass = 59;
        fan(s, 8, 64, e->patternMemory, px(4));
        s.param = 1;
        fan(s, 8, 64, e->patternMemory, px(4));
    }
    endAt(e, 100);
}

void behave93(Bullet* b) {
    // The two fans of a volley fly as one up to age 70, then bend 295 units in opposite
    // directions.
    if (b->age >= 71 && b->age <= 129) turn(b, b->param == 0 ? 5 : -5);
}

void shot94(Enemy* e) {
    shotBomb(e, 94, 120);
}

void behave94(Bullet* b) {
    behaveBomb(b, 60);
}

void shot95(Enemy* e) {
    if (e->shotTimer == 10) {
        int32_t angle = aim(e) + rsym(17);
        Shot s = shotOf(e, 95, 100);
        s.sizeClass = 62;
        s.base(0);
        // All nine share one angle and differ only in speed, 1.2 to 10.8 px/f, so they string out
        // along a line. Counting from 1 keeps a bullet from standing still at the muzzle.
        for (int32_t i = 1; i <= 9; i++)
            fire(s, angle, px(1.2 * i));
        sound(SoundGo5);
    }
    endAt(e, 20);
}

} // namespace

// The position carries the pattern number: slot 0 is 64, slot 1 holds shot65, and slot 23, which
// is 87, pairs shotKnivesJp with behaveKnife. Keep the order when changing a row, and keep each
// shot with its behaviour, since many agree on what param means.
const PatternEntry patternBlock2[32] = {
    {noShot, flyStraight}, {shot65, flyStraight}, {shot66, flyStraight},   {shot67, flyStraight},
    {shot68, behave68},    {shot69, behave69},    {shot70, flyStraight},   {shot71, flyStraight},
    {shot72, behave72},    {shot73, behave73},    {shot74, behave74},      {shot75, behave75},
    {shot76, behave76},    {shot77, behave77},    {shot78, flyStraight},   {shot79, flyStraight},
    {shot80, flyStraight}, {shot81, behaveHomingLate}, {shot82, flyStraight}, {shot83, behave83},
    {shot84, flyStraight}, {shot85, behave85},    {shot86, behave86},      {shotKnivesJp, behaveKnife},
    {shot88, behave88},    {shot89, behave89},    {shot90, behave90},      {shot91, behave91},
    {shot92, flyStraight}, {shot93, behave93},    {shot94, behave94},      {shot95, behaveRegroup},
};
