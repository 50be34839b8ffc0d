// The laser pool: the start procedures an enemy's laser phase runs, the laser timelines, the
// graze and hit test against the player, the glows and spark chains, and the laser sounds.
#include "combat/lasers.h"

#include <cstdio>

#include "combat/bullets.h"
#include "combat/enemy_record.h"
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

// Runs the lasers from an enemy's laser phase to their removal. runLaserStart calls the phase for
// the enemy's laserKind, which claims a place with laserRoom and fires through spawnLaser; from
// then on the laser lives by its own age. updateLasers steps the timelines, which widen, turn, arm
// and finally remove a laser, and checkLaserHits tests the armed ones against the player. Glows
// and spark chains are stepped apart by updateLaserEffects. laserCount and laserEffectCount are
// raised before an object is added and lowered when it is unlinked, so both steps must stay
// paired.
Surface* laserImage;
Surface* laserEffectImage;
ObjectList laserList;
int32_t laserCount;
ObjectList laserGlowList;
ObjectList sparkChainList;
int32_t laserEffectCount;
int32_t laserHits;

namespace {

constexpr int32_t one = 0x10000;
// Three copies of each sound, so that a sound can overlap itself.
SoundClip laserSounds[2][3];
const char* const laserSoundFiles[2] = {"2/action/lazar/go0.oto", "2/action/lazar/go1.oto"};

// A true result has already counted the laser, so the caller must go on to spawn one. Callers
// therefore put this test last in a condition; tested earlier, a later false would leave a place
// taken for good.
bool laserRoom() {
    if (laserCount >= LaserLimit) return false;
    laserCount++;
    return true;
}

// When the effect limit is reached the glow is dropped; the laser itself is unaffected.
void glowAt(int32_t x, int32_t y, int32_t life) {
    if (laserEffectCount >= LaserEffectLimit) return;
    laserEffectCount++;
    addLaserGlow(x, y, life);
}

// Colour and burst are taken from the enemy at the moment of firing, so the laser needs no link
// back to it.
Laser* fire(const Enemy* e, int32_t x, int32_t y, int32_t angle, int32_t alpha, int32_t kind, int32_t param,
            int32_t flags) {
    return spawnLaser(x, y, angle, alpha, kind, e->colour, param, e->burst, flags);
}

// The laser phases by laserKind; t is the frame of the phase.
void laserPhase(Enemy* e, int32_t t, int32_t end) {
    // Ends the enemy's phase, not its lasers: phaseAimed fires at frame 30 and ends at 150, while
    // that laser runs to age 400.
    if (t >= end) {
        e->flags &= ~EnemyLasering;
        e->laserTimer = 0;
    }
}

// The aim is taken at frame 0 and used at frame 30, so the player has 30 frames to leave the line.
// The beam still starts from where the enemy is at frame 30.
void phaseAimed(Enemy* e, int32_t t) {
    if (t == 0) e->patternMemory = aimAtPlayer(e->x, e->y);
    if (t == 30 && laserRoom()) {
        playLaserSound(LaserSoundLong);
        fire(e, e->x, e->y, e->patternMemory, 0, 1, 0, LaserHarmless | LaserBlended);
        glowAt(e->x, e->y, 400);
    }
    laserPhase(e, t, 150);
}

// The beam starts above the player, not at the enemy: level with the player's centre and 160
// pixels over it. Angle 96 is 32 units short of straight down (128), and timelineSweep carries it
// past that.
void phaseSweep(Enemy* e, int32_t t) {
    if (t == 0 && laserRoom()) {
        int32_t x = player.x + (32 << 16), y = player.y - (128 << 16);
        fire(e, x, y, 96, 0, 2, 0, LaserHarmless | LaserBlended);
        playLaserSound(LaserSoundLong);
        glowAt(x, y, 400);
    }
    laserPhase(e, t, 120);
}

// Volleys come at frames 0, 32 and so on up to 992, which makes 32 of them; the phase then idles
// until 1200.
void phaseFlashes(Enemy* e, int32_t t) {
    if (t % 32 == 0 && t < 1000) {
        for (int32_t i = 0; i < 3; i++) {
            // Drawn before the room test, so a full pool does not change how many random numbers
            // are used.
            int32_t angle = gameRandomNext() & 511;
            if (laserRoom()) fire(e, e->x, e->y, angle, 0, 3, 0, LaserHarmless);
        }
        playLaserSound(LaserSoundShort);
        // About one volley in 32 adds an aimed beam. Its param of 1 makes timelineFlash treat it
        // as a slow, harmful laser.
        if (gameRandomNext() % 32 == 0 && laserRoom()) {
            fire(e, e->x, e->y, aimAtPlayer(e->x, e->y), 0, 3, 1, LaserHarmless | LaserBlended);
            playLaserSound(LaserSoundLong);
        }
    }
    laserPhase(e, t, 1200);
}

// The beams share one random angle and differ in param, the frames they turn for. Beam i turns 7
// units for 32 * i frames, 224 * i in all; modulo 512 this gives 16 different directions, 32 units
// apart.
void phaseSpiral(Enemy* e, int32_t t) {
    if (t == 0) {
        int32_t angle = gameRandomNext() & 511;
        for (int32_t i = 0; i < 16; i++)
            if (laserRoom()) fire(e, e->x, e->y, angle, 0, 4, 32 * i, LaserHarmless);
        glowAt(e->x, e->y, 400);
        playLaserSound(LaserSoundShort);
    }
    laserPhase(e, t, 700);
}

// Seven starting points lie on a circle of 128 pixels round the player's centre, 73 units apart (7
// * 73 = 511, nearly a full turn). Adding 256 turns each beam inward, so it passes through the
// centre and on beyond it.
void phaseCage(Enemy* e, int32_t t) {
    if (t == 0) {
        int32_t cx = player.x + (32 << 16), cy = player.y + (32 << 16);
        int32_t x = cx, y = cy;
        for (int32_t i = 0; i < 7; i++) {
            x = cx + 128 * cosFixed(73 * i);
            y = cy + 128 * sinFixed(73 * i);
            if (laserRoom()) fire(e, x, y, 256 + 73 * i, one, 5, 0, LaserHarmless);
        }
        // x and y still hold the last point, so the cage has one glow there and not one per beam.
        glowAt(x, y, 180);
        playLaserSound(LaserSoundShort);
    }
    laserPhase(e, t, 320);
}

// The 16 beams start on the same line, straight down, and timelineStar fans them out by param.
void phaseStar(Enemy* e, int32_t t) {
    if (t == 0) {
        for (int32_t i = 0; i < 16; i++)
            if (laserRoom()) fire(e, e->x, e->y, 128, one, 6, i, LaserHarmless);
        glowAt(e->x, e->y, 300);
        playLaserSound(LaserSoundLong);
    }
    // 180 is also the age at which timelineStar makes the beams harmful.
    if (t == 180) playLaserSound(LaserSoundShort);
    laserPhase(e, t, 320);
}

// The shared first timeline: widening while harmless, harmful from 200, fading out by 400.
void timelineSlow(Laser* l, int32_t t) {
    if (t < 200) {
        // 200 steps of 327 give 65400, just under full opacity.
        l->alpha += 327;
        if (t == 50) l->width = 1;
        if (t == 100) l->width = 2;
        if (t == 150) l->width = 3;
    }
    // Clearing both bits together makes the beam opaque in the same step that makes it harmful.
    if (t == 200) l->flags &= ~(LaserHarmless | LaserBlended);
    if (t == 300) l->flags |= LaserBlended;
    // 99 steps of 655 take off 64845, so 555 of the 65400 is left when the laser is removed.
    if (t >= 301 && t < 400) l->alpha -= 655;
    if (t == 400) l->flags |= LaserRemove;
}

void timelineSweep(Laser* l, int32_t t) {
    if (t < 60) {
        // 60 steps of 1092 give 65520, nearly full.
        l->alpha += 1092;
        if (t == 5) l->width = 1;
        if (t == 10) l->width = 2;
        if (t == 15) l->width = 3;
    }
    if (t == 60) l->flags &= ~(LaserHarmless | LaserBlended);
    // 63 steps of one unit swing the beam from 96 to 159, across straight down.
    if (t >= 91 && t < 154) {
        l->angle += 1;
        l->flags |= LaserRecompute;
    }
    if (t >= 201 && t < 300) l->alpha -= 655;
    if (t == 300) l->flags |= LaserRemove;
}

// With param 0 the harmless bit is never cleared: the flash is a line for 20 frames and a strip
// for 10. Other values follow the slow timeline.
void timelineFlash(Laser* l, int32_t t) {
    if (l->param != 0) {
        timelineSlow(l, t);
        return;
    }
    if (t == 20) l->width = 3;
    if (t == 30) l->flags |= LaserRemove;
}

void timelineSpiral(Laser* l, int32_t t) {
    if (t < l->param) {
        l->angle += 7;
        l->flags |= LaserRecompute;
    }
    // The last beam of phaseSpiral stops turning at 15 * 32 = 480, so the pattern stands still for
    // 32 frames before it becomes harmful.
    if (t == 512) {
        l->width = 2;
        l->flags &= ~LaserHarmless;
    }
    if (t == 612) l->flags |= LaserBlended;
    if (t >= 613 && t < 632) l->alpha -= 3276;
    if (t == 632) l->flags |= LaserRemove;
}

// A warning line for 120 frames, then at once the widest strip for 60.
void timelineCage(Laser* l, int32_t t) {
    if (t == 120) {
        l->width = 4;
        l->flags &= ~LaserHarmless;
    }
    if (t == 180) l->flags |= LaserRemove;
}

void timelineStar(Laser* l, int32_t t) {
    // Beam i makes i steps of 32 and ends at 128 + 32 * i, so after 15 frames the 16 beams cover a
    // full turn evenly.
    if (t < l->param) {
        l->angle += 32;
        l->flags |= LaserRecompute;
    }
    if (t == 180) {
        l->width = 2;
        l->flags &= ~LaserHarmless;
    }
    if (t == 300) l->flags |= LaserRemove;
}

void runTimeline(Laser* l) {
    static void (*const timelines[8])(Laser*, int32_t) = {
        nullptr, timelineSlow, timelineSweep, timelineFlash, timelineSpiral, timelineCage, timelineStar, nullptr};
    // A kind with no entry keeps its state and goes only by straying. Age counts up from 0 by one
    // an update, which the timelines rely on, as they test for exact frames.
    if (l->kind >= 0 && l->kind < 8 && timelines[l->kind] != nullptr) timelines[l->kind](l, l->age);
}

int32_t clampTo(int32_t v, int32_t limit) {
    return v < -limit ? -limit : (v > limit ? limit : v);
}

// Squared integer distance from the point (cx, cy) to the laser's 512 × 8 rectangle.
int64_t distanceToBeam(const Laser* l, int32_t cx, int32_t cy) {
    int64_t mx = l->midX >> 16, my = l->midY >> 16;
    int64_t dx = cx - mx, dy = cy - my;
    int64_t s = sinFixed(l->angle), c = cosFixed(l->angle);
    // u is the offset across the beam and v along it, in 16.16, clamped to the rectangle and then
    // turned back to give its nearest point. At angle 0 with dx = 100 and dy = 20, u is cut from
    // 20 to 4, the nearest point is (mx + 100, my + 4) and the result is 16 * 16 = 256. The
    // half-width of 4 does not depend on the drawn width.
    int32_t u = clampTo((int32_t)(-dx * s + dy * c), 4 << 16);
    int32_t v = clampTo((int32_t)(dx * c + dy * s), 256 << 16);
    // Both factors are 16.16, so the product has 32 fraction bits and needs 64-bit arithmetic.
    int64_t px = mx + (((int64_t)v * c - (int64_t)u * s) >> 32);
    int64_t py = my + (((int64_t)v * s + (int64_t)u * c) >> 32);
    int64_t ex = cx - px, ey = cy - py;
    return ex * ex + ey * ey;
}

void laserHitsPlayer(const Laser* l) {
    damagePlayer(1, l->burst & 1, l->colour, 120, 600);
    // A full effect pool cuts the chains short, but the damage, popup and hit count still go
    // through.
    for (int32_t i = 0; i < l->burst; i++) {
        if (laserEffectCount >= LaserEffectLimit) break;
        laserEffectCount++;
        addSparkChains(player.x, player.y, l->colour);
    }
    popupAdd(popupText(PopupLaserHit), 0xCE59, PopupFromRight, -3, 0, 0);
    laserHits++;
}

bool stepGlow(LaserGlow& g) {
    // Alpha rises until life falls below 120 and then drops at the same rate. A glow of life 180
    // gets 61 rising steps and peaks at 33306, about half; one of life 400 reaches the cap.
    if (g.life >= 120) {
        g.alpha += 546;
        if (g.alpha > one) g.alpha = one;
    } else {
        g.alpha -= 546;
    }
    // Scale grows to one half in about 20 frames and shrinks again over the last 20.
    if (g.life >= 20) {
        g.scale += 1638;
        if (g.scale > one / 2) g.scale = one / 2;
    } else {
        g.scale -= 1638;
    }
    bool gone = g.life < 0;
    g.life -= 1;
    return !gone;
}

bool stepChain(SparkChain& chain) {
    // Followers first, each taking the place its leader had a frame ago; the head steers last.
    for (int32_t k = 8; k >= 0; k--) {
        SparkSegment& s = chain.segments[k];
        // After 120 steps at full strength, 40 steps of 1638 leave 16 of 65536; the next goes
        // below 0 and ends the chain.
        if (s.life > 0) s.life--;
        else s.intensity -= 1638;
        if (k > 0) {
            const SparkSegment& lead = chain.segments[k - 1];
            s.x = lead.lastX;
            s.y = lead.lastY;
            s.angle = lead.lastAngle;
        } else {
            // Separate variables fix the order of the two draws, which a single expression would
            // not.
            int32_t r1 = gameRandomNext(), r2 = gameRandomNext();
            s.angle += r1 % 65 - r2 % 65;
            // One and a half pixels a frame along the new angle.
            s.x += (3 * cosFixed(s.angle)) >> 1;
            s.y += (3 * sinFixed(s.angle)) >> 1;
        }
        s.lastX = s.x;
        s.lastY = s.y;
        s.lastAngle = s.angle;
    }
    // The segments start with equal life and intensity and fade in step, so the head can answer
    // for the chain.
    return chain.segments[0].intensity >= 0;
}

} // namespace

