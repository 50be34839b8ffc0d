// Loading and releasing the player's pictures and sounds.
#include <cstdio>
#include <initializer_list>

#include "graphics/picture.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "objects/player_spawn.h"
#include "resources/archive.h"
#include "shell/settings.h"

namespace {

int loadSound(SoundClip* clip, const char* name) {
    if (archiveLoad(&gameArchive, name) != 0 ||
        soundClipCreate(clip, gameArchive.lastData, gameArchive.lastSize) != 0) {
        std::fprintf(stderr, "vantor: the sound %s is missing or damaged\n", name);
        return 1;
    }
    soundSetVolume(*clip, seVolume);
    return 0;
}

} // namespace

int playerLoad() {
    if (pictureLoad(&gameArchive, "2/action/player/player.gif", &player.bodySheet, 1024, 640) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/action/player/playertool.gif", &player.toolSheet, 256, 64) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/action/player/playereffect.gif", &player.playerEffectSheet, 256, 328) != 0)
        return 1;
    if (pictureLoad(&gameArchive, "2/action/player/playerbullet.gif", &player.bulletSheet, 896, 512) != 0) return 1;
    if (loadSound(&player.jump0, "2/action/player/jump0.oto") != 0) return 1;
    if (loadSound(&player.jump1, "2/action/player/jump1.oto") != 0) return 1;
    if (loadSound(&player.jump2, "2/action/player/jump2.oto") != 0) return 1;
    if (loadSound(&player.dam0, "2/action/player/dam0.oto") != 0) return 1;
    return loadSound(&player.ref0, "2/action/player/ref0.oto");
}

void playerRelease() {
    playerListsClear();
    surfaceRelease(&player.bodySheet);
    surfaceRelease(&player.toolSheet);
    surfaceRelease(&player.playerEffectSheet);
    surfaceRelease(&player.bulletSheet);
    for (SoundClip* clip : {&player.jump0, &player.jump1, &player.jump2, &player.dam0, &player.ref0})
        soundClipRelease(clip);
}
