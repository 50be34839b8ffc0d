// Shot patterns 32 … 63: trails, fountains that swing back, stars, homing and regrouping lines,
// the bombs, the reactive shots, the spirals that bend by hit points, blinkers and wrappers.
#include "combat/pattern_kit.h"
#include "stage/screen_overlays.h"

using namespace pattern;

namespace {

void shot32(Enemy* e) {
    if (e->shotTimer == 10) {
        sparkFx(e->x, e->y, e->colour);
        int32_t a = aim(e), d = difficulty;
        Shot s = shotOf(e, 32, 120);
        // Difficulty sets the count, the twist and the speed together. At 0 there are four fans in
        // line at speeds 1 to 1.9; at 2 there are twelve, each 2 units further round, at speeds 3
        // to 6.3.
        for (int32_t i = 0; i < 4 * (d + 1); i++)
            fan(s, 3, 32, a + d * i, px(d + 1 + 0.3 * i));
        sound(SoundGo3);
    }
    endAt(e, 50);
}

// A cross of four travellers that lay standing trails.
void shot33(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx(e->x, e->y, e->colour);
        fan(shotOf(e, 33, 400, BulletSpin), 4, 128, 128, px(3));
        sound(SoundGo2);
    }
    endAt(e, 100);
}

void behave33(Bullet* b) {
    // param 1 marks a trail bullet. The early return keeps it from turning or laying trails of its
    // own, which would multiply without end.
    if (b->param == 1) {
        if (b->age == b->grace) retire(b);
        return;
    }
    if (b->age == 50) turn(b, -128);
    // A traveller leaves a bullet every eighth frame up to age 96. The new one has no speed, keeps
    // the direction the traveller is drawn in and retires at age 450.
    if (b->age < 100 && b->age % 8 == 0 && bulletRoom()) {
        Shot s = shotOf(b, 450, 1);
        makeBullet(s, b->drawAngle, 0);
    }
}

void shot34(Enemy* e) {
    if (every(e->shotTimer, 0, 192, 64)) {
        sparkFx(e->x, e->y, e->colour);
        sound(SoundGo0);
        Shot s = shotOf(e, 34, 400);
        for (int32_t p = 0; p < 2; p++) {
            s.param = p;
            // The two halves start sideways at 8 pixels a frame, and behave34 pulls each back by
            // 0.1 a frame, so they turn round after about 80 frames.
            s.driftX = p == 0 ? px(8) : px(-8);
            for (int32_t i = 0; i < 16; i++) {
                if (!bulletRoom()) continue;
                s.driftY = randSpeed(4, -2);
                makeBullet(s, 0, 0);
            }
        }
    }
    endAt(e, 256);
}

void behave34(Bullet* b) {
    b->driftX += b->param == 0 ? -6553 : 6553;
}

void shot35(Enemy* e) {
    if (e->shotTimer == 0) {
        smallFlash(e->x, e->y);
        int32_t a = aim(e);
        Shot s = shotOf(e, 35, 400);
        s.sizeClass = 6;
        for (int32_t i = 0; i < 8; i++) {
            s.x = e->x + cosOf(16, 512 * i / 8);
            s.y = e->y + sinOf(16, 512 * i / 8);
            // Every bullet of the small circle gets its own age for starting to fall, 90 for the
            // first and 64 frames more for each one after it, so the group crumbles one by one.
            s.param = 90 + 64 * i;
            fire(s, a, px(2.3));
        }
        sound(SoundGo2);
    }
    endAt(e, 10);
}

void behave35(Bullet* b) {
    if (b->age >= b->param) b->driftY += 6553;
}

void shot36(Enemy* e) {
    int32_t t = e->shotTimer;
    if (every(t, 0, 30, 2)) {
        ringFx(e->x, e->y, e->colour);
        Shot s = shotOf(e, 36, 200);
        s.base(64);
        // The firing time becomes the turn per frame in behave36. Over its ten turning frames the
        // volley of t 0 goes straight on, while that of t 30 swings by 300 units.
        s.param = t;
        fan(s, 5, 64, 16 * t, px(5));
        sound(SoundGo0);
    }
    endAt(e, 100);
}