uint16_t laserLineColour(int32_t colour) {
    static const uint16_t colours[8] = {0x001F, 0x07FF, 0x07E0, 0xFFE0, 0xF800, 0xF81F, 0x781F, 0xFFFF};
    return (colour >= 1 && colour <= 7) ? colours[colour] : colours[0];
}

// Must run after a change of start or angle, or drawing and hit test use the old line. The shift
// by 9 multiplies by 512, the beam length. Angles are not reduced to one turn, so the sine
// procedures must take values such as 256 + 73 * 6 = 694.
void laserEndpoints(Laser* l) {
    l->endX = l->startX + (cosFixed(l->angle) << 9);
    l->endY = l->startY + (sinFixed(l->angle) << 9);
    // Halving before adding avoids overflow of the 32-bit sum; the last term restores the unit
    // lost when both are odd: 3 and 5 give 1 + 2 + 1 = 4.
    l->midX = (l->startX >> 1) + (l->endX >> 1) + (l->startX & l->endX & 1);
    l->midY = (l->startY >> 1) + (l->endY >> 1) + (l->startY & l->endY & 1);
}

Laser* spawnLaser(int32_t startX, int32_t startY, int32_t angle, int32_t alpha, int32_t kind, int32_t colour,
                  int32_t param, int32_t burst, int32_t flags) {
    // Zeroed fields matter: width 0 makes the laser begin as a warning line, and age 0 starts its
    // timeline.
    Laser l{};
    l.startX = startX;
    l.startY = startY;
    l.angle = angle;
    l.alpha = alpha;
    l.kind = kind;
    l.colour = colour;
    l.param = param;
    l.burst = burst;
    l.flags = flags;
    laserEndpoints(&l);
    return listPushFront(&laserList, l);
}

