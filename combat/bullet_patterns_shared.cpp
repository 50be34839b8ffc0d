// The pattern halves that two pattern numbers share: the regrouping lines, the reactive shots,
// the bombs, the bending spirals, the shells, the gathering lines, the dazzle, the freezing
// volleys and the bullets that change their kind.
#include "combat/pattern_kit.h"

using namespace pattern;

// A volley that freezes all at once and then leaves (62; 73 with its own moments and push).
void behaveFreeze(Bullet* b, int32_t stopAt, int32_t spinAt, int32_t until, int32_t push) {
    int32_t a = b->age, p = b->param;
    if (a == stopAt - p) {
        turn(b, 16 * p);
        setSpeed(b, 0);
        b->colour = 7;
        b->flags &= ~(uint32_t)BulletSpin;
    }
    if (a == spinAt - p) b->flags |= BulletSpin;
    if (a > spinAt - p && a < until - p) accelerate(b, push);
}

void behaveRandomKind(Bullet* b) {
    if (b->age == 0) b->kind = rnd() & 63;
}

void behaveRegroup(Bullet* b) {
    if (b->age == 25) setSpeed(b, px(4));
}

// Every second frame while the player is in the air (45) or reflecting (81): a bullet near the
// enemy that waits 20 frames, then homes once and speeds up. The phase never ends by itself.
void shotAirborneOrReflect(Enemy* e, bool whileReflecting) {
    int32_t t = e->shotTimer;
    bool active = whileReflecting ? player.reflectTimer != 0 : (player.state & (Jump1 | Jump2)) != 0;
    if (t % 2 != 0 || !active) return;
    Shot s = shotOf(e, whileReflecting ? 81 : 45, 0);
    s.x = e->x + (rsym(65) << 16);
    s.y = e->y + (rsym(65) << 16);
    s.base(0);
    pulseFx(s.x, s.y);
    fire(s, 0, 0);
    sound(SoundGo1);
}

void behaveHomingLate(Bullet* b) {
    if (b->age == 20) {
        setAngle(b, aim(b));
        setSpeed(b, px(5));
    }
    if (b->age > 20) accelerate(b, 6553);
}

void shotBomb(Enemy* e, int32_t kind, int32_t end) {
    if (e->shotTimer == 60) {
        Shot s = shotOf(e, kind, 600);
        s.base(0);
        s.sizeClass = 21;
        s.colour = 0;
        s.burst = 9;
        s.param = 1;
        fire(s, aim(e), px(4.5));
        sound(SoundMove2);
    }
    endAt(e, end);
}

// The bomb stops, warms up twice and bursts into three rings; the rings fly straight (param 0).
void behaveBomb(Bullet* b, int32_t step) {
    if (b->param != 1) return;
    int32_t a = b->age;
    if (a == step) {
        setSpeed(b, 0);
        b->colour = 3;
        sound(SoundMove2);
    } else if (a == 2 * step) {
        b->colour = 4;
        sound(SoundMove2);
    } else if (a == 3 * step) {
        enemySound(EnemySoundDead1);
        int32_t toPlayer = aim(b);
        Shot s = shotOf(b, 300, 0);
        s.colour = 4;
        s.burst = 9;
        s.sizeClass = 17;
        fan(s, 16, 32, toPlayer, px(8));
        s.sizeClass = 11;
        fan(s, 32, 16, (rnd() + toPlayer) & 31, px(5));
        s.sizeClass = 5;
        fan(s, 64, 8, (rnd() + toPlayer) & 63, px(2));
        retire(b);
    }
}

void behaveSpiralBend(Bullet* b) {
    int32_t a = b->age;
    if ((a >= 60 && a < 80) || (a >= 130 && a <= 149)) {
        switch (b->param) {
        case 0: turn(b, 12); break;
        case 1: turn(b, -12); break;
        case 2: turn(b, 5); accelerate(b, -6553); break;
        case 3: turn(b, -5); accelerate(b, -6553); break;
        case 4: turn(b, 10); break;
        case 5: turn(b, -10); break;
        default: break;
        }
    }
    if (a == 150) b->sizeClass = 2;
}

// The shell slows, splits into three fans and a slow backward spray, and slides on backwards.
void behaveShell(Bullet* b) {
    if (b->param == 1) {
        accelerate(b, 2621);
        return;
    }
    int32_t a = b->age;
    if (a >= 10 && a < 50) {
        accelerate(b, -9011);
    } else if (a == 50) {
        sound(SoundMove1);
        Shot s = shotOf(b, 200, 1);
        s.sizeClass = 43;
        fan(s, 7, 32, b->angle, px(0.1));
        fan(s, 7, 32, b->angle, px(1.5));
        fan(s, 7, 32, b->angle, px(2.9));
        fan(s, 3, 25, b->angle + 256, 1966);
    } else {
        accelerate(b, -1310);
    }
}

// Two lines of gathering bullets that sweep down; on an enemy with 2 hit points the lines take
// colours 0 and 2 (52 only).
void shotGatherLines(Enemy* e, int32_t kind, bool colourByHp) {
    int32_t t = e->shotTimer;
    if (t == 0) e->patternMemory = aim(e);
    if (t < 256 && t % 2 == 0) {
        int32_t c = cosFixed(4 * t), s = sinFixed(4 * t);
        Shot shot = shotOf(e, kind, 800);
        shot.sizeClass = 10;
        shot.base(0);
        int32_t angle = e->patternMemory + 4 * t;
        for (int32_t side = 0; side < 2; side++) {
            int32_t dx = side == 0 ? 128 * c - 64 * s : 64 * s - 128 * c;
            shot.x = e->x + dx;
            shot.y = e->y + 128 * c;
            if (colourByHp && e->hp == 2) shot.colour = side == 0 ? 0 : 2;
            gatherFx(shot.x, shot.y, 10, shot.colour);
            fire(shot, angle, 0);
        }
        sound(SoundGo0);
    }
    endAt(e, 300);
}

void behaveGatherLines(Bullet* b) {
    int32_t a = b->age;
    if (a == 100) {
        b->sizeClass = 12;
        sound(SoundGo1);
    }
    if (a >= 101 && a <= 219) accelerate(b, 1638);
    if (a < 600 && a % 2 == 0) turn(b, 1);
}

// Harmless sparks scattered over the view that flash away after 500 frames.
void shotDazzle(Enemy* e, int32_t kind, int32_t soundId, int32_t end) {
    if (e->shotTimer <= 63) {
        Shot s = shotOf(e, kind, 500, BulletSpin | BulletHarmless);
        s.x = (cameraX + (rnd() & 1023)) << 16;
        s.y = (cameraY + (rnd() & 511)) << 16;
        bigFlash(s.x, s.y);
        fire(s, 0, 0);
        sound(soundId);
    }
    endAt(e, end);
}

void behaveDazzle(Bullet* b) {
    if (b->age == b->grace) {
        sound(SoundGo0);
        bigFlash(b->x, b->y);
        retire(b);
    }
}
