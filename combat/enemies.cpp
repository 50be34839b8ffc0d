// The enemy lifecycle: creation, the per-frame update, animation, damage and death, the contact
// passes against the player's attacks and body, and the enemy module's load and release.
#include "combat/enemies.h"

#include <cstdio>

#include "combat/bullet_patterns.h"
#include "combat/bullets.h"
#include "combat/lasers.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "resources/archive.h"
#include "shell/settings.h"
#include "shell/sine.h"
#include "sound/sound.h"
#include "stage/popup.h"
#include "stage/popup_texts.h"
#include "stage/stage_globals.h"

// Runs the life of the ordinary enemies from creation to removal. updateEnemies walks enemyList
// and lets updateEnemy move, time and age an enemy, then either animates it or unlinks it as
// strayed or expired. The contact passes walk the same list and send hits through damageEnemy,
// which stuns the enemy or has killEnemy play out its death before the node goes. Removal in both
// paths goes through removeEnemy, which keeps enemyCount in step with the list and returns the
// node to continue from.
Surface* enemyImage;
Surface* enemyToolImage;
Surface* shockImage;
Surface* enemyEffectImage;
ObjectList enemyList;
int32_t enemyCount;
int32_t enemyKills;
void (*enemyDropItems)(int32_t x, int32_t y, int32_t dropBits);

namespace {

struct EnemySoundSpec {
    const char* file;
    int copies;
};
const EnemySoundSpec soundSpecs[EnemySoundCount] = {
    {"2/action/enemy/dam0.oto", 5},  {"2/action/enemy/dead0.oto", 2}, {"2/action/enemy/dead1.oto", 2},
    {"2/action/enemy/dead2.oto", 2}, {"2/action/enemy/dead3.oto", 2}, {"2/action/enemy/shock0.oto", 1},
};
// Must be at least the largest copy count in soundSpecs, because loadEnemySounds writes that many
// handles into one row. Shorter rows end in null handles, which playEnemySound skips.
constexpr int maxCopies = 5;
SoundClip enemySounds[EnemySoundCount][maxCopies];

bool outsideStrayMargin(int32_t px, int32_t py) {
    return px < cameraX - 300 || px > cameraX + 940 || py < cameraY - 300 || py > cameraY + 780;
}

// Kinds 1 … 12 give a constant drift on the first frame; 13 … 18 swing with the age.
void moveEnemy(Enemy* e) {
    static const int32_t drift[6] = {-0x4000, 0x4000, -0x8000, 0x8000, -0xC000, 0xC000};
    int32_t k = e->moveKind;
    if (k >= 1 && k <= 6) {
        if (e->age == 0 && e->vx == 0) e->vx = drift[k - 1];
    } else if (k >= 7 && k <= 12) {
        if (e->age == 0 && e->vy == 0) e->vy = drift[k - 7];
    } else if (k >= 13 && k <= 18) {
        // The cosine sets the velocity, not the position, so at age 0 the enemy leaves the middle
        // of its swing at full speed. Kinds 13 and 16 peak at 2 pixels a frame, 14 and 17 at 1, 15
        // and 18 at a half.
        int32_t c = cosFixed(e->age);
        int32_t swing = (k == 13 || k == 16) ? c * 2 : (k == 14 || k == 17) ? c : c >> 1;
        if (k <= 15) e->vx = swing;
        else e->vy = swing;
    }
}

// One phase clock: runs the phase procedure while its bit is set, else waits for the interval.
void stepPhase(Enemy* e, bool running, int32_t bit, int32_t interval, int32_t* timer, void (*phase)(Enemy*)) {
    if (interval == 0) return;
    if (running) {
        phase(e);
        *timer += 1;
        return;
    }
    *timer += 1;
    // With an interval of 3 the bit is set on the third waiting frame, and the procedure first
    // runs on the next frame, with the timer back at 0.
    if (*timer >= interval) {
        e->flags |= bit;
        *timer = 0;
    }
}

ObjectNode* removeEnemy(ObjectNode* node) {
    enemyCount--;
    return listNodeUnlink(node);
}

void loopFrame(Enemy* e, int32_t first, int32_t last) {
    if (++e->frame > last) e->frame = first;
}

void dropAt(const Enemy* e) {
    if (enemyDropItems != nullptr) enemyDropItems(e->x, e->y, e->flags);
}

void killEnemy(Enemy* e, int32_t attackKind, int32_t chainAngle) {
    playEnemySound(EnemySoundDeath0 + (e->colour & 3));
    dropAt(e);
    if (e->animState == 1 || e->animState == 3) dropAt(e);
    // addShockWave does not test the limit, so the wave is tested and counted here first. With 8
    // waves running the enemy dies without a wave or its sound.
    if ((e->flags & EnemyAura4) && shockCount < ShockWaveLimit) {
        shockCount++;
        playEnemySound(EnemySoundShock);
        addShockWave(e->x, e->y);
    }
    int32_t deathKind;
    if (attackKind == AttackHitBurst)
        deathKind = ((enemyEffectCount + 1) & 1) ? EnemyEffectDeathA : EnemyEffectDeathB;
    else
        deathKind = (chainAngle & 1) ? EnemyEffectDeathA : EnemyEffectDeathB;
    // Added ahead of the 32 debris pieces so that the death effect gets the slot when the pool is
    // nearly full; addEnemyEffect drops what does not fit.
    addEnemyEffect(deathKind, e->x, e->y, e->colour, 0);
    for (int32_t i = 0; i < 32; i++) addEnemyEffect(EnemyEffectDebris, e->x, e->y, i & 7, 0);
    if (attackKind == AttackHitBurst) {
        // The dying enemy is still counted here, because damageEnemy removes it after this call:
        // the popup shows when 4, 8, 12 … enemies were alive with this one included.
        if (enemyCount % 4 == 0) popupAdd(popupText(PopupBurstKill), 0xF800, PopupFromRight, -4, 0, 0);
    } else {
        // Four ages in 16 give a popup: 35 leaves 3 and picks the fourth text, 36 leaves 4 and
        // shows none.
        int32_t which = e->age % 16;
        if (which >= 0 && which <= 3)
            popupAdd(popupText((PopupText)(PopupChainKill0 + which)), 0xFFE0, PopupFromRight, -4, 0, 0);
    }
    enemyKills++;
}

int64_t distanceSquared(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    int64_t dx = (int64_t)ax - bx, dy = (int64_t)ay - by;
    return dx * dx + dy * dy;
}

void visitShockWaves(void (*visit)(int32_t cx, int32_t cy, int32_t age)) {
    for (ObjectNode* n = shockList.first(); n != nullptr; n = n->next) {
        const ShockWave* w = listPayload<ShockWave>(n);
        visit(w->x >> 16, w->y >> 16, w->age);
    }
}

} // namespace

