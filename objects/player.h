// The player: one global record, its update, animation, drawing, damage and contact procedures.
#pragma once
#include <cstdint>

#include "shell/object_list.h"
#include "sound/sound.h"

struct Surface;

// State bits of Player::state. Any of the three jump bits means airborne.
enum PlayerStateBits : uint32_t {
    FacingLeft = 0x01,
    Jump1 = 0x02,
    Jump2 = 0x04,
    Jump3 = 0x08,
    OnPlatform = 0x10,
};
constexpr uint32_t PlayerAirborneBits = Jump1 | Jump2 | Jump3;

// The current animation: a cell of the body sheet and where it stands in its sequence.
struct PlayerAnim {
    int32_t frame;      // cell number in the body sheet, 0..79 (facing right)
    int32_t framesLeft; // frames this cell still shows
    int32_t index;      // position in the sequence
    int32_t sequence;   // 0..22
};

// Kinds of PlayerEffect.
enum PlayerEffectKind : int32_t {
    EffectReflectField = 0,
    EffectHitBurst = 2,
    EffectCallRing = 3,
};

struct PlayerEffect {
    int32_t x, y;  // 16.16 map pixels
    int32_t scale; // 16.16
    int32_t alpha; // 16.16
    int32_t kind;
    int32_t holdFrames;
    int32_t counter;
    int32_t hitFlag; // set by the reflect pass on a frame the field cancelled a bullet
};

// One segment of a homing chain; nine segments make a chain, the head (index 0) leads.
struct ChainSegment {
    int32_t x, y, vx, vy;       // 16.16
    int32_t offsetX, offsetY;   // from the player centre, 16.16
    int32_t angle, speed;       // 512ths of a turn; 16.16 px a frame
    int32_t lastX, lastY;       // position of the previous frame, read by the follower
    int32_t alpha;              // 16.16
    int32_t lastAngle;
    int32_t active;
    int32_t colour;             // 0..7
    int32_t segmentIndex;       // 0..8
    int32_t age;
    int32_t launched;
    int32_t segments;           // 9
    ChainSegment* leader;       // the previous segment of the same chain, null for the head
};

// Kinds of PlayerParticle.
enum PlayerParticleKind : int32_t {
    ParticleLostItem = 0,
    ParticleShard = 1,
    ParticleAura = 2,
    ParticleDamageNumber = 3,
    ParticleSlash = 4,
    ParticleReflectFlash = 5,
    ParticleReflectSpark = 6,
    ParticleChainTrail = 7,
    ParticleJumpPuff = 8,
    ParticleLandingDust = 9,
};

struct PlayerParticle {
    int32_t x, y, vx, vy; // 16.16
    int32_t angle, speed;
    int32_t scale, alpha; // 16.16
    int32_t spin;
    int32_t kind;
    int32_t param;
    int32_t age;
};

struct Player {
    Surface* bodySheet;         // 16 columns of 64×64 cells, the left-facing copies 80 cells on
    Surface* toolSheet;         // 16×32 readout glyphs
    Surface* playerEffectSheet; // particles
    Surface* bulletSheet;       // reflect fields, hit bursts, call rings, chain segments
    PlayerAnim anim;
    int32_t x, y;   // 16.16 top-left of the 64×64 sprite in map pixels
    int32_t vx, vy; // 16.16 pixels a frame, +y down
    int32_t score, shownScore;
    int32_t itemValue, shownItemValue;
    int32_t grazeCount;
    int32_t timeLeft;
    int32_t reflectStock;
    int32_t entranceDelay;
    int32_t jumpCooldown;
    int32_t stunFrames;
    int32_t invincibleFrames;
    int32_t reflectTimer;
    int32_t callCooldown;
    int32_t talkPoseFrames, talkPose;
    int32_t grazeReadoutFrames;
    int32_t reflectReadoutFrames;
    int32_t hp, shownHp;
    uint32_t state;
    ObjectList effects;   // PlayerEffect
    ObjectList chains;    // ChainSegment
    int32_t chainCount;   // live chain heads, at most PlayerChainLimit
    ObjectList particles; // PlayerParticle
    SoundClip jump0, jump1, jump2, dam0, ref0;
};

constexpr int32_t PlayerChainLimit = 64;

extern Player player;

inline bool playerAirborne() {
    return (player.state & PlayerAirborneBits) != 0;
}

// Loads the sheets and the five sounds from the game archive. Returns 0 on success, 1 on failure
// (the message is on stderr).
int playerLoad();
// Start values for the current stageNo; empties the three lists.
void playerInit();
// One action-phase step: entrance, control, jump, item call, reflect, gravity, timers, movement, tiles.
void playerUpdate();
// Chooses and steps the action-phase animation. Returns 1 when the sequence looped.
int playerAnimate();
// Talk-phase versions: physics without control, and the talk poses.
void playerUpdateTalk();
int playerAnimateTalk();
// Steps the effect and chain lists, and the particle list.
void playerEffectsUpdate();
void particlesUpdate();
// Draw into the locked back buffer (bits, pitch in pixels), positions less the camera.
void playerDraw(uint16_t* bits, int pitch);
void playerEffectsDraw(uint16_t* bits, int pitch);
void particlesDraw(uint16_t* bits, int pitch);
// Releases sheets and sounds and empties the lists.
void playerRelease();

// The one way to hurt the player.
void damagePlayer(int32_t amount, int32_t knockRight, int32_t shardColour, int32_t stunFrames,
                  int32_t invincibleFrames);

// The player's reaction to a bullet its reflect field cancelled (integer map position, colour):
// flash and spark particles and, below the chain limit, a new homing chain. Called by the bullet
// pool's reflect pass, which walks player.effects for fields of kind EffectReflectField.
void playerReflectReaction(int32_t x, int32_t y, int32_t colour);
void spawnHomingChain(int32_t x, int32_t y, int32_t colour); // 16.16 map position

// Contact procedures of the action phase's collision step, the player's attacks on the enemies
// and the enemies' bodies on the player (the enemy module does the tests; the bullet pool owns
// checkBulletHits and reflectBullets, the lasers checkLaserHits).
void burstHitsEnemies();
void chainsHitEnemies();
void enemiesTouchPlayer();

// The animation table: sequence seq as (cell, frames) pairs, ended by cell 0xFFFF.
const uint16_t* playerSequence(int seq);
constexpr int PlayerSequenceCount = 23;
// Restarts anim on seq only when it differs from the current sequence.
void setAnimation(PlayerAnim* anim, int seq);
// Advances one frame; returns 1 when the sequence wrapped to its start.
int stepAnimation(PlayerAnim* anim);
