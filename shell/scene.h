// The scene protocol's procedure pointers: which scene runs, how it is released and left.
#pragma once

typedef int (*SceneFunction)();
// Called by the transition each frame after the scene drew: 0 running, 1 an opening
// transition finished, 2 a closing transition finished.
typedef int (*TransitionFunction)();

// The current scene's per-frame procedure; a non-zero result ends the program.
extern SceneFunction SceneProc;
// The current scene's release procedure, or null; also called once at shutdown.
extern SceneFunction sceneRelease;
// The start procedure of the scene that started last, read by the next start procedure.
extern SceneFunction previousScene;
// The running screen transition, or null.
extern TransitionFunction transitionProc;

// The first scene the program runs.
int firstSceneStart();
