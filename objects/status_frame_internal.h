// What the status frame's two source files share: the effect sheet and the pickup sound.
#pragma once

// Loads and releases the frame effect sheet. 0 on success, 1 on failure (message on stderr).
int frameEffectsLoad();
void frameEffectsRelease();
// Plays the first copy of the pickup sound that is not playing.
void framePlayPlus();