void runLaserStart(Enemy* e) {
    static void (*const phases[8])(Enemy*, int32_t) = {nullptr,     phaseAimed, phaseSweep, phaseFlashes,
                                                       phaseSpiral, phaseCage,  phaseStar,  nullptr};
    // The timer is read here but not advanced. The phases test for exact frames, so it has to pass
    // through each value once.
    if (e->laserKind >= 0 && e->laserKind < 8 && phases[e->laserKind] != nullptr)
        phases[e->laserKind](e, e->laserTimer);
}

void updateLasers() {
    for (ObjectNode* n = laserList.first(); n != nullptr;) {
        Laser* l = listPayload<Laser>(n);
        // The timeline comes first, so a laser that sets LaserRemove goes in this same pass, and a
        // new angle reaches the endpoints before the pass ends.
        runTimeline(l);
        l->age += 1;
        int32_t mx = l->midX >> 16, my = l->midY >> 16;
        // The margin of 300 round a 640 x 480 view is more than the half-length of 256, so a beam
        // removed here no longer reaches the view.
        bool strayed = mx < cameraX - 300 || mx > cameraX + 940 || my < cameraY - 300 || my > cameraY + 780;
        if (strayed || (l->flags & LaserRemove)) {
            laserCount--;
            // Unlinking yields the next node, so the loop must not read n->next afterwards.
            n = listNodeUnlink(n);
            continue;
        }
        if (l->flags & LaserRecompute) {
            laserEndpoints(l);
            l->flags &= ~LaserRecompute;
        }
        n = n->next;
    }
}

