// The pattern gallery's stage: what each shot pattern needs around it to show itself (difficulty,
// the firing enemy's hit points and class, the player's state over time).
#pragma once
#include <cstdint>

struct Enemy;

// How the player behaves during a pattern's run.
enum GalleryPlayer : int32_t {
    GalleryStanding = 0,  // on the ground the whole time
    GalleryJumping = 1,   // airborne with its first jump, the whole time
    GalleryHopping = 2,   // airborne for 30 frames out of every 90
    GalleryReflecting = 3 // a reflect move of 40 frames starting every 70 frames
};

struct GallerySetup {
    int32_t difficulty;
    int32_t enemyHp;
    int32_t playerHp;
    int32_t playerMode; // GalleryPlayer
    int32_t bulletClass;
    int32_t colour;
};

// The setting under which pattern k shows what it does.
GallerySetup gallerySetup(int32_t k);

// The view stands still over the middle of an empty map (far from world x 0, where retired bullets
// wait for the far cull). The fixed points are in screen pixels.
constexpr int32_t galleryCameraX = 1536, galleryCameraY = 1024;
constexpr int32_t galleryEnemyX = 440, galleryEnemyY = 180;
constexpr int32_t galleryPlayerX = 120, galleryPlayerY = 330; // top-left of the 64×64 box

// Puts the player and the enemy of pattern k at their start; empties the pool.
void galleryStart(int32_t k, const GallerySetup& setup, Enemy* enemy);
// One frame of the stage's order for the pattern: the player's state, the shot procedure while
// the phase runs, the bullets, their effects and the pop-ups.
void galleryStep(const GallerySetup& setup, Enemy* enemy, int32_t frame);