void behave36(Bullet* b) {
    // Twenty steps of 16384 take away px(5) exactly, so the bullet rests at age 50. The ten steps
    // after that restore 2 pixels a frame while it turns.
    if (b->age >= 30 && b->age < 50) accelerate(b, -16384);
    if (b->age >= 50 && b->age < 60) {
        accelerate(b, 13107);
        turn(b, b->param);
    }
}

void shot37(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t <= 29) {
        int32_t a = aim(e);
        Shot s = shotOf(e, 37, 400);
        s.sizeClass = 2;
        s.param = t;
        // The base angle is not the flight direction: it is stored for behave37, which turns the
        // bullet to it after the stop. The two halves store angles that run away from the aim on
        // either side.
        s.base(a + 16 * t);
        for (int32_t j = 0; j < 8; j++)
            fire(s, 128 + t + 64 * j, px(6));
        s.base(a - 16 * t);
        for (int32_t j = 0; j < 8; j++)
            fire(s, 128 - t + 64 * j, px(6));
    }
    if (t == 30) sound(SoundMove1);
    endAt(e, 200);
}

void behave37(Bullet* b) {
    // A bullet fired at frame t stops after t frames at 6 pixels each, so later volleys stop
    // further out: t 10 gives about 60 pixels. Sixty frames later it leaves along its base angle,
    // gaining 0.01 pixels a frame with no upper end.
    if (b->age == b->param) {
        setSpeed(b, 0);
        setAngle(b, b->baseAngle);
    }
    if (b->age >= b->param + 60) accelerate(b, 655);
}

// Fifty bullets whose every draw comes after their pool test.
void shot38(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 10) {
        ringFx(e->x, e->y, e->colour);
        sound(SoundGo0);
        Shot s = shotOf(e, 38, 400);
        for (int32_t i = 0; i < 50; i++) {
            if (!bulletRoom()) continue;
            // Four draws in separate statements keep their order fixed. The last two give a param
            // of -8 … 8, the turn that behave38 applies.
            int32_t angle = rnd() & 511;
            int32_t speed = randSpeed(4, 3);
            int32_t third = rnd() % 9;
            int32_t fourth = rnd() % 9;
            s.param = fourth - third;
            makeBullet(s, angle, speed);
        }
    }
    if (t == 200) sound(SoundMove1);
    endAt(e, 400);
}

void behave38(Bullet* b) {
    // This braking has no end, so a bullet passes through zero and flies backwards faster and
    // faster; one launched at 3 pixels a frame reverses around age 64.
    if (b->age > 20) accelerate(b, -4587);
    // Applies param on every fourth frame from age 184 to 300, 30 times in all, so a param of 8
    // bends the path by 240 units.
    if (b->age >= 181 && b->age <= 300 && b->age % 4 == 0) turn(b, b->param);
}

void shot39(Enemy* e) {
    if (e->shotTimer == 0) fire(shotOf(e, 39, 1400), 0, px(1.8));
    endAt(e, 60);
}

void behave39(Bullet* b) {
    // Aiming anew on every frame makes the bullet home on the player at constant speed; the angle
    // given in shot39 does not last.
    setAngle(b, aim(b));
}

void shot40(Enemy* e) {
    if (e->shotTimer == 10) {
        Shot s = shotOf(e, 40, 320);
        s.sizeClass = 62;
        for (int32_t v = 0; v <= difficulty; v++) {
            // One angle per line, drawn outside the inner loop, keeps its ten bullets in a row.
            // Their speeds run from 0 to 10.8 in steps of 1.2, so the row stretches out from a
            // bullet that stands still.
            int32_t angle = aim(e) + rsym(33);
            for (int32_t i = 0; i < 10; i++)
                fire(s, angle, px(1.2 * i));
        }
        sound(SoundGo5);
    }
    endAt(e, 20);
}

// The ring slides away while it circles; its two drift draws are made once, before any bullet.
void shot41(Enemy* e) {
    if (e->shotTimer == 0) {
        int32_t driftX = randSpeed(1, -0.5);
        int32_t driftY = randSpeed(1, -0.5);
        Shot s = shotOf(e, 41, 200);
        s.base(0);
        s.driftX = driftX;
        s.driftY = driftY;
        for (int32_t i = 0; i < 32; i++) {
            s.x = e->x + cosOf(128, 16 * i);
            s.y = e->y + sinOf(128, 16 * i);
            // Adding 128 sends each bullet along the tangent. Turning one unit a frame at px(1.5)
            // needs a circle of about 122 pixels radius, close to the 128 it starts on, so the
            // ring rotates almost in place.
            fire(s, 16 * i + 128, px(1.5));
            ringFx(s.x, s.y, e->colour);
        }
        sound(SoundGo6);
    }
    endAt(e, 250);
}

