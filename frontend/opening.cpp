// The opening scene.
#include "frontend/opening.h"

#include "frontend/title.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_screen.h"
#include "graphics/effects.h"
#include "graphics/loading_screen.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "platform/clock.h"
#include "resources/archive.h"
#include "shell/input.h"
#include "shell/loader.h"
#include "shell/scene.h"
#include "shell/scene_frame.h"

#include <cstdio>

// Loader to release.
Surface* openingBg;
Surface* openingTool;

// Reset by the loader.
uint16_t openingCounter;
int16_t openingStrength[4];

namespace {

constexpr uint32_t loadingAtLeast = 2500; // milliseconds the loading screen stays up
constexpr uint16_t sequenceFrames = 640;  // four strips, each 128 frames in and 128 out, overlapping
constexpr PadBits skipKeys = PAD_Z | PAD_CTRL;

int openingLoader() {
    // A picture too small for what the scene cuts from it is a broken installation like a missing one.
    if (loaderPicture(&systemArchive, "1/openingbg.foi", &openingBg, 640, 480)) return 0;
    if (loaderPicture(&systemArchive, "1/openingtool.ehf", &openingTool, 256, 256)) return 0;
    if (loaderStopped()) return 0;
    if (archiveOpen(&gameArchive, "data/2.bzo") != 0) {
        std::fprintf(stderr,
                     "vantor: cannot open data/2.bzo (run scripts/play to generate the data folder)\n");
        loaderFail();
        return 0;
    }
    effectsClear();
    openingCounter = 0;
    for (int16_t& s : openingStrength)
        s = 0;
    // In short naps, so that closing the window during the wait ends the program at once.
    for (uint32_t waited = 0; waited < loadingAtLeast && !loaderStopped(); waited += 50)
        platformSleep(50);
    return 0;
}

// One frame of the logo sequence: the strip strengths by the new frame count, and the fade to
// black at its end.
void advanceSequence() {
    uint16_t c = ++openingCounter;
    if (c < 128) {
        openingStrength[0] += 2;
    } else if (c < 256) {
        openingStrength[0] -= 2;
        openingStrength[1] += 2;
    } else if (c < 384) {
        openingStrength[1] -= 2;
        openingStrength[2] += 2;
    } else if (c < 512) {
        openingStrength[2] -= 2;
        openingStrength[3] += 2;
    } else if (c < sequenceFrames) {
        openingStrength[3] -= 2;
    } else if (c == sequenceFrames) {
        transitionColour = 0x0000;
        transitionLevel = 0;
        transitionProc = fadeOut;
    }
}

void drawOpening(uint16_t* pixels, int32_t pitch) {
    uint16_t *bg, *tool;
    int bgPitch, toolPitch;
    if (surfaceLock(openingBg, &bg, &bgPitch)) {
        blitOpaque(pixels, pitch, 0, 0, 640, 480, bg, bgPitch, 0, 0);
        surfaceUnlock(openingBg);
    }
    if (surfaceLock(openingTool, &tool, &toolPitch)) {
        for (int k = 0; k < 4; k++)
            blitDissolve(pixels, pitch, tool, toolPitch, 64 * k, openingStrength[k]);
        surfaceUnlock(openingTool);
    }
    effectsDraw(pixels, pitch);
}

} // namespace

int openingStart() {
    sceneRelease = openingRelease;
    if (sceneStartLoader(LoadingBouncers, 1, openingLoader) != 0) return 1;
    // Its own identity, also when the program enters it through firstSceneStart.
    previousScene = openingStart;
    transitionLevel = 0x10000; // the loading screen's picture fades away
    transitionProc = waitFade;
    SceneProc = openingFrame;
    return 0;
}

int openingFrame() {
    int loading = sceneLoadingFrame();
    if (loading >= 0) return loading;
    if (transitionProc == nullptr) {
        advanceSequence();
        if (padPressed & skipKeys) {
            transitionColour = 0xFFFF;
            transitionLevel = 0;
            transitionProc = fadeOut;
        }
        effectsUpdate();
    }
    backBufferDraw(drawOpening);
    sceneTransitionFrame();
    return 0;
}

int openingRelease() {
    surfaceRelease(&openingBg);
    surfaceRelease(&openingTool);
    SceneProc = titleStart;
    sceneRelease = nullptr;
    return 0;
}