void checkLaserHits() {
    // Invincibility stops grazes as well as hits.
    if (player.invincibleFrames > 0) return;
    int32_t cx = (player.x >> 16) + 32, cy = (player.y >> 16) + 32;
    for (ObjectNode* n = laserList.first(); n != nullptr; n = n->next) {
        Laser* l = listPayload<Laser>(n);
        if (l->flags & LaserHarmless) continue;
        int64_t d2 = distanceToBeam(l, cx, cy);
        // Within 30 pixels of the beam a tick is added, and the third scores a graze. Ticks are
        // kept when the player moves away, so they need not be consecutive.
        if (d2 < 900 && ++l->grazeTicks >= 3) {
            playBulletSound(SoundGraze0);
            player.grazeCount += 1;
            player.grazeReadoutFrames = 90;
            l->grazeTicks = 0;
        }
        // Less than 4 pixels from the rectangle is a hit. The loop stops there, so one call deals
        // at most one laser hit.
        if (d2 < 16) {
            laserHitsPlayer(l);
            return;
        }
    }
}

void addLaserGlow(int32_t x, int32_t y, int32_t life) {
    listPushFront(&laserGlowList, LaserGlow{x, y, 0, 0, life});
}

void addSparkChains(int32_t x, int32_t y, int32_t colour) {
    int32_t angle = gameRandomNext() & 511;
    SparkChain chain{};
    for (SparkSegment& s : chain.segments) {
        // The last position equals the start, so followers have a valid place to copy on the first
        // step. The chain then unrolls from one point: segment k first moves on step k + 1.
        s = SparkSegment{x, y, x, y, angle, angle, colour, 120, one};
    }
    listPushFront(&sparkChainList, chain);
}