void behave41(Bullet* b) {
    turn(b, 1);
    // The drift grows away from zero and keeps its sign, and a drift of exactly 0 grows negative.
    // All 32 bullets start with the same values, so the ring slides as one.
    b->driftX += b->driftX <= 0 ? -65 : 65;
    b->driftY += b->driftY <= 0 ? -65 : 65;
}

void shot42(Enemy* e) {
    int32_t t = e->shotTimer;
    if (every(t, 0, 248, 8)) {
        smallFlash(e->x, e->y);
        Shot s = shotOf(e, 42, 200, BulletSpin);
        s.param = t;
        fan(s, 3, 170, aim(e) + 2 * t, px(0.7));
        sound(SoundGo0);
    }
    endAt(e, 500);
}

void behave42(Bullet* b) {
    // The player's facing is read on each frame, so the bullets of this kind reverse their curve
    // together when the player turns round.
    turn(b, (player.state & FacingLeft) ? 3 : -3);
    accelerate(b, 4587);
}

void shot43(Enemy* e) {
    shotBomb(e, 43, 130);
}

void behave43(Bullet* b) {
    behaveBomb(b, 30);
}

void shot44(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (every(t, 0, 248, 8)) {
        // The stored aim and the timer give two fast crosses that rotate against each other, at m
        // and at -m. The slow ring is marked with param 1, the only value behave44 curls and
        // speeds up; the crosses fly straight.
        int32_t m = e->patternMemory + t;
        Shot s = shotOf(e, 44, 120);
        s.sizeClass = 31;
        fan(s, 4, 128, m, px(2.5));
        fan(s, 4, 128, -m, px(2.5));
        bigFlash(e->x, e->y);
        Shot slow = shotOf(e, 44, 200, BulletSpin);
        slow.sizeClass = 30;
        slow.param = 1;
        fan(slow, 6, 85, m, px(0.5));
        sound(SoundGo0);
    }
    endAt(e, 350);
}

void behave44(Bullet* b) {
    if (b->param != 1) return;
    turn(b, -2);
    accelerate(b, 3276);
}

void shot45(Enemy* e) {
    shotAirborneOrReflect(e, false);
}

void shot46(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx(e->x, e->y, e->colour);
        int32_t a = aim(e);
        Shot s = shotOf(e, 46, 200);
        s.sizeClass = 29;
        // Two rings of 64 start on top of each other and part at age 41, when behave46 turns them
        // in opposite directions.
        s.param = -1;
        fan(s, 64, 8, a, px(2.7));
        s.param = 1;
        fan(s, 64, 8, a, px(2.7));
        sound(SoundGo0);
    }
    endAt(e, 2);
}

void behave46(Bullet* b) {
    // Lasts 127 frames: the heading changes by nearly a quarter circle, and the braking takes 2.18
    // of the 2.7 pixels a frame, so the bullet creeps on at about half a pixel.
    if (b->age >= 41 && b->age <= 167) {
        turn(b, b->param);
        accelerate(b, -1126);
    }
}

// A flare that stops, turns colour twice and bursts into a white flash over the whole screen.
void shot47(Enemy* e) {
    if (e->shotTimer == 60) {
        Shot s = shotOf(e, 47, 600);
        s.base(0);
        s.colour = 0;
        fire(s, aim(e), px(4.5));
        sound(SoundMove2);
    }
    endAt(e, 160);
}

void behave47(Bullet* b) {
    // At px(4.5) the flare covers about 135 pixels before it stops here. The exact ages make each
    // stage happen once.
    if (b->age == 30) {
        setSpeed(b, 0);
        b->colour = 3;
        sound(SoundMove2);
    } else if (b->age == 60) {
        b->colour = 4;
        sound(SoundMove2);
    } else if (b->age == 90) {
        enemySound(EnemySoundDead2);
        addScreenOverlay(OverlayFill, 180, 0, 0, 640, 480, 128, 0xFFFF);
        retire(b);
    }
}

