// The Enemy record: one live ordinary enemy as the enemy module creates it and the shot patterns
// read and write it (x, y, shotTimer, shotPattern, bulletClass, colour, burst, patternMemory, hp,
// flags). The enemy module owns the list, the script and the lifecycle.
#pragma once
#include <cstdint>

struct EnemyScriptEntry;

// Bits of Enemy::flags.
enum EnemyFlagBits : int32_t {
    EnemyShooting = 0x01, // shooting phase running: the shot procedure is called every frame
    EnemyLasering = 0x02, // laser phase running
    EnemyAura1 = 0x04,
    EnemyAura2 = 0x08,
    EnemyAura3 = 0x10,
    EnemyAura4 = 0x20, // a killed enemy releases a shock wave
    EnemyHalo = 0x40,  // halo drawn behind it; its body hurts on contact
};

struct Enemy {
    int32_t x, y;                // centre, 16.16 world pixels
    int32_t vx, vy;              // 16.16 pixels a frame
    int32_t angle, speed;        // a second, polar velocity
    int32_t age;
    int32_t animTick, animCount;
    int32_t stun;
    int32_t shotTimer;           // frames in the current shooting or waiting phase
    int32_t laserTimer;
    int32_t pause;
    int32_t graphic, moveKind;
    int32_t frame;
    int32_t animState;
    int32_t animLoops, hp, shotInterval, shotPattern, bulletClass, laserInterval, laserKind, colour;
    int32_t patternMemory;       // free value for shot patterns and lasers (a remembered angle)
    int32_t burst, flags;
    EnemyScriptEntry* script;
};
