// The autoplay policy: the pad word a player would press next frame, chosen from the running
// stage's state. It only reads the game; the game sees nothing but the pad word it returns.
#pragma once
#include <cstdint>

// Forgets what the policy remembers between frames (the word it chose last) and sets whether the
// hero walks into enemies whose bodies hurt, to be hurt once and knock them out with the hit's
// burst, instead of around them. Call before a run.
void autoplayReset(bool touchHalos = false);
// The pad bits (PAD_* of shell/input.h) to hold during the next frame, from the state the last
// frame left: Ctrl through the stage title and the talks; in the action phase right, jumps
// planned by looking ahead over the tile map, reflects at bullets that come near.
uint32_t autoplayChoose();
// The way the hero heads now (1 right, −1 left) and how far along the stage's course it stands;
// on most stages that is right, and the hero's x.
int32_t autoplayHeading();
int32_t autoplayProgress();