void shot48(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (t == 5) sound(SoundGo4);
    if (every(t, 12, 56, 4)) {
        Shot s = shotOf(e, 48, 320);
        s.sizeClass = 59;
        fan(s, 16, 32, e->patternMemory, px(1.5));
    }
    endAt(e, 250);
}

void behave48(Bullet* b) {
    // Turns by 384 units, three quarters of a circle, and then back the same way. The speed grows
    // by 0.04 a frame without a limit, so the loops widen.
    turn(b, (b->age & 63) < 32 ? -12 : 12);
    accelerate(b, 2621);
}

void shot49(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (t == 5) sound(SoundGo4);
    if (every(t, 10, 58, 2)) {
        int32_t m = e->patternMemory;
        Shot s = shotOf(e, 49, 1320);
        s.sizeClass = 63;
        // Bullets fired round m store -m and those fired round -m store m, so at age 1200 behave49
        // sends each group along the other's centre line.
        s.base(-m);
        s.param = 0;
        fan(s, 8, 64, m, px(2));
        s.param = 1;
        fan(s, 8, 64, m, px(2.5));
        s.base(m);
        s.param = 2;
        fan(s, 8, 64, -m, px(2));
        s.param = 3;
        fan(s, 8, 64, -m, px(2.5));
    }
    endAt(e, 370);
}

void behave49(Bullet* b) {
    int32_t a = b->age, p = b->param;
    accelerate(b, 163);
    // The first bend turns 114 units, its direction depending on whether param is even or odd. The
    // second turns 234, positive only for param 3, and the third turns param units for 59 frames,
    // so param 0 flies straight there and param 3 bends by 177.
    if (a >= 41 && a <= 59) turn(b, (p == 0 || p == 2) ? -6 : 6);
    if (a >= 101 && a <= 139) turn(b, p == 3 ? 6 : -6);
    if (a >= 201 && a <= 259) turn(b, p);
    if (a == 1200) setAngle(b, b->baseAngle);
}

// The spirals aim straight down when the enemy's hit points are even, at the player when odd.
int32_t spiralAim(const Enemy* e) {
    return (e->hp % 2 == 0) ? 128 : aim(e);
}

void shot50(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = spiralAim(e);
    // endAt is still called on the frames without a volley, so the phase's end is checked on every
    // frame.
    if (t % 4 != 0) {
        endAt(e, 500);
        return;
    }
    int32_t m = e->patternMemory;
    Shot s = shotOf(e, 50, 320);
    s.sizeClass = 0;
    s.base(0);
    // Sets param and fires in one step. It writes to the shared Shot, so a fan that did not go
    // through it would carry the param of the one before.
    auto fanP = [&](int32_t n, int32_t step, int32_t centre, int32_t speed, int32_t p) {
        s.param = p;
        fan(s, n, step, centre, speed);
    };
    // Three groups of 15 volleys with pauses between them. In each group the fans at m + t and m -
    // t rotate against each other; param is what tells their bullets apart later.
    if (t >= 12 && t <= 68) {
        fanP(6, 85, m + t, px(2), 5);
        fanP(8, 64, m - t, px(1.5), 1);
        sound(SoundGo0);
    } else if (t >= 112 && t <= 168) {
        fanP(8, 64, m + t, px(1), 2);
        fanP(16, 32, m - t, px(1.5), 0);
        sound(SoundGo1);
    } else if (t >= 192 && t <= 248) {
        fanP(2, 256, m + t, px(3), 3);
        fanP(4, 128, m - t, px(2.5), 5);
        fanP(2, 256, m - t, px(3), 4);
        sound(SoundGo2);
    }
    endAt(e, 500);
}

void shot51(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx(e->x, e->y, e->colour);
        int32_t a = aim(e);
        Shot s = shotOf(e, 51, 200);
        s.sizeClass = 43;
        s.base(0);
        if (difficulty == DifficultyNormal) fire(s, a, px(5.5));
        // Two bullets 256 apart fly in opposite directions, unlike the three at 64 apart in the
        // next case, which form a fan.
        if (difficulty == DifficultyHard) fan(s, 2, 256, a, px(5.5));
        if (difficulty == DifficultyImpossible) fan(s, 3, 64, a, px(5.5));
        sound(SoundGo3);
    }
    endAt(e, 200);
}

