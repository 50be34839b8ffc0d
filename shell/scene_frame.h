// The pieces every scene's start and frame procedures share.
#pragma once
#include "shell/scene.h"

// Start procedure, step 2: the loading screen of the given kind (1 bouncing icons, 2 the snake)
// over the waiting picture (waitPicture non-zero) or the last frame, and the loader thread.
// Returns 0, or 1 when the loader cannot be started: the scene's resources would never come,
// so the start procedure returns it and the program ends.
int sceneStartLoader(int kind, int waitPicture, SceneFunction loader);
// Frame procedure, step 1. Returns −1 when no loader runs and the scene may go on; 0 when this
// frame showed the loading screen; 1 when the load failed and the program must end.
int sceneLoadingFrame();
// Frame procedure, step 4: runs the transition; a finished closing transition installs
// sceneRelease as the next frame's procedure.
void sceneTransitionFrame();
