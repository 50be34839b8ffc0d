// The scene protocol's globals.
#include "shell/scene.h"

#include "frontend/placeholder.h"

SceneFunction SceneProc = firstSceneStart;
SceneFunction sceneRelease;
SceneFunction previousScene;
TransitionFunction transitionProc;

int firstSceneStart() { return placeholderStart(); }
