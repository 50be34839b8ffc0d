// Falling star-stones for the autoplay policy (the stages whose sky throws them): where every
// meteor and fragment now in flight will be on each of the next frames, so that a plan can count
// a meeting with one as a hurt.
#pragma once
#include <cstdint>
#include <vector>

struct StonePoint {
    int32_t x, y; // map pixels
};

// The pieces' places for frames 0 … frames − 1 from now: a meteor goes on at its speed until its
// centre enters a solid tile, where it breaks into four fragments that fly on through anything.
// Empty when no piece is in flight.
std::vector<std::vector<StonePoint>> stonePaths(int32_t frames);
// Whether a hero sprite at map pixel (x, y) meets any of `pieces`, with `margin` pixels to spare.
bool stoneTouches(int32_t x, int32_t y, const std::vector<StonePoint>& pieces, int32_t margin);
