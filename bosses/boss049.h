// Boss 049, the money thrower: its money objects, for the tests and the module's two files.
#pragma once
#include <cstdint>

struct MoneyObject {
    int32_t x, y;   // 16.16
    int32_t vx, vy; // 16.16 per frame
    int32_t speed;  // 16.16
    int32_t angle;  // 0..511
    int32_t timer;
    int32_t kind; // MoneyKind
    int32_t variant;
    int32_t phase;
};

enum MoneyKind : int32_t {
    MoneyPile = 0,
    MoneySpray = 1,
    MoneyThrown = 2,
    MoneyBundle = 3,
};

struct MoneySparkle {
    int32_t x, y; // 16.16
    int32_t opacity;
};

// The touch half-size of a kind in pixels.
int32_t moneyHalfSize(int32_t kind);
// Prints the status panel of the boss into the module's panel surface.
struct Boss;
void boss049DrawPanel(Boss* b);
