// One action-phase frame of the tutorial stage, update and draw: the player, the map, both
// layers, the stage effects, the status frame and the screen overlays, as StageFrame runs them.
// Needs the generated data folder beside the benchmark (the build folder).
#include "frontend/title.h"
#include "graphics/clip.h"
#include "graphics/effects.h"
#include "graphics/surface.h"
#include "resources/archive.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "shell/sine.h"
#include "sound/sound.h"
#include "stage/screen_overlays.h"
#include "stage/stage_globals.h"
#include "stage/stage_phases.h"
#include "stage/stage_scene.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

uint32_t benchSeed() {
    return 11;
}

// Starts the tutorial and plays its stage title through; false when the data is missing.
bool tutorialInAction() {
    static bool ready = false, tried = false;
    if (tried) return ready;
    tried = true;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error || soundInit() != 0 || archiveOpen(&systemArchive, "data/1.bzo") != 0 ||
        archiveOpen(&gameArchive, "data/2.bzo") != 0 || surfaceCreate(&backBuffer, 640, 480) != 0 ||
        effectLoad() != 0)
        return false;
    sinTableBuild();
    setClipRect(640, 480);
    stageSeedSource = benchSeed;
    stageNo = 9;
    difficulty = DifficultyEasy;
    previousScene = titleStart;
    if (StageStart() != 0 || StageSetup() != 0) return false;
    transitionProc = nullptr;
    for (int frame = 0; frame < 40 && stagePhase == PhaseStageTitle; frame++) {
        padHeld = PAD_CTRL;
        phaseStageTitle();
    }
    padHeld = 0;
    ready = stagePhase == PhaseAction;
    return ready;
}

void actionFrames(benchmark::State& state, bool veil) {
    if (!tutorialInAction()) {
        state.SkipWithError("the generated data folder is missing beside the benchmark");
        return;
    }
    screenOverlaysClear();
    if (veil) addScreenOverlay(OverlayBlend, -1, 0, 0, 640, 480, 0x9000, 0x001F);
    int32_t frame = 0;
    for (auto _ : state) {
        // Walk right and back so the camera, the layers and the map keep moving.
        padHeld = (frame++ / 120) % 2 ? PAD_LEFT : PAD_RIGHT;
        phaseAction();
        benchmark::ClobberMemory();
    }
    padHeld = 0;
    screenOverlaysClear();
    state.SetItemsProcessed(state.iterations());
}

void BM_StageActionFrame(benchmark::State& state) {
    actionFrames(state, false);
}
BENCHMARK(BM_StageActionFrame)->Unit(benchmark::kMicrosecond);

// The same with a full-screen veil, as stages 4 and 5 carry one.
void BM_StageActionFrameVeiled(benchmark::State& state) {
    actionFrames(state, true);
}
BENCHMARK(BM_StageActionFrameVeiled)->Unit(benchmark::kMicrosecond);

} // namespace
