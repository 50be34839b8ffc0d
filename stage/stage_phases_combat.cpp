// The enemies' and bullets' steps of the stage orders.
#include "stage/stage_phases_combat.h"

#include "combat/bullets.h"
#include "combat/enemies.h"

// Forwards the enemy and bullet steps of loading, resetting, updating, contact tests and drawing
// to their modules in a fixed order, keeping no state of its own. Loading stops at the first
// failure and frees nothing; that is left to stageCombatFree.
int stageCombatLoad() {
    if (loadEnemyImages() != 0 || loadEnemySounds() != 0) return 1;
    return loadBulletSheets() != 0 || loadBulletSounds() != 0 ? 1 : 0;
}

void stageCombatReset() {
    enemiesReset();
    bulletsReset();
}

void stageCombatFree() {
    freeEnemies();
    bulletsRelease();
}

void stageCombatSpawn() {
    spawnEnemiesFromScript();
}

// Same calls in the same order as in actionObjectsUpdate; keep the two alike.
void stageCombatUpdate() {
    updateEnemies();
    updateEnemyEffects();
    updateShockWaves();
    updateBullets();
    updateBulletEffects();
}

void stageCombatContactsBeforeItemCall() {
    checkBulletHits();
    reflectBullets();
    enemiesHitByBursts();
}

void stageCombatContactsAfterItemCall() {
    enemiesHitByChains();
    enemiesTouchingPlayer();
}

void stageCombatShockWaves() {
    shockWavesCancelBullets();
}

void stageCombatDrawBullets(uint16_t* bits, int32_t pitch) {
    drawBullets(bits, pitch);
    drawShockWaves(bits, pitch);
}

void stageCombatDrawEnemies(uint16_t* bits, int32_t pitch) {
    drawEnemies(bits, pitch);
    drawEnemyEffects(bits, pitch);
    drawBulletEffects(bits, pitch);
}
