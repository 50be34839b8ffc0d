// The bullet pool: creation, the per-frame update with culling, the contact passes and the sounds.
#include "combat/bullets.h"

#include <cmath>
#include <cstdio>

#include "combat/bullet_patterns.h"
#include "combat/bullet_sprites.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/settings.h"
#include "shell/sine.h"
#include "sound/sound.h"
#include "stage/popup.h"
#include "stage/popup_texts.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

// Stage load to stage release.
Surface* bulletImage;
Surface* bulletEffectImage;
// Stage start and restart (bulletsReset).
ObjectList bulletList;
// Raised by bulletRoom and lowered by removeBullet. spawnBullet does not touch it, so a bullet
// made without bulletRoom would make the count run low.
int32_t bulletCount;

// Calls visit for each wave with its centre in whole pixels and its age. While null,
// shockCancelBullets does nothing.
void (*shockWaveSource)(void (*visit)(int32_t cx, int32_t cy, int32_t age));
// Receives the item kind (1, 3, 5 or 7) and the bullet's 16.16 position. While null, cancelled
// bullets drop nothing.
void (*bulletItemDrop)(int32_t kind, int32_t x, int32_t y);

namespace {

// Hit radius in pixels by size class.
const int8_t radiusTable[64] = {1,  2,  4,  4,  4,  6,  5,  5,  7,  8,  8,  10, 10, 9,  14, 20,
                                19, 18, 15, 32, 36, 32, 60, 1,  2,  2,  2,  3,  3,  4,  6,  6,
                                4,  5,  6,  7,  7,  6,  6,  4,  4,  9,  8,  12, 4,  6,  18, 8,
                                8,  6,  8,  10, 10, 18, 18, 20, 16, 16, 34, 3,  3,  1,  1,  2};

// The sound bank: each sound and its copies (a copy that could not be made stays null).
struct BulletSoundSpec {
    const char* file;
    int copies;
};
// Indexed by sound id, so the rows must keep the order of the ids.
const BulletSoundSpec soundSpecs[BulletSoundCount] = {
    {"2/action/bullet/go0.oto", 10},    {"2/action/bullet/go1.oto", 10},   {"2/action/bullet/go2.oto", 10},
    {"2/action/bullet/go3.oto", 10},    {"2/action/bullet/go4.oto", 3},    {"2/action/bullet/go5.oto", 3},
    {"2/action/bullet/go6.oto", 3},     {"2/action/bullet/graze0.oto", 3}, {"2/action/bullet/move0.oto", 10},
    {"2/action/bullet/move1.oto", 1},   {"2/action/bullet/move2.oto", 3},  {"2/action/bullet/ref0.oto", 3},
    {"2/action/bullet/till0.oto", 3},
};
// The row length of bulletSounds. No copies value above may exceed it, or loadBulletSounds would
// write past the row.
constexpr int maxCopies = 10;
SoundClip bulletSounds[BulletSoundCount][maxCopies]; // stage load to stage release

// Takes whole pixels. The products are 64-bit because a difference of 60000 squares to 3600000000,
// beyond int32_t.
int64_t distanceSquared(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    int64_t dx = ax - bx, dy = ay - by;
    return dx * dx + dy * dy;
}

// right and bottom count from the camera's top-left corner and so include the view: 768 is 640 +
// 128. A point exactly on a limit is still inside.
bool outside(int32_t px, int32_t py, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return px > cameraX + right || px < cameraX - left || py > cameraY + bottom || py < cameraY - top;
}

// Steps 2 to 8 of one bullet's update after its behaviour ran; true when the bullet is gone.
bool moveBullet(Bullet* b) {
    // Runs after the behaviour, so a flagged change of angle or speed already counts in this
    // frame's step.
    if (b->flags & BulletRecalc) {
        velocityFromAngle(b->angle, b->speed, &b->vx, &b->vy);
        b->flags &= ~(uint32_t)BulletRecalc;
    }
    // Positions wrap in 32 bits as the fixed-point arithmetic does.
    b->x = (int32_t)((uint32_t)b->x + (uint32_t)b->vx + (uint32_t)b->driftX);
    b->y = (int32_t)((uint32_t)b->y + (uint32_t)b->vy + (uint32_t)b->driftY);
    // The behaviour has seen the old age (0 on the first update), while the grace test below sees
    // the new one.
    b->age += 1;
    // A full turn is 512 units, so a spinning sprite goes round once in 64 frames whatever its
    // direction of travel.
    b->drawAngle = (b->flags & BulletSpin) ? b->drawAngle + 8 : b->angle;
    int32_t px = b->x >> 16, py = b->y >> 16;
    b->flags &= ~(uint32_t)BulletOffscreen;
    // Drawing margin 128 pixels round the 640×480 view.
    if (outside(px, py, 128, 128, 768, 608)) b->flags |= BulletOffscreen;
    // During grace a bullet passes through solid tiles and may be any distance away. The offscreen
    // flag is already set by now, so the contact passes still skip it out of view.
    if (b->age < b->grace) return false;
    if (tileAttr[tileAt64(px, py)] & TileSolid) {
        playBulletSound(SoundTill0);
        burstBullet(b->x, b->y, b->burst, b->sizeClass, b->colour);
        return true;
    }
    // Removal margin 300 pixels.
    return outside(px, py, 300, 300, 940, 780);
}

// Gives back the place taken by bulletRoom and returns the node from which the loops go on.
ObjectNode* removeBullet(ObjectNode* node) {
    bulletCount--;
    return listNodeUnlink(node);
}

// The player has been hit by bullet b: burst, damage, notices.
void bulletHitsPlayer(const Bullet* b) {
    burstBullet(b->x, b->y, b->burst, b->sizeClass, b->colour);
    // Leftward motion in either part wins: a drift of -1 with vx of +5 still knocks left. A purely
    // vertical bullet knocks right.
    int32_t knockRight = (b->driftX < 0 || b->vx < 0) ? 0 : 1;
    damagePlayer(1, knockRight, b->colour, 120, 600);
    popupAdd(popupText(PopupBulletHit), 0xF800, PopupFromRight, -5, 0, 0);
    // hp is read after the damage. The random number is drawn only on a knock-out, so ordinary
    // hits leave the random sequence alone.
    if (player.hp <= 0 && (gameRandomNext() & 1)) {
        const char* text = popupText(PopupKnockedOut);
        popupAdd(text, 0xF800, PopupStill, 0, 256, 128);
        popupAdd(text, 0x07E0, PopupStill, 0, 128, 256);
        popupAdd(text, 0x001F, PopupStill, 0, 256, 384);
    }
}

// The item a wave makes of a bullet's colour: 1, 3, 5, 7 for colours 0–1 … 6–7, none otherwise.
int32_t itemKindOfColour(int32_t colour) {
    // Pairs of colours share an item: 4 and 5 both give 2 * 2 + 1 = 5.
    if (colour < 0 || colour > 7) return 0;
    return (colour >> 1) * 2 + 1;
}

} // namespace