// Fields not copied from the entry start at 0; without an entry that includes hp, so the first hit
// kills. The entry pointer is kept so that updateEnemies can record a stray, and the entry must
// therefore outlive the enemy.
Enemy* createEnemy(EnemyScriptEntry* entry, int32_t x, int32_t y) {
    Enemy e{};
    e.x = x;
    e.y = y;
    e.script = entry;
    if (entry != nullptr) {
        e.age = entry->savedAge;
        e.graphic = entry->graphic;
        e.moveKind = entry->moveKind;
        e.animLoops = entry->animLoops;
        e.hp = entry->hp;
        e.shotInterval = entry->shotInterval;
        e.shotPattern = entry->shotPattern;
        e.bulletClass = entry->bulletClass;
        e.laserInterval = entry->laserInterval;
        e.laserKind = entry->laserKind;
        e.colour = entry->colour;
        e.burst = entry->burst;
        e.flags = entry->flags;
    }
    return listPushFront(&enemyList, e);
}

int updateEnemy(Enemy* e) {
    // A stun stops movement, both phase clocks and ageing, and leaves just the stray test running;
    // animateEnemy counts it down. A pause stops movement alone.
    if (e->stun == 0) {
        if (e->pause > 0) {
            e->pause--;
        } else {
            moveEnemy(e);
            if (e->vx != 0 || e->vy != 0) {
                e->x += e->vx;
                e->y += e->vy;
            }
            if (e->speed != 0) {
                int32_t vx, vy;
                velocityFromAngle(e->angle, e->speed, &vx, &vy);
                e->x += vx;
                e->y += vy;
            }
        }
        // Both clocks test this copy, so a flag changed by the shot pattern reaches the laser
        // clock on the next frame.
        int32_t flags = e->flags;
        stepPhase(e, (flags & EnemyShooting) != 0, EnemyShooting, e->shotInterval, &e->shotTimer, runShotPattern);
        stepPhase(e, (flags & EnemyLasering) != 0, EnemyLasering, e->laserInterval, &e->laserTimer, runLaserStart);
        e->age += 1;
        if (e->age == 1024 || e->age == 2048 || e->age == 3072 || e->age == 4096) {
            e->pause = 120;
            // The last argument is the effect's life in frames, and it releases one orb every 32:
            // age 1024 gives 32 and one orb, age 3072 gives 96 and three.
            addEnemyEffect(EnemyEffectMilestone, e->x, e->y, e->colour, 32 * (e->age / 1024));
        }
        // Tested ahead of the stray margin, so an enemy that reaches this age outside the margin
        // expires and is not marked to return.
        if (e->age >= EnemyLifetime) {
            addEnemyEffect(EnemyEffectExpiry, e->x, e->y, 0, 0);
            return 2;
        }
    }
    return outsideStrayMargin(e->x >> 16, e->y >> 16) ? 1 : 0;
}