void shot52(Enemy* e) {
    shotGatherLines(e, 52, true);
}

void shot53(Enemy* e) {
    if (e->shotTimer == 0) {
        ringFx(e->x, e->y, e->colour);
        fan(shotOf(e, 53, 400), 16, 32, aim(e), px(1.5));
        sound(SoundGo3);
    }
    endAt(e, 130);
}

// Blinks 256 pixels forward, back and forward again.
void behave53(Bullet* b) {
    int32_t a = b->age;
    if (a == 60 || a == 120 || a == 180) {
        sound(SoundMove0);
        ringFx(b->x, b->y, b->colour);
        // The speed stays for two frames, ages 60 and 61, which makes the jump 2 times 128 pixels.
        // The reset at 62 is essential, or the bullet would race on at 128 pixels a frame.
        setSpeed(b, a == 120 ? px(-128) : px(128));
    }
    if (a == 62) setSpeed(b, px(0.5));
    if (a == 122) setSpeed(b, px(1));
    if (a == 182) setSpeed(b, px(-1.5));
}

void shot54(Enemy* e) {
    if (e->shotTimer == 0) {
        smallFlash(e->x, e->y);
        int32_t a = aim(e);
        Shot s = shotOf(e, 54, 400);
        s.sizeClass = 6;
        for (int32_t i = 0; i < 32; i++) {
            // The base angle goes once round the circle with i and is kept for behave54. The
            // bullets themselves fly along the common aim, as a wide and a tall ellipse laid over
            // each other.
            s.base(16 * i);
            s.x = e->x + cosOf(64, 16 * i);
            s.y = e->y + sinOf(16, 16 * i);
            fire(s, a, px(1.7));
            s.x = e->x + cosOf(16, 16 * i);
            s.y = e->y + sinOf(64, 16 * i);
            fire(s, a, px(1.7));
        }
        sound(SoundGo2);
    }
    endAt(e, 10);
}

// When the player's reflect move ends, every bullet turns to its own direction and speeds away.
void behave54(Bullet* b) {
    if (player.reflectTimer == 1) {
        // The timer shows 1 only briefly, so param remembers the release and the bullet goes on
        // gaining a quarter pixel a frame afterwards. Bullets fired later stay on their course
        // until the next such moment.
        b->param = 1;
        setAngle(b, b->baseAngle);
    }
    if (b->param != 0) accelerate(b, 16384);
}

void shot55(Enemy* e) {
    shotDazzle(e, 55, SoundGo0, 240);
}

void shot56(Enemy* e) {
    if (every(e->shotTimer, 0, 192, 32)) {
        sparkFx(e->x, e->y, e->colour);
        sound(SoundGo0);
        Shot s = shotOf(e, 56, 400);
        for (int32_t p = 0; p < 4; p++) {
            s.param = p;
            for (int32_t i = 0; i < 16; i++) {
                if (!bulletRoom()) continue;
                int32_t other = randSpeed(5, -2.5);
                // param 0 and 1 throw the bullets right and left, 2 and 3 down and up, each with a
                // random drift on the other axis. behave56 pulls back by 0.2 pixels a frame, so
                // the 12 are used up after 60 frames and the bullets return.
                int32_t strong = (p == 0 || p == 2) ? px(12) : px(-12);
                s.driftX = p < 2 ? strong : other;
                s.driftY = p < 2 ? other : strong;
                makeBullet(s, 0, 0);
            }
        }
    }
    endAt(e, 256);
}

void behave56(Bullet* b) {
    switch (b->param) {
    case 0: b->driftX -= 13107; break;
    case 1: b->driftX += 13107; break;
    case 2: b->driftY -= 13107; break;
    case 3: b->driftY += 13107; break;
    default: break;
    }
}

void shot57(Enemy* e) {
    int32_t t = e->shotTimer;
    // The parity of the player's hit points at the start fixes the centre for the whole pattern:
    // 128 when even, the aim when odd.
    if (t == 0) e->patternMemory = (player.hp % 2 == 0) ? 128 : aim(e);
    if (t % 4 == 0 && t >= 12 && t <= 188) {
        int32_t m = e->patternMemory;
        Shot s = shotOf(e, 57, 320);
        s.sizeClass = 0;
        s.base(0);
        if (t <= 68) {
            fan(s, 4, 128, m + t, px(2));
            sound(SoundGo0);
        } else if (t >= 72 && t <= 128) {
            s.param = 1;
            fan(s, 8, 64, m - t, px(2));
            sound(SoundGo0);
        } else if (t >= 132) {
            s.param = 2;
            fan(s, 16, 32, m + 2 * t, px(2));
            sound(SoundGo0);
        }
    }
    endAt(e, 500);
}