// An unknown class has radius 0 but can still hit, since the contact tests add their own margin.
int32_t bulletRadius(int32_t sizeClass) {
    return (sizeClass >= 0 && sizeClass < 64) ? radiusTable[sizeClass] : 0;
}

// Both 16.16 factors lose their low 8 bits so that the 32-bit product is 16.16 again: cosine 65536
// and speed 262144 (4 pixels) give 256 * 1024 = 262144. Speeds from 0 to 255 therefore come out as
// no motion.
void velocityFromAngle(int32_t angle, int32_t speed, int32_t* vx, int32_t* vy) {
    *vx = (int32_t)((uint32_t)(cosFixed(angle) >> 8) * (uint32_t)(speed >> 8));
    *vy = (int32_t)((uint32_t)(sinFixed(angle) >> 8) * (uint32_t)(speed >> 8));
}

// Does not check the limit; call bulletRoom first. The velocity is set here, so no BulletRecalc is
// needed. New bullets go to the front of the list, so one fired by a behaviour during
// updateBullets is first moved on the next frame.
Bullet* spawnBullet(int32_t x, int32_t y, int32_t driftX, int32_t driftY, int32_t baseAngle, int32_t grace,
                    int32_t kind, int32_t sizeClass, int32_t colour, int32_t param, int32_t burst, uint32_t flags,
                    int32_t speed, int32_t angle) {
    Bullet b{};
    b.x = x;
    b.y = y;
    b.driftX = driftX;
    b.driftY = driftY;
    b.angle = angle;
    b.baseAngle = baseAngle;
    b.speed = speed;
    velocityFromAngle(angle, speed, &b.vx, &b.vy);
    b.drawAngle = angle;
    b.grace = grace;
    b.kind = kind;
    b.sizeClass = sizeClass;
    b.colour = colour;
    b.param = param;
    b.burst = burst;
    b.flags = flags;
    return listPushFront(&bulletList, b);
}

