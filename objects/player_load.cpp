// Loading and releasing the player's pictures and sounds.
#include <cstdio>
#include <initializer_list>

#include "graphics/picture.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "objects/player_spawn.h"
#include "resources/archive.h"
#include "shell/settings.h"
#include "stage/stage_sounds.h"

// Fills player with its four sprite sheets and five sound clips, and playerRelease gives them
// back. Loading stops at the first failure with a nonzero result and leaves what was already
// loaded in player; 0 means that everything is there. The sizes passed for the sheets have to fit
// the cell positions used when drawing.
int playerLoad() {
    if (pictureLoad(&gameArchive, "2/action/player/player.gif", &player.bodySheet, 1024, 640) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/action/player/playertool.gif", &player.toolSheet, 256, 64) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/action/player/playereffect.gif", &player.playerEffectSheet, 256, 328) != 0)
        return 1;
    if (pictureLoad(&gameArchive, "2/action/player/playerbullet.gif", &player.bulletSheet, 896, 512) != 0) return 1;
    if (stageEffectClipLoad(&player.jump0, "2/action/player/jump0.oto") != 0) return 1;
    if (stageEffectClipLoad(&player.jump1, "2/action/player/jump1.oto") != 0) return 1;
    if (stageEffectClipLoad(&player.jump2, "2/action/player/jump2.oto") != 0) return 1;
    if (stageEffectClipLoad(&player.dam0, "2/action/player/dam0.oto") != 0) return 1;
    return stageEffectClipLoad(&player.ref0, "2/action/player/ref0.oto");
}

void playerRelease() {
    // Empties the effect, chain and particle lists as well, so no entry outlives the sheets it is
    // drawn from.
    playerListsClear();
    surfaceRelease(&player.bodySheet);
    surfaceRelease(&player.toolSheet);
    surfaceRelease(&player.playerEffectSheet);
    surfaceRelease(&player.bulletSheet);
    // A clip added to playerLoad needs an entry here too.
    for (SoundClip* clip : {&player.jump0, &player.jump1, &player.jump2, &player.dam0, &player.ref0})
        soundClipRelease(clip);
}
