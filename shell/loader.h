// The single background loader thread of a scene.
#pragma once

// 1 while a loader thread exists and has not finished.
int loaderRunning();
// Tells a running loader to skip its remaining steps (the window is being destroyed).
void loaderRequestStop();
