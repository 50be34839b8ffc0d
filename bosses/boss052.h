// Boss 052, the ice swordsman: its projectile and effect records, for its two files and the tests.
#pragma once
#include <cstdint>

struct Boss;

struct IceObject {
    int32_t x, y;   // 16.16
    int32_t vx, vy; // 16.16 per frame
    int32_t spin;
    int32_t tick;
    int32_t kind; // IceKind
    int32_t frame;
    int32_t opacity; // 16.16
};
enum IceKind : int32_t { IceSlash = 0, IceShard = 1, IceShatter = 2 };

struct IceEffect {
    int32_t x, y; // 16.16
    int32_t angle;
    int32_t tick;
    int32_t kind; // IceEffectKind
    int32_t frame;
    int32_t chain;
    int32_t size; // 16.16
};
enum IceEffectKind : int32_t { IceImpact = 0, IceBurst = 1, IceFrost = 2 };

// Redraws the hit-point panel from the tool sheet and sets hpShown.
void boss052DrawPanel(Boss* b);
void boss052DrawBody(uint16_t* bits, int32_t pitch);
void boss052DrawProjectiles(uint16_t* bits, int32_t pitch);
void boss052DrawEffects(uint16_t* bits, int32_t pitch);