void behave57(Bullet* b) {
    int32_t a = b->age;
    // The windows last 20, 20 and 50 frames, so a turn of 12 bends the path by 240, 240 and 600
    // units. For param 2 the 20 braking steps of 6553 also take px(2) to nearly zero in the first
    // window, and the later ones drive it backwards.
    if ((a >= 60 && a < 80) || (a >= 130 && a < 150) || (a >= 200 && a <= 249)) {
        if (b->param == 0) turn(b, -12);
        if (b->param == 1) turn(b, 12);
        if (b->param == 2) {
            turn(b, -12);
            accelerate(b, -6553);
        }
    }
    if (a == 80) b->sizeClass = 2;
}

void shot58(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (t == 5) sound(SoundGo4);
    if (every(t, 12, 56, 4) || every(t, 60, 116, 4)) {
        Shot s = shotOf(e, 58, 320);
        s.sizeClass = 59;
        // Volleys up to t 56 carry param 0 and 1, the later ones 2 and 3. Both fans of a volley
        // leave in the same directions and split at age 30.
        int32_t first = t <= 56 ? 0 : 2;
        for (int32_t p = first; p < first + 2; p++) {
            s.param = p;
            fan(s, 6, 85, e->patternMemory, px(4));
        }
    }
    endAt(e, 300);
}

void behave58(Bullet* b) {
    // Rows 2 and 3 mirror rows 0 and 1. Over 50 frames the first turns add up to 400 or 250 units;
    // over 60 frames the last ones add up to 180 or 240.
    static const int32_t firstTurn[4] = {8, 5, -8, -5}, lastTurn[4] = {3, -4, -3, 4};
    // The mask keeps the index inside the four-entry tables whatever param holds.
    int32_t a = b->age, p = b->param & 3;
    if (a >= 30 && a < 80) turn(b, firstTurn[p]);
    if (a == 160) turn(b, p == 0 ? 256 : -256);
    if (a >= 200 && a <= 259) turn(b, lastTurn[p]);
}

void shot59(Enemy* e) {
    if (e->shotTimer == 0) {
        Shot s = shotOf(e, 59, 6000);
        s.sizeClass = 56;
        fire(s, rnd() & 511, px(2));
        sound(SoundGo0);
    }
    endAt(e, 10);
}

// The bouncing sprinkler: bounces like pattern 8 and sprays slow children on odd frames.
void behave59(Bullet* b) {
    int32_t age = b->age;
    // param -1 marks a sprayed child, which sparks at ages such as 0, 2, 16 and 18 and retires
    // when its age reaches its grace. Returning here keeps children from bouncing and spraying
    // children of their own.
    if (b->param == -1) {
        if ((age & 13) == 0) sparkFx(b->x, b->y, b->colour);
        if (age == b->grace) retire(b);
        return;
    }
    if (age > 20) {
        int32_t sx = screenX(b), sy = screenY(b);
        bool bounced = true;
        if (sx < 0 || sx > 640)
            setAngle(b, 256 - b->angle);
        else if (sy < 0 || sy > 480)
            setAngle(b, 512 - b->angle);
        else
            bounced = false;
        if (bounced) {
            accelerate(b, 6553);
            // Setting the age back gives the bullet 20 frames to get inside before the edges count
            // again. Pattern 8 counts that in param, which here has to tell parent from child.
            b->age = 0;
        }
    }
    if (age & 1) {
        // The angle is drawn before the room test and the speed after it, so a full pool skips
        // only the second draw. The speed lies between -0.7 and 0.7 pixels a frame, and a negative
        // one sends the child backwards.
        int32_t angle = rnd() & 511;
        if (bulletRoom()) {
            float speed = ((float)rnd() / 32768.0f * 1.4f - 0.7f) * 65536.0f;
            Shot s = shotOf(b, 60, -1);
            s.sizeClass = 11;
            s.base(0);
            makeBullet(s, angle, (int32_t)speed);
        }
    }
}