// Reserves a place as well as testing for one: each 1 returned must be followed by one
// spawnBullet, or the pool shrinks until bulletsReset.
int bulletRoom() {
    if (bulletCount >= BulletLimit) return 0;
    bulletCount++;
    return 1;
}

// Bullet count / 2 flies along centreAngle. With 3 bullets and step 25 the offsets are -25, 0 and
// 25; with 16 and step 32 they run from -256 to 224, a full even ring. Once the pool is full, the
// rest are left out.
void spawnBulletFan(int32_t count, int32_t x, int32_t y, int32_t driftX, int32_t driftY, int32_t centreAngle,
                    int32_t baseAngle, int32_t step, int32_t speed, int32_t grace, int32_t kind, int32_t sizeClass,
                    int32_t colour, int32_t param, int32_t burst, uint32_t flags) {
    for (int32_t i = 0; i < count; i++) {
        if (!bulletRoom()) continue;
        spawnBullet(x, y, driftX, driftY, baseAngle, grace, kind, sizeClass, colour, param, burst, flags, speed,
                    centreAngle + (i - count / 2) * step);
    }
}

void updateBullets() {
    for (ObjectNode* n = bulletList.first(); n != nullptr;) {
        Bullet* b = listPayload<Bullet>(n);
        runBulletBehaviour(b);
        // The next node is read only after the behaviour and the move, and from n itself only if
        // the bullet stays.
        n = moveBullet(b) ? removeBullet(n) : n->next;
    }
}

void checkBulletHits() {
    if (player.invincibleFrames > 0 || player.reflectTimer > 0) return;
    // The player's position is a corner; the contact point lies 32 pixels in from it on both axes.
    int32_t cx = (player.x >> 16) + 32, cy = (player.y >> 16) + 32;
    for (ObjectNode* n = bulletList.first(); n != nullptr; n = n->next) {
        Bullet* b = listPayload<Bullet>(n);
        if (b->flags & (BulletOffscreen | BulletHarmless)) continue;
        int64_t d2 = distanceSquared(b->x >> 16, b->y >> 16, cx, cy);
        int64_t r = bulletRadius(b->sizeClass);
        // Each bullet is grazed at most once. For radius 1 the graze needs a squared distance
        // below 31 * 31 = 961 and the hit one below 25, so a bullet that strikes at once also
        // counts as a graze.
        if (!(b->flags & BulletGrazed) && (r + 30) * (r + 30) > d2) {
            playBulletSound(SoundGraze0);
            player.grazeCount += 1;
            player.grazeReadoutFrames = 90;
            b->flags |= BulletGrazed;
        }
        if ((r + 4) * (r + 4) > d2) {
            bulletHitsPlayer(b);
            removeBullet(n);
            return; // one hit a frame
        }
    }
}

// Works while reflectTimer runs, just when checkBulletHits stands idle. Harmless bullets are
// caught too.
void reflectBullets() {
    if (player.reflectTimer <= 0 || player.effects.first() == nullptr || bulletList.first() == nullptr) return;
    for (ObjectNode* e = player.effects.first(); e != nullptr; e = e->next) {
        PlayerEffect* field = listPayload<PlayerEffect>(e);
        if (field->kind != EffectReflectField) continue;
        int32_t fx = field->x >> 16, fy = field->y >> 16;
        for (ObjectNode* n = bulletList.first(); n != nullptr;) {
            Bullet* b = listPayload<Bullet>(n);
            int64_t r = bulletRadius(b->sizeClass) + 70;
            // A bullet of radius 10 is caught closer than 80 pixels from the field's centre; at
            // exactly 80 it flies on.
            if ((b->flags & BulletOffscreen) || r * r <= distanceSquared(b->x >> 16, b->y >> 16, fx, fy)) {
                n = n->next;
                continue;
            }
            field->hitFlag = 1;
            playBulletSound(SoundRef0);
            // Needs the bullet's place and colour, so it comes before the removal.
            playerReflectReaction(b->x >> 16, b->y >> 16, b->colour);
            n = removeBullet(n);
        }
    }
}

