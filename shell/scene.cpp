// The scene protocol's globals.
#include "shell/scene.h"

#include "frontend/opening.h"

// Holds the scene pointers; the first call through SceneProc enters the opening.
SceneFunction SceneProc = firstSceneStart;
SceneFunction sceneRelease;
SceneFunction previousScene;

int firstSceneStart() {
    return openingStart();
}
