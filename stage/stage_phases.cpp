// StageFrame and the stage title and action phases: their update and drawing orders.
#include "stage/stage_phases.h"

#include "bosses/boss.h"
#include "combat/bullets.h"
#include "combat/enemies.h"
#include "combat/lasers.h"
#include "graphics/blit_fill.h"
#include "graphics/effects.h"
#include "graphics/surface.h"
#include "objects/dressing.h"
#include "objects/gimmicks.h"
#include "objects/items.h"
#include "objects/player.h"
#include "objects/stage_cameras.h"
#include "objects/stage_effects.h"
#include "objects/status_frame.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "shell/scene_frame.h"
#include "stage/camera.h"
#include "stage/game_over.h"
#include "stage/pause.h"
#include "stage/popup.h"
#include "stage/screen_overlays.h"
#include "stage/stage_clear.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene.h"
#include "stage/stage_scene_replay.h"
#include "stage/stage_title.h"
#include "stage/talk.h"
#include "stage/tile_map.h"

#include <cstdio>

StagePhaseProc stagePhaseTable[6] = {phaseStageTitle, phaseAction, phasePause, phaseTalk, phaseGameOver, phaseStageClear};

namespace {

constexpr int stageTitleCtrlSteps = 20;
constexpr uint16_t actionBackground = 0x084C;

// Action update, steps 1 to 3: spawning, the player, then the other objects.
void actionObjectsUpdate() {
    spawnEnemiesFromScript();
    // Rare item placement from the item table, then gimmick spawning from the gimmick script.
    rareItemsPlace();
    gimmickPlace();
    playerUpdate();
    playerAnimate();
    playerEffectsUpdate();
    particlesUpdate();
    updateEnemies();
    updateEnemyEffects();
    updateShockWaves();
    updateBullets();
    updateBulletEffects();
    itemsUpdate();
    rareItemsUpdate();
    itemEffectsUpdate();
    updateLasers();
    updateLaserEffects();
    updateBosses();
}

// Action update, step 6: every contact test in its order.
void actionContacts() {
    checkBulletHits();
    reflectBullets();
    enemiesHitByBursts();
    itemCall();
    enemiesHitByChains();
    enemiesTouchingPlayer();
    pickUpItems();
    pickUpRareItems();
    checkLaserHits();
    ridePlatforms();
    shockWavesCancelBullets();
}

} // namespace

int StageFrame() {
    if (replayInputStep() != 0) {
        // A damaged replay ran past its record: the run ends at the title (a playback always does).
        std::fprintf(stderr, "vantor: the replay ran out of recorded input; back to the title\n");
        stageExitRequest = ExitToTitle;
        SceneProc = StageExit;
        return 0;
    }
    int loading = sceneLoadingFrame();
    if (loading >= 0) return loading;
    StagePhaseProc phase = stagePhase >= 0 && stagePhase < 6 ? stagePhaseTable[stagePhase] : nullptr;
    if (phase == nullptr) {
        std::fprintf(stderr, "vantor: stage phase %d is not part of this build\n", stagePhase);
        return 1;
    }
    return phase() != 0 ? 1 : 0;
}

void stageTitlePhaseUpdate() {
    titlePanStep();
    cameraClamp();
    ageScreenOverlays();
    backLayerUpdate();
    stageEffectsUpdate();
    frontLayerUpdate();
    effectsUpdate();
    stageTitleUpdate();
}

void stageTitlePhaseDraw(uint16_t* bits, int32_t pitch) {
    // A stage without a back layer (stage 4) would otherwise keep the last frame wherever no tile
    // covers the screen, smearing the pan; the fill draws no random numbers.
    fillRectExact(bits, pitch, 0, 0, 639, 479, actionBackground);
    backLayerDraw(bits, pitch);
    mapDraw(bits, pitch);
    stageEffectsDraw(bits, pitch);
    effectsDraw(bits, pitch);
    frontLayerDraw(bits, pitch);
    stageTitleDraw(bits, pitch);
    frameDraw(bits, pitch);
    drawScreenOverlays(bits, pitch);
}

int phaseStageTitle() {
    if (transitionProc == nullptr) {
        int steps = (padHeld & PAD_CTRL) ? stageTitleCtrlSteps : 1;
        for (int i = 0; i < steps; i++) stageTitlePhaseUpdate();
    }
    backBufferDraw(stageTitlePhaseDraw);
    if (transitionProc != nullptr) transitionProc(); // the opening transition; its end changes nothing
    return 0;
}

void actionPhaseUpdate() {
    actionObjectsUpdate();
    frameRefreshChanged();
    frameEffectsUpdate();
    gimmickUpdate();
    effectsUpdate();
    ageScreenOverlays();
    popupUpdate();
    backLayerUpdate();
    stageEffectsUpdate();
    frontLayerUpdate();
    actionContacts();
    bossesHitTest();
    bossesTouchTest();
    startPause();
    if (stagePhase == PhaseAction) talkTriggerCheck();
    if (stagePhase == PhaseAction) checkGameOver();
    stageCameraRun();
    cameraClamp();
}

void actionPhaseDraw(uint16_t* bits, int32_t pitch) {
    fillRectExact(bits, pitch, 0, 0, 639, 479, actionBackground);
    backLayerDraw(bits, pitch);
    mapDraw(bits, pitch);
    playerDraw(bits, pitch);
    playerEffectsDraw(bits, pitch);
    particlesDraw(bits, pitch);
    drawBossBodies(bits, pitch);
    drawBossProjectiles(bits, pitch);
    drawBossEffects(bits, pitch);
    gimmickDraw(bits, pitch);
    itemsDraw(bits, pitch);
    rareItemsDraw(bits, pitch);
    itemEffectsDraw(bits, pitch);
    effectsDraw(bits, pitch);
    drawBullets(bits, pitch);
    drawShockWaves(bits, pitch);
    drawLasers(bits, pitch);
    drawLaserEffects(bits, pitch);
    drawEnemies(bits, pitch);
    drawEnemyEffects(bits, pitch);
    drawBulletEffects(bits, pitch);
    stageEffectsDraw(bits, pitch);
    popupDraw(bits, pitch);
    frontLayerDraw(bits, pitch);
    frameDraw(bits, pitch);
    frameEffectsDraw(bits, pitch);
    effectsDraw(bits, pitch);
    drawScreenOverlays(bits, pitch);
}

int phaseAction() {
    actionPhaseUpdate();
    backBufferDraw(actionPhaseDraw);
    return 0;
}
