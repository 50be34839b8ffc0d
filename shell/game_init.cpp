// Start-up and shutdown of the game's shared state.
#include "shell/game_init.h"

#include "graphics/clip.h"
#include "graphics/display.h"
#include "graphics/effects.h"
#include "graphics/loading_screen.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "platform/clock.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/loader.h"
#include "shell/pacing.h"
#include "shell/scene.h"
#include "shell/sine.h"
#include "sound/menu_sounds.h"
#include "sound/music.h"
#include "sound/sound.h"

#include <cstdio>
#include <cstdlib>

Surface* systemFont;

// Says which step failed, so that a player can mend a broken installation.
static int initFailed(const char* what) {
    std::fprintf(stderr, "vantor: start-up failed: %s\n", what);
    return 1;
}

// A failing step returns at once and undoes nothing; gameMain calls gameShutdown afterwards in
// either case, and the cleanup is left to it.
int gameInit(int windowed) {
    pacingReset();
    joystickProbe();
    if (displayInit(windowed) != 0) return initFailed("no display");
    if (soundInit() != 0) return initFailed("no sound");
    // The menu sounds, the font and the pictures below all come out of this archive, so it is
    // opened before them.
    if (archiveOpen(&systemArchive, "data/1.bzo") != 0)
        return initFailed("cannot open data/1.bzo (run scripts/play to generate the data folder)");
    if (menuSoundsLoad() != 0) return initFailed("the menu sounds in data/1.bzo are missing or damaged");
    if (surfaceCreate(&backBuffer, 640, 480) != 0) return initFailed("out of memory");
    clearBackBufferWhole();
    setClipRect(640, 480);
    // The surface is built from the bytes the load leaves in lastData and lastSize, so it is tried
    // only after the load has succeeded.
    if (archiveLoad(&systemArchive, "1/systemfont.ehf") != 0 ||
        surfaceFromImage(&systemFont, systemArchive.lastData, systemArchive.lastSize) != 0)
        return initFailed("1/systemfont.ehf in data/1.bzo is missing or damaged");
    if (effectLoad() != 0 || transitionsLoad() != 0 || loadingScreenLoad() != 0)
        return initFailed("a picture of data/1.bzo is missing or damaged");
    effectsClear();
    sinTableBuild();
    // The C library's generator and the game's own are seeded separately, both from whole seconds.
    std::srand((unsigned)platformCalendarSeconds());
    gameRandomSeed((uint32_t)platformCalendarSeconds());
    return 0;
}

void gameShutdown() {
    // The release frees what a loader may still be writing: wait for the loader first.
    loaderShutdown();
    // No scene may have been entered yet, as after a failed start-up. Clearing the pointer keeps a
    // second call from releasing the same scene twice.
    if (sceneRelease != nullptr) {
        sceneRelease();
        sceneRelease = nullptr;
    }
    // Roughly the reverse of gameInit: pictures and surfaces go first, then the music and menu
    // sounds, and only then the sound and display systems beneath them.
    loadingScreenRelease();
    transitionsRelease();
    effectRelease();
    surfaceRelease(&systemFont);
    surfaceRelease(&backBuffer);
    stageMusicRelease();
    menuSoundsRelease();
    soundShutdown();
    displayShutdown();
}