void shot60(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t == 0 || t == 20 || t == 40 || t == 80 || t == 100 || t == 120 || every(t, 160, 280, 20)) {
        ringFx(e->x, e->y, e->colour);
        int32_t a = aim(e);
        Shot s = shotOf(e, 60, 200, BulletSpin);
        for (int32_t p = 0; p < 5; p++) {
            s.param = p;
            // The five fans lie in line with speeds from 1.7 to 5.7, and the faster ones also
            // carry the larger turn in param.
            fan(s, 5, 16, a, px(1.7 + p));
        }
        sound(SoundMove0);
    }
    endAt(e, 400);
}

void behave60(Bullet* b) {
    // The parity of the bullet count decides the side for every bullet of this kind, and it is
    // read anew each frame, so the curve can flip while they fly. At most they turn 4 units a
    // frame, 80 in total.
    if (b->age < 20) turn(b, (bulletCount & 1) ? b->param : -b->param);
}

void shot61(Enemy* e) {
    if (e->shotTimer == 0) {
        bigFlash(e->x, e->y);
        Shot s = shotOf(e, 61, 500);
        s.sizeClass = 61;
        fan(s, 7, 4, aim(e), px(9.5));
        sound(SoundGo3);
    }
    endAt(e, 70);
}

// Wraps round the view seven times.
void behave61(Bullet* b) {
    if (b->param >= 7) return;
    int32_t sx = screenX(b), sy = screenY(b);
    // A bullet may go 100 pixels past an edge before it jumps. The jump is the view plus both
    // margins, 640 + 200 and 480 + 200, so a bullet at -101 lands at 739, just inside the opposite
    // limit.
    if (sx < -100)
        b->x += px(840);
    else if (sx > 740)
        b->x -= px(840);
    else if (sy < -100)
        b->y += px(680);
    else if (sy >= 581)
        b->y -= px(680);
    else
        return;
    // Reached only after a jump, because the last branch returns; it counts towards the seven that
    // are allowed.
    b->param += 1;
}

void shot62(Enemy* e) {
    int32_t t = e->shotTimer;
    if (t <= 127) {
        int32_t angle = (rnd() & 255) + 32 * t;
        Shot s = shotOf(e, 62, 500, BulletSpin);
        s.sizeClass = 30;
        s.colour = t & 7;
        // With the firing frame in param, age plus param is the same for all bullets of this
        // pattern at a given moment, however late they were fired.
        s.param = t;
        fan(s, 3, 170, angle, px(6));
        sound(SoundGo1);
    }
    endAt(e, 300);
}

void behave62(Bullet* b) {
    behaveFreeze(b, 128, 158, 218, 8738);
}

void shot63(Enemy* e) {
    if (e->shotTimer == 20) {
        ringFx(e->x, e->y, e->colour);
        Shot s = shotOf(e, 63, 200, BulletSpin);
        s.sizeClass = 12;
        fan(s, 6, 85, aim(e), px(1.5));
        sound(SoundGo0);
    }
    endAt(e, 330);
}

} // namespace

// Row i belongs to pattern 32 + i, so the row order must follow the kinds that the shot procedures
// pass to shotOf; several rows pair a local shot with a behaviour defined elsewhere.
const PatternEntry patternBlock1[32] = {
    {shot32, flyStraight}, {shot33, behave33}, {shot34, behave34},         {shot35, behave35},
    {shot36, behave36},    {shot37, behave37}, {shot38, behave38},         {shot39, behave39},
    {shot40, behaveRegroup}, {shot41, behave41}, {shot42, behave42},       {shot43, behave43},
    {shot44, behave44},    {shot45, behaveHomingLate}, {shot46, behave46}, {shot47, behave47},
    {shot48, behave48},    {shot49, behave49}, {shot50, behaveSpiralBend}, {shot51, behaveShell},
    {shot52, behaveGatherLines}, {shot53, behave53}, {shot54, behave54},   {shot55, behaveDazzle},
    {shot56, behave56},    {shot57, behave57}, {shot58, behave58},         {shot59, behave59},
    {shot60, behave60},    {shot61, behave61}, {shot62, behave62},         {shot63, behaveRandomKind},
};