void animateEnemy(Enemy* e) {
    if (e->stun > 0) {
        // The test sees the value before the decrement: from 60, the frame advances at 57, 53 and
        // so on down to 1.
        if ((e->stun--) % 4 == 1) loopFrame(e, 12, 15);
        return;
    }
    e->animTick += 1;
    switch (e->animState) {
    case 0:
        if (e->animTick >= 15) {
            loopFrame(e, 0, 3);
            e->animTick = 0;
        }
        // animLoops counts frames, not turns of the animation: 120 leaves this state after 120
        // updates. State 2 counts the same number back down.
        if (++e->animCount == e->animLoops) e->animState = 1;
        break;
    case 1:
        if (e->animTick >= 60) {
            e->frame += 1;
            e->animTick = 0;
        }
        if (e->frame > 7) {
            // A stun during this state leaves a frame from 12 to 15 behind, which ends the change
            // at once and restarts at 8.
            if (e->frame > 11) e->frame = 8;
            e->animState = 2;
        }
        break;
    case 2:
        if (e->animTick >= 15) {
            loopFrame(e, 8, 11);
            e->animTick = 0;
        }
        if (--e->animCount <= 0) e->animState = 3;
        break;
    default:
        if (e->animTick >= 60) {
            e->frame -= 1;
            e->animTick = 0;
        }
        if (e->frame <= 0) {
            e->frame = 0;
            e->animState = 0;
        }
        break;
    }
}

void updateEnemies() {
    for (ObjectNode* n = enemyList.first(); n != nullptr;) {
        Enemy* e = listPayload<Enemy>(n);
        int result = updateEnemy(e);
        if (result == 0) {
            animateEnemy(e);
            n = n->next;
            continue;
        }
        // An expired enemy (2) leaves its entry untouched, so only a stray is recorded for another
        // appearance.
        if (result == 1 && e->script != nullptr) {
            e->script->state = EntryStrayed;
            e->script->savedAge = e->age;
        }
        n = removeEnemy(n);
    }
}

ObjectNode* damageEnemy(ObjectNode* node, int32_t attackKind, int32_t chainAngle) {
    Enemy* e = listPayload<Enemy>(node);
    // On 32 bits with wrapping: the lowest hp a damaged script can give turns high, not overflowing.
    e->hp = (int32_t)((uint32_t)e->hp - 1u);
    if (e->hp > 0) {
        // A survivor loses its shot phase, while the laser clock keeps its state. The pause starts
        // counting only when the stun is over, so the enemy stands still for 60 + 240 = 300
        // frames.
        e->flags &= ~EnemyShooting;
        e->shotTimer = 0;
        e->stun = 60;
        e->pause = 240;
        e->frame = 12;
        playEnemySound(EnemySoundDamage);
        addEnemyEffect(EnemyEffectDebris, e->x, e->y, e->hp & 7, 0);
        return node->next;
    }
    killEnemy(e, attackKind, chainAngle);
    return removeEnemy(node);
}

void enemiesHitByBursts() {
    for (ObjectNode* b = player.effects.first(); b != nullptr; b = b->next) {
        const PlayerEffect* burst = listPayload<PlayerEffect>(b);
        if (burst->kind != EffectHitBurst) continue;
        // The circle grows 8 pixels per counter step, plus the 14 that is also the enemy's half
        // size in the contact box: counter 5 gives 54. Stun is not tested, so an enemy inside
        // loses 1 hp at each call.
        int64_t r = 8 * (int64_t)burst->counter + 14;
        for (ObjectNode* n = enemyList.first(); n != nullptr;) {
            const Enemy* e = listPayload<Enemy>(n);
            if (distanceSquared(e->x >> 16, e->y >> 16, burst->x >> 16, burst->y >> 16) < r * r)
                n = damageEnemy(n, AttackHitBurst, 0);
            else
                n = n->next;
        }
    }
}

