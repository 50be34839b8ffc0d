// The scene protocol's procedure pointers: which scene runs, how it is released and left.
#pragma once
#include "graphics/transitions.h" // transitionProc, which the scenes set beside these

typedef int (*SceneFunction)();

// The current scene's per-frame procedure; a non-zero result ends the program.
extern SceneFunction SceneProc;
// The current scene's release procedure, or null; also called once at shutdown.
extern SceneFunction sceneRelease;
// The start procedure of the scene that started last, read by the next start procedure.
extern SceneFunction previousScene;

// The first scene the program runs.
int firstSceneStart();