// Both lists give their places back to the one shared count.
void updateLaserEffects() {
    for (ObjectNode* n = laserGlowList.first(); n != nullptr;) {
        if (stepGlow(*listPayload<LaserGlow>(n))) {
            n = n->next;
        } else {
            laserEffectCount--;
            n = listNodeUnlink(n);
        }
    }
    for (ObjectNode* n = sparkChainList.first(); n != nullptr;) {
        if (stepChain(*listPayload<SparkChain>(n))) {
            n = n->next;
        } else {
            laserEffectCount--;
            n = listNodeUnlink(n);
        }
    }
}

void playLaserSound(int32_t id) {
    if (id < 0 || id > 1) return;
    // The first idle copy plays; if the three are busy, the request is dropped.
    for (SoundClip clip : laserSounds[id]) {
        if (clip != nullptr && !soundIsPlaying(clip)) {
            soundPlay(clip);
            return;
        }
    }
}

int loadLaserImages() {
    // The height of 240 fits the strips exactly: the last block starts at row 112 and holds 8 * 16
    // rows.
    if (pictureLoad(&gameArchive, "2/action/lazar/lazar.gif", &laserImage, 512, 240) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/action/lazar/lazareffect.gif", &laserEffectImage, 192, 128) != 0) return 1;
    return 0;
}

int loadLaserSounds() {
    for (int id = 0; id < 2; id++) {
        SoundClip* copies = laserSounds[id];
        // The clip is built from the archive's last loaded data, so it must be created before the
        // next load.
        if (archiveLoad(&gameArchive, laserSoundFiles[id]) != 0 ||
            soundClipCreate(&copies[0], gameArchive.lastData, gameArchive.lastSize) != 0) {
            std::fprintf(stderr, "vantor: the laser sound %s is missing or damaged\n", laserSoundFiles[id]);
            return 1;
        }
        soundSetVolume(copies[0], seVolume);
        for (int k = 1; k < 3; k++) copies[k] = platformSoundDuplicate(copies[0]);
    }
    return 0;
}

// Lists and counts are cleared together; a count left over would keep laserRoom or glowAt refusing
// places that are free. Images and sounds stay loaded.
void lasersReset() {
    listFreeAll(&laserList);
    laserCount = 0;
    listFreeAll(&laserGlowList);
    listFreeAll(&sparkChainList);
    laserEffectCount = 0;
    laserHits = 0;
}

// Also empties the lists, so no laser or effect outlives the pictures it is drawn from.
void freeLasers() {
    lasersReset();
    surfaceRelease(&laserImage);
    surfaceRelease(&laserEffectImage);
    for (auto& copies : laserSounds)
        for (SoundClip& clip : copies) soundClipRelease(&clip);
}
