// The program entry shared by the window build and the headless runner.
#pragma once

// Runs the game from start-up to shutdown in the current folder, which holds data/.
// Returns the program's exit code.
int gameMain();
