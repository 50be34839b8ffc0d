// The player's internal spawners, shared by its step, its effect lists and its tests.
#pragma once
#include <cstdint>

// Empties the effect, chain and particle lists and sets chainCount to 0.
void playerListsClear();
// A reflect field, hit burst or call ring at a 16.16 map position.
void addPlayerEffect(int32_t kind, int32_t x, int32_t y);
// The reflect field around the player's centre.
void startReflectField();
// A particle of `kind` at a 16.16 map position; random parts come from GameRandom.
void addParticle(int32_t kind, int32_t x, int32_t y, int32_t param);
// The damage number above the player and the invincibility aura lasting `frames`.
void addDamageNumber(int32_t amount);
void addAura(int32_t frames);
// The 64 sparks that fall from the item gauge when the item value falls back.
void itemGaugeBurst();
// Push-out at the four body probes, and the floor reactions after it.
void playerPushOut();
void playerFloor();
void playerJump();