// Centre and radius are in whole pixels. The burst and the item read the bullet and must precede
// its removal.
void shockCancelBulletsAt(int32_t cx, int32_t cy, int32_t radius) {
    for (ObjectNode* n = bulletList.first(); n != nullptr;) {
        Bullet* b = listPayload<Bullet>(n);
        int64_t r = bulletRadius(b->sizeClass) + (int64_t)radius;
        if ((b->flags & BulletOffscreen) || r * r <= distanceSquared(b->x >> 16, b->y >> 16, cx, cy)) {
            n = n->next;
            continue;
        }
        burstBullet(b->x, b->y, b->burst, b->sizeClass, b->colour);
        int32_t item = itemKindOfColour(b->colour);
        if (item != 0 && bulletItemDrop != nullptr) bulletItemDrop(item, b->x, b->y);
        n = removeBullet(n);
    }
}

void shockCancelBullets() {
    if (shockWaveSource == nullptr) return;
    // The wave's reach grows by 3 pixels per unit of age: at age 40 it is 120, plus the bullet's
    // own radius.
    shockWaveSource([](int32_t cx, int32_t cy, int32_t age) { shockCancelBulletsAt(cx, cy, 3 * age); });
}

int32_t aimFromTo(int32_t x, int32_t y, int32_t tx, int32_t ty) {
    // The differences are 16.16 (their scale cancels); the arc tangent is rounded to single precision.
    float turn = (float)std::atan2((double)(ty - y), (double)(tx - x));
    // Maps -pi … pi to -256 … 256, and the mask folds negatives into 0 … 511. As y grows
    // downwards, straight down is 128 and straight up is -128, which becomes 384.
    return (int32_t)(turn / 3.14159265f * 256.0f) & 511;
}

// Aims at the same centre point that checkBulletHits tests.
int32_t aimAtPlayer(int32_t x, int32_t y) {
    return aimFromTo(x, y, player.x + (32 << 16), player.y + (32 << 16));
}

// Plays the first idle copy. When all copies are busy the request is dropped, which caps how often
// one sound overlaps itself.
void playBulletSound(int32_t id) {
    if (id < 0 || id >= BulletSoundCount) return;
    for (SoundClip clip : bulletSounds[id]) {
        if (clip != nullptr && !soundIsPlaying(clip)) {
            soundPlay(clip);
            return;
        }
    }
}

int loadBulletSheets() {
    // The kept sprites were turned from the old sheet, so they go before it is replaced.
    bulletDrawCacheFree();
    if (pictureLoad(&gameArchive, "2/action/bullet/bullet.gif", &bulletImage, 2048, 896) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/action/bullet/bulleteffect.gif", &bulletEffectImage, 512, 256) != 0) return 1;
    return 0;
}

int loadBulletSounds() {
    for (int id = 0; id < BulletSoundCount; id++) {
        SoundClip* copies = bulletSounds[id];
        // The first copy is required: without it loading stops, and the sounds loaded so far stay
        // until freeBulletSounds.
        if (archiveLoad(&gameArchive, soundSpecs[id].file) != 0 ||
            soundClipCreate(&copies[0], gameArchive.lastData, gameArchive.lastSize) != 0) {
            std::fprintf(stderr, "vantor: the bullet sound %s is missing or damaged\n", soundSpecs[id].file);
            return 1;
        }
        soundSetVolume(copies[0], seVolume);
        // A copy that cannot be made only means fewer overlaps.
        for (int k = 1; k < soundSpecs[id].copies; k++)
            copies[k] = platformSoundDuplicate(copies[0]);
    }
    return 0;
}

void freeBulletSounds() {
    for (auto& copies : bulletSounds)
        for (SoundClip& clip : copies)
            soundClipRelease(&clip);
}

void bulletsReset() {
    listFreeAll(&bulletList);
    // Must be zeroed along with the list, or bulletRoom would go on counting bullets that no
    // longer exist.
    bulletCount = 0;
    listFreeAll(&bulletEffectList);
    bulletEffectCount = 0;
}

void bulletsRelease() {
    bulletsReset();
    bulletDrawCacheFree();
    surfaceRelease(&bulletImage);
    surfaceRelease(&bulletEffectImage);
    freeBulletSounds();
}
