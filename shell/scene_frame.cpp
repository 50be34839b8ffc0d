// The scene protocol's shared steps: starting a load, the loading frame, the transition step.
#include "shell/scene_frame.h"

#include "graphics/loading_screen.h"
#include "graphics/surface.h"
#include "shell/entry.h"
#include "shell/loader.h"

#include <cstdio>

int sceneStartLoader(int kind, int waitPicture, SceneFunction loader) {
    loadingScreenStart(kind, waitPicture);
    if (startLoaderThread(loader) != 0) {
        std::fprintf(stderr, "vantor: cannot start loading the next scene\n");
        gameFailed = true;
        return 1;
    }
    return 0;
}

int sceneLoadingFrame() {
    if (!loaderRunning()) return -1;
    if (loaderThread.loaderAbort.load() & 1) {
        gameFailed = true; // the failing step has said what is missing
        loaderForget();
        return 1;
    }
    loadingScreenUpdate();
    std::lock_guard<std::mutex> lock(loaderThread.criticalSection);
    backBufferDraw(loadingScreenDraw);
    return 0;
}

void sceneTransitionFrame() {
    if (transitionProc != nullptr && transitionProc() == 2) SceneProc = sceneRelease;
}
