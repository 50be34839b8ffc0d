// The enemies' and bullets' part of the stage's load, reset, update, contact and draw orders,
// kept in a file of its own so that the bullet pool's names and the shared effect particles'
// names never meet in one translation unit.
#pragma once
#include <cstdint>

// StageStart: the enemy resources, then the bullet sheets and sounds. Returns 0 or 1.
int stageCombatLoad();
// StageSetup: enemies, their scripts and the bullet lists emptied.
void stageCombatReset();
// StageRelease: everything the two modules hold.
void stageCombatFree();
// Action update step 1's first part: enemy spawning from the enemy script.
void stageCombatSpawn();
// Action update step 3's first part: enemies, enemy effects, shock waves, bullets, bullet effects.
void stageCombatUpdate();
// Action contacts up to the item call: bullets against the player, reflect fields against
// bullets, hit bursts against enemies.
void stageCombatContactsBeforeItemCall();
// Chains against enemies, then enemies touching the player.
void stageCombatContactsAfterItemCall();
// The last contact: shock waves against bullets.
void stageCombatShockWaves();
// Action draw: bullets and shock waves (before the lasers), enemies, enemy effects and bullet
// effects (after them).
void stageCombatDrawBullets(uint16_t* bits, int32_t pitch);
void stageCombatDrawEnemies(uint16_t* bits, int32_t pitch);