void enemiesHitByChains() {
    for (ObjectNode* c = player.chains.first(); c != nullptr; c = c->next) {
        const ChainSegment* s = listPayload<ChainSegment>(c);
        if (s->segmentIndex != 0 || !s->launched || !s->active) continue;
        for (ObjectNode* n = enemyList.first(); n != nullptr;) {
            const Enemy* e = listPayload<Enemy>(n);
            // 254 is a squared distance, just under 16 pixels: an offset of (15, 5) gives 250 and
            // hits, (16, 0) gives 256 and misses. The stun test keeps a head resting on an enemy
            // from hitting it on every frame.
            if (e->stun == 0 && distanceSquared(e->x >> 16, e->y >> 16, s->x >> 16, s->y >> 16) < 254)
                n = damageEnemy(n, AttackChain, s->angle);
            else
                n = n->next;
        }
    }
}

void enemiesTouchingPlayer() {
    if (player.invincibleFrames > 0) return;
    int32_t cx = (player.x >> 16) + 32, py = player.y >> 16;
    for (ObjectNode* n = enemyList.first(); n != nullptr; n = n->next) {
        const Enemy* e = listPayload<Enemy>(n);
        if (!(e->flags & EnemyHalo)) continue;
        int32_t ex = e->x >> 16, ey = e->y >> 16;
        // The player's box is 16 by 80 pixels, the enemy's 28 square. They overlap when ex is less
        // than 22 pixels from cx and ey lies strictly between py − 22 and py + 86.
        if (cx + 8 > ex - 14 && cx - 8 < ex + 14 && py + 72 > ey - 14 && py - 8 < ey + 14) {
            damagePlayer(1, e->burst & 1, e->colour, 120, 600);
            popupAdd(popupText(PopupEnemyContact), 0x001F, PopupFromRight, -4, 0, 0);
            return;
        }
    }
}

void shockWavesCancelBullets() {
    for (ObjectNode* n = shockList.first(); n != nullptr; n = n->next) {
        const ShockWave* w = listPayload<ShockWave>(n);
        shockCancelBulletsAt(w->x >> 16, w->y >> 16, 3 * w->age);
    }
}

const Enemy* nearestEnemy(int32_t x, int32_t y) {
    const Enemy* best = nullptr;
    int32_t bestDistance = 10000;
    for (ObjectNode* n = enemyList.first(); n != nullptr; n = n->next) {
        const Enemy* e = listPayload<Enemy>(n);
        int32_t dx = (e->x >> 16) - (x >> 16), dy = (e->y >> 16) - (y >> 16);
        int32_t d = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
        // The strict comparison keeps the first of equals, which is the newer enemy.
        if (d < bestDistance) {
            bestDistance = d;
            best = e;
        }
    }
    return best;
}

void playEnemySound(int32_t id) {
    if (id < 0 || id >= EnemySoundCount) return;
    for (SoundClip clip : enemySounds[id]) {
        if (clip != nullptr && !soundIsPlaying(clip)) {
            soundPlay(clip);
            return;
        }
    }
}

int loadEnemyImages() {
    if (pictureLoad(&gameArchive, "2/action/enemy/enemy.gif", &enemyImage, 512, 512) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/action/enemy/enemytool.gif", &enemyToolImage, 512, 256) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/action/enemy/enemybullet.gif", &shockImage, 128, 128) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/action/enemy/enemyeffect.gif", &enemyEffectImage, 1024, 512) != 0) return 1;
    return 0;
}

int loadEnemySounds() {
    for (int id = 0; id < EnemySoundCount; id++) {
        SoundClip* copies = enemySounds[id];
        if (archiveLoad(&gameArchive, soundSpecs[id].file) != 0 ||
            soundClipCreate(&copies[0], gameArchive.lastData, gameArchive.lastSize) != 0) {
            std::fprintf(stderr, "vantor: the enemy sound %s is missing or damaged\n", soundSpecs[id].file);
            return 1;
        }
        soundSetVolume(copies[0], seVolume);
        for (int k = 1; k < soundSpecs[id].copies; k++) copies[k] = platformSoundDuplicate(copies[0]);
    }
    patternEnemySound = playEnemySound;
    return 0;
}

void enemiesReset() {
    enemyScriptReset();
    listFreeAll(&enemyList);
    enemyCount = 0;
    listFreeAll(&enemyEffectList);
    enemyEffectCount = 0;
    listFreeAll(&shockList);
    shockCount = 0;
    enemyKills = 0;
    shockWaveSource = visitShockWaves;
}

void freeEnemies() {
    enemiesReset();
    // enemiesReset has just installed this hook again, so it can be cleared only after that call.
    shockWaveSource = nullptr;
    if (patternEnemySound == playEnemySound) patternEnemySound = nullptr;
    surfaceRelease(&enemyImage);
    surfaceRelease(&enemyToolImage);
    surfaceRelease(&shockImage);
    surfaceRelease(&enemyEffectImage);
    for (auto& copies : enemySounds)
        for (SoundClip& clip : copies) soundClipRelease(&clip);
}
