// The pattern gallery's stage: settings per pattern and the frame step.
#include "tools/gallery/gallery_setup.h"

#include "combat/bullet_patterns.h"
#include "combat/bullets.h"
#include "combat/enemy_record.h"
#include "objects/player.h"
#include "shell/game_random.h"
#include "stage/popup.h"
#include "stage/stage_globals.h"

GallerySetup gallerySetup(int32_t k) {
    // A spread of classes so the sheet shows many looks; patterns that name their own class
    // override it anyway.
    static const int32_t classes[8] = {9, 29, 5, 30, 11, 41, 12, 33};
    GallerySetup s{DifficultyHard, 3, 4, GalleryStanding, classes[k % 8], k % 8};
    switch (k) {
    case 45:
        s.playerMode = GalleryJumping;
        break;
    case 115:
        s.playerMode = GalleryHopping;
        break;
    case 54:
    case 81:
    case 98:
        s.playerMode = GalleryReflecting;
        break;
    case 52:
        s.enemyHp = 2; // its two lines take colours 0 and 2
        break;
    case 57:
        s.playerHp = 3; // odd: aimed at the player
        break;
    case 121:
        s.enemyHp = 3; // 9 or less fires; 3 gives the six-way fan
        break;
    default:
        break;
    }
    return s;
}

void galleryStart(int32_t k, const GallerySetup& setup, Enemy* enemy) {
    bulletsReset();
    popupClear();
    gameRandomSeed(0x5EED0000u + (uint32_t)k);
    cameraX = galleryCameraX;
    cameraY = galleryCameraY;
    difficulty = (Difficulty)setup.difficulty;
    player.x = (galleryCameraX + galleryPlayerX) << 16;
    player.y = (galleryCameraY + galleryPlayerY) << 16;
    player.hp = setup.playerHp;
    player.state = 0;
    player.reflectTimer = 0;
    *enemy = Enemy{};
    enemy->x = (galleryCameraX + galleryEnemyX) << 16;
    enemy->y = (galleryCameraY + galleryEnemyY) << 16;
    enemy->hp = setup.enemyHp;
    enemy->shotPattern = k;
    enemy->bulletClass = setup.bulletClass;
    enemy->colour = setup.colour;
    enemy->flags = EnemyShooting;
}

// The player's state for this frame: a hop is a parabola drawn only for the picture.
static void galleryPlayerStep(const GallerySetup& setup, int32_t frame) {
    player.state = 0;
    player.y = (galleryCameraY + galleryPlayerY) << 16;
    int32_t phase = -1;
    if (setup.playerMode == GalleryJumping) phase = frame % 60;
    if (setup.playerMode == GalleryHopping && frame % 90 < 30) phase = (frame % 90) * 2;
    if (phase >= 0) {
        player.state = Jump1;
        int32_t h = phase * (60 - phase) / 8; // up to 112 pixels
        player.y = (galleryCameraY + galleryPlayerY - h) << 16;
    }
    if (setup.playerMode == GalleryReflecting) {
        if (frame % 70 == 20) player.reflectTimer = 40;
        else if (player.reflectTimer > 0) player.reflectTimer -= 1;
    }
}

void galleryStep(const GallerySetup& setup, Enemy* enemy, int32_t frame) {
    galleryPlayerStep(setup, frame);
    if (enemy->flags & EnemyShooting) {
        runShotPattern(enemy);
        if (enemy->flags & EnemyShooting) enemy->shotTimer += 1;
    }
    updateBullets();
    updateBulletEffects();
    popupUpdate();
}
