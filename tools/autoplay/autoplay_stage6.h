// The Clockwork Belfry for the autoplay policy: each falling star-stone is followed along its
// straight line, and hazard tiles hurt on touch (head or feet), so that a plan that meets either
// counts as a hurt.
#pragma once
#include <cstdint>
#include <vector>

struct MeteorTrack {
    int32_t x, y, vx, vy; // 16.16, as the meteor list holds them, at frame `from`
    int32_t from;         // frames from now until it flies (a fragment of a burst still to come)
    int32_t burstAt;      // frames from now until it bursts on a solid tile (fragments never do)
};

// The meteors (and fragments) now in flight, on the stage whose meteors the policy watches,
// followed up to `horizon` frames ahead.
std::vector<MeteorTrack> stage6Meteors(int32_t horizon);
// Whether a hero sprite at map pixel (x, y) is hit by one of them `frame` frames from now.
bool stage6MeteorHits(const std::vector<MeteorTrack>& meteors, int32_t x, int32_t y, int32_t frame);
// Whether a hero sprite at map pixel (x, y) touches a hazard tile with its head or feet, on the
// stage where touching one hurts (always false elsewhere).
bool stage6HazardTouch(int32_t x, int32_t y);
