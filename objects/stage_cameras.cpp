// The stage cameras and the stage title's camera pan.
#include "objects/stage_cameras.h"

#include <algorithm>

#include "objects/dressing.h"
#include "objects/player.h"
#include "stage/camera.h"
#include "stage/stage_globals.h"

int32_t cameraFocusX, cameraFocusY;

void cameraFollow(int32_t px, int32_t py, int32_t a, int32_t b) {
    cameraX = px - a;
    cameraY = py - b;
}

void cameraWindowX(int32_t px, int32_t a, int32_t b) {
    if (px > cameraX + b)
        cameraX = px - b;
    else if (px < cameraX + a)
        cameraX = px - a;
}

void cameraWindowY(int32_t py, int32_t c, int32_t d) {
    if (py > cameraY + d)
        cameraY = py - d;
    else if (py < cameraY + c)
        cameraY = py - c;
}

namespace {

int32_t playerPixelX() {
    return player.x >> 16;
}
int32_t playerPixelY() {
    return player.y >> 16;
}

void followCapped(int32_t a, int32_t b, int32_t cap) {
    cameraFollow(playerPixelX(), playerPixelY(), a, b);
    cameraY = std::min(cameraY, cap);
}

void window(int32_t px, int32_t py, int32_t a, int32_t b, int32_t c, int32_t d) {
    cameraWindowX(px, a, b);
    cameraWindowY(py, c, d);
}

void camera0() {
    followCapped(290, 170, 5120);
}

// How far stage 1's view scrolls by itself in one frame of a scripted scroll.
int32_t stage1ScrollStep() {
    switch (difficulty) {
    case DifficultyEasy:
        return 2;
    case DifficultyNormal:
        return panClock < 40 ? 4 : 3;
    case DifficultyHard:
        return 5;
    default:
        return 0;
    }
}

// Stage 1: the talk scripts scroll the view back, let the player chase it, then scroll it on.
void camera1() {
    int32_t px = playerPixelX(), py = playerPixelY();
    if (stageEventFlags & 1) {
        panClock += 1;
        cameraX -= stage1ScrollStep();
        if (panClock == 60) {
            panClock = 0;
            stageEventFlags = (stageEventFlags & ~1u) | 2u;
        }
    } else if (stageEventFlags & 2) {
        switch (difficulty) {
        case DifficultyEasy:
            window(px, py, 290, 300, 170, 380);
            break;
        case DifficultyNormal:
            window(px, py, 200, 400, 270, 380);
            break;
        case DifficultyHard:
            window(px, py, 470, 480, 270, 280);
            break;
        default:
            cameraX += 1;
            cameraWindowY(py, 170, 380);
            break;
        }
    } else if (stageEventFlags & 4) {
        panClock += 1;
        cameraX += stage1ScrollStep();
        if (panClock == 60) stageEventFlags &= ~4u;
    } else {
        window(px, py, 170, 180, 270, 280);
    }
}

// Stage 2 frames its boss instead of the player while the fight runs (flag bit 0).
void camera2() {
    if (stageEventFlags & 1)
        window(cameraFocusX, cameraFocusY, 170, 180, 270, 280);
    else
        window(playerPixelX(), playerPixelY(), 170, 180, 270, 280);
}

void camera3() {
    cameraWindowX(playerPixelX(), 290, 300);
}

// Stage 4: while flag bit 8 is set the last map section repeats, and the view jumps with the
// player on the same frame.
void camera4() {
    if ((stageEventFlags & 0x100) && player.x > 0x30800000) player.x -= 2560 << 16;
    cameraWindowX(playerPixelX(), 290, 300);
    if (stageEventFlags & 1) cameraWindowY(playerPixelY(), 370, 380);
}

void camera5() {
    cameraFollow(playerPixelX(), playerPixelY(), 290, 170);
}

void camera6() {
    followCapped(290, 170, 1280);
}

// Stage 7: flag bit 1 hands the view to the scripts; flag bit 0 keeps it above the foot.
void camera7() {
    if (stageEventFlags & 2) return;
    cameraFollow(playerPixelX(), playerPixelY(), 290, 300);
    if (stageEventFlags & 1) cameraY = std::min(cameraY, 4352);
}

void camera8() {
    if (stageEventFlags & 2)
        followCapped(290, 170, 3840);
    else
        window(playerPixelX(), playerPixelY(), 470, 480, 270, 280);
}

void camera9() {
    window(playerPixelX(), playerPixelY(), 170, 180, 270, 280);
}

// Where the pan starts relative to the player, and its step: x and y each frame, or x on every
// second frame of panClock.
struct PanPlan {
    int32_t dx, dy, stepX, stepY;
    bool everySecond;
};

const PanPlan panPlans[10] = {
    {910, -1370, -2, 2, false}, {430, -270, -1, 0, false}, {1030, -270, -2, 0, false},
    {-300, -380, 0, 0, false},  {300, -380, -1, 0, false}, {10, -170, -1, 0, true},
    {910, -1370, -2, 2, false}, {-290, -300, 0, 0, false}, {-480, -270, 0, 0, false},
    {130, -270, -1, 0, true},
};

bool stageInRange() {
    return stageNo >= 0 && stageNo < 10;
}

} // namespace

const StageCameraProc stageCamera[10] = {camera0, camera1, camera2, camera3, camera4,
                                         camera5, camera6, camera7, camera8, camera9};

void stageCameraRun() {
    if (stageInRange()) stageCamera[stageNo]();
}

void titlePanStart() {
    if (!stageInRange()) return;
    const PanPlan& p = panPlans[stageNo];
    cameraX = playerPixelX() + p.dx;
    cameraY = playerPixelY() + p.dy;
    cameraClamp();
}

void titlePanStep() {
    if (!stageInRange()) return;
    const PanPlan& p = panPlans[stageNo];
    if (p.everySecond) {
        panClock += 1;
        if ((panClock & 1) == 0) cameraX += p.stepX;
        return;
    }
    cameraX += p.stepX;
    cameraY += p.stepY;
}
