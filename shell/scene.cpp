// The scene protocol's globals.
#include "shell/scene.h"

#include "frontend/opening.h"

// Holds the scene pointers; SceneProc begins at firstSceneStart, so the first frame starts the
// opening.
SceneFunction SceneProc = firstSceneStart;
SceneFunction sceneRelease;
SceneFunction previousScene;
TransitionFunction transitionProc;

int firstSceneStart() {
    return openingStart();
}
