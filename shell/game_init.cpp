// Start-up and shutdown of the game's shared state.
#include "shell/game_init.h"

#include "graphics/clip.h"
#include "graphics/display.h"
#include "graphics/surface.h"
#include "platform/clock.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/scene.h"
#include "shell/sine.h"

#include <cstdlib>

Surface* systemFont;

int gameInit(int windowed) {
    pacingReset();
    joystickProbe();
    if (displayInit(windowed) != 0) return 1;
    if (surfaceCreate(&backBuffer, 640, 480) != 0) return 1;
    clearBackBufferWhole();
    setClipRect(640, 480);
    sinTableBuild();
    std::srand((unsigned)platformCalendarSeconds());
    gameRandomSeed((uint32_t)platformCalendarSeconds());
    return 0;
}

void gameShutdown() {
    if (sceneRelease != nullptr) {
        sceneRelease();
        sceneRelease = nullptr;
    }
    surfaceRelease(&systemFont);
    surfaceRelease(&backBuffer);
    displayShutdown();
}
