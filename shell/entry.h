// The program entry shared by the window build and the headless runner.
#pragma once

// Runs the game from start-up to shutdown in the current folder, which holds data/.
// Returns the program's exit code.
int gameMain();

// Set when a failure ended the run (the settings, the window, the start-up or a scene's load); the
// failure was already told on stderr or in a message box. Reset by gameMain. The program then exits
// with status 1, so that a script starting the game can tell a broken data folder from a quit.
extern bool gameFailed;
