// Lasers: the beams enemies fire, their start procedures and timelines, drawing, the graze and
// hit test against the player, and the charging glows and spark chains around them.
#pragma once
#include <cstdint>

#include "shell/object_list.h"

struct Surface;
struct Enemy;

enum LaserFlagBits : int32_t {
    LaserHarmless = 0x01, // not tested against the player
    LaserRecompute = 0x02, // endpoints recomputed from start and angle at the end of the update
    LaserRemove = 0x04,    // removed at the next update
    LaserBlended = 0x08,   // drawn blended with alpha, else opaque and colour-keyed
};

struct Laser {
    int32_t startX, startY; // emitting end, 16.16
    int32_t endX, endY;     // start + 512 pixels along angle
    int32_t midX, midY;
    int32_t alpha;          // 16.16
    int32_t grazeTicks;
    int32_t angle;          // 512 units a turn
    int32_t kind;           // update procedure 0 … 7
    int32_t width;          // 0 warning line; 1 … 4 strips 2, 4, 8, 16 pixels
    int32_t age;
    int32_t colour;         // 0 … 7
    int32_t param;
    int32_t burst;          // bit 0 knock-back direction; the number of spark chains on a hit
    int32_t flags;          // LaserFlagBits
};

struct LaserGlow {
    int32_t x, y;  // 16.16
    int32_t alpha; // 16.16
    int32_t scale; // 16.16
    int32_t life;  // frames
};

struct SparkSegment {
    int32_t x, y, lastX, lastY; // 16.16
    int32_t angle, lastAngle;
    int32_t colour;
    int32_t life;      // frames until it starts fading
    int32_t intensity; // 16.16
};
// A spark chain: nine segments, the head (0) leading and each other following the one before it.
// The segments of a chain share their life and fade together, so the chain is one record.
struct SparkChain {
    SparkSegment segments[9];
};

constexpr int32_t LaserLimit = 16;
constexpr int32_t LaserEffectLimit = 256;
constexpr int32_t LaserLength = 512;

enum LaserSoundId : int32_t { LaserSoundShort = 0, LaserSoundLong = 1 };

extern Surface* laserImage;       // "2/action/lazar/lazar.gif"
extern Surface* laserEffectImage; // "2/action/lazar/lazareffect.gif"
extern ObjectList laserList;      // Laser, newest first
extern int32_t laserCount;
extern ObjectList laserGlowList;   // LaserGlow
extern ObjectList sparkChainList;  // SparkChain
extern int32_t laserEffectCount;   // glows and chains together
// Times a laser hit the player since the stage set-up.
extern int32_t laserHits;

// Warning-line colour of a laser colour.
uint16_t laserLineColour(int32_t colour);
// Endpoints and midpoint from start and angle.
void laserEndpoints(Laser* laser);
// The caller has tested and counted laserCount.
Laser* spawnLaser(int32_t startX, int32_t startY, int32_t angle, int32_t alpha, int32_t kind, int32_t colour,
                  int32_t param, int32_t burst, int32_t flags);
// The laser phase of an enemy, called every frame of it (laserTimer 0 first).
void runLaserStart(Enemy* enemy);
void updateLasers();
void drawLasers(uint16_t* dst, int32_t dstPitch);
void updateLaserEffects();
void drawLaserEffects(uint16_t* dst, int32_t dstPitch);
void checkLaserHits();
// The caller has tested and counted laserEffectCount.
void addLaserGlow(int32_t x, int32_t y, int32_t life);
void addSparkChains(int32_t x, int32_t y, int32_t colour);
void playLaserSound(int32_t id);
int loadLaserImages();
int loadLaserSounds();
// Stage start and restart: both lists and both counts emptied.
void lasersReset();
void freeLasers();
