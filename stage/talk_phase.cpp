// The talk phase: the talk step with its music fade and window opening, the talk-time updates
// of the stage, and the phase's frame and drawing order.
#include "stage/talk.h"

#include "combat/bullets.h"
#include "combat/enemies.h"
#include "graphics/effects.h"
#include "graphics/surface.h"
#include "objects/dressing.h"
#include "objects/items.h"
#include "objects/player.h"
#include "objects/stage_cameras.h"
#include "objects/stage_effects.h"
#include "objects/status_frame.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "sound/music.h"
#include "stage/camera.h"
#include "stage/popup.h"
#include "stage/screen_overlays.h"
#include "stage/stage_clear.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene.h"
#include "stage/stage_sounds.h"
#include "stage/talk_bosses.h"
#include "stage/tile_map.h"

namespace {

constexpr int talkCtrlSteps = 16;

// One fade step a talk step, until the volume reaches 1 (a volume already at 0 stops at once).
void musicFadeStep() {
    if (!musicFadeStage && !musicFadeSecond) return;
    if (stageMusicVolume <= 1) {
        musicFadeStage = musicFadeSecond = 0;
        return;
    }
    stageMusicVolume--;
    // Only existing clips: a null clip would stand for the master volume.
    if (musicFadeStage && stageMusic != nullptr) soundSetVolume(stageMusic, stageMusicVolume);
    if (musicFadeSecond && secondMusic != nullptr) soundSetVolume(secondMusic, stageMusicVolume);
}

// The end of a talk: back to the action under a row of sparkles and a chime.
void talkEnds() {
    stagePhase = PhaseAction;
    for (int32_t x = 32; x <= 608; x += 64) effectSpawn(x << 16, 64 << 16, gameRandomNext() & 7, 1);
    if (!soundIsPlaying(stageSounds[StageSoundKirann])) soundPlay(stageSounds[StageSoundKirann]);
}

// What else moves while the talk runs: the dressing, the status frame, the player without
// control, the bosses without their minds, the overlays, the pop-ups and the talk's effects.
void talkTimeUpdate() {
    backLayerUpdate();
    stageEffectsUpdate();
    frontLayerUpdate();
    frameRefreshChanged();
    frameEffectsUpdate();
    playerUpdateTalk();
    playerAnimateTalk();
    playerEffectsUpdate();
    particlesUpdate();
    talkBossesUpdate();
    ageScreenOverlays();
    popupUpdate();
    talkEffectsUpdate();
}

void talkPhaseDraw(uint16_t* bits, int32_t pitch) {
    backLayerDraw(bits, pitch);
    mapDraw(bits, pitch);
    itemsDraw(bits, pitch);
    rareItemsDraw(bits, pitch);
    itemEffectsDraw(bits, pitch);
    drawEnemies(bits, pitch);
    drawEnemyEffects(bits, pitch);
    drawBulletEffects(bits, pitch);
    drawBullets(bits, pitch);
    drawShockWaves(bits, pitch);
    stageEffectsDraw(bits, pitch);
    frontLayerDraw(bits, pitch);
    talkWindowDraw(bits, pitch);
    talkEffectsDrawBack(bits, pitch);
    playerDraw(bits, pitch);
    playerEffectsDraw(bits, pitch);
    particlesDraw(bits, pitch);
    talkBossesDraw(bits, pitch);
    talkEffectsDrawFront(bits, pitch);
    popupDraw(bits, pitch);
    frameDraw(bits, pitch);
    drawScreenOverlays(bits, pitch);
}

} // namespace

namespace {

// Steps 2 to 4 of the talk step: the wait, the window opening, then the script.
int talkAdvance() {
    if (talkWait > 0) {
        talkWait--;
        return 0;
    }
    if (talkOpenCounter < 120) {
        talkOpenCounter++;
        // The script starts only once the player stands.
        if (talkOpenCounter == 120 && player.vy != 0) talkOpenCounter = 119;
        return 0;
    }
    return talkScriptStep();
}

} // namespace

int talkStep() {
    musicFadeStep();
    int result = talkAdvance();
    if (result == 1) {
        talkEnds();
        return 1;
    }
    if (result == 2) return 2;
    // The stage goes on moving through the wait and the opening as well.
    talkTimeUpdate();
    return 0;
}

int phaseTalk() {
    int steps = (padHeld & PAD_CTRL) ? talkCtrlSteps : 1;
    for (int i = 0; i < steps; i++) {
        int result = talkStep();
        if (result == 1) return 0;
        if (result == 2) {
            startStageClear();
            return 0;
        }
    }
    if (talkOpenCounter < 120) stageCameraRun();
    cameraClamp();
    backBufferDraw(talkPhaseDraw);
    return 0;
}
