// Loading and playing the stage sounds.
#include "stage/stage_sounds.h"

#include "resources/archive.h"
#include "shell/settings.h"

#include <cstdio>

// Fills a table of clips from the game archive and plays them by index; each clip is made from the
// bytes its own archiveLoad left in gameArchive, so no other load may come between the two calls.
SoundClip stageSounds[StageSoundCount];

// Indexed by StageSoundId, so the order must follow the enum.
static const char* const stageSoundNames[StageSoundCount] = {
    "2/action/kirakira0.oto", "2/action/kirann0.oto", "2/action/noizu0.oto", "2/action/pause0.oto",
    "2/action/quake0.oto",    "2/action/siren0.oto",  "2/action/sya0.oto",
};

int stageSoundsLoad() {
    for (int i = 0; i < StageSoundCount; i++) {
        const char* name = stageSoundNames[i];
        if (archiveLoad(&gameArchive, name) != 0 ||
            soundClipCreate(&stageSounds[i], gameArchive.lastData, gameArchive.lastSize) != 0) {
            std::fprintf(stderr, "vantor: cannot load %s; the data folder is incomplete\n", name);
            // Clips created before the failure stay in the table until stageSoundsRelease.
            return 1;
        }
        soundSetVolume(stageSounds[i], seVolume);
    }
    return 0;
}

int stageEffectClipLoad(SoundClip* clip, const char* name) {
    if (archiveLoad(&gameArchive, name) != 0 ||
        soundClipCreate(clip, gameArchive.lastData, gameArchive.lastSize) != 0) {
        std::fprintf(stderr, "vantor: the sound %s is missing or damaged\n", name);
        return 1;
    }
    soundSetVolume(*clip, seVolume);
    return 0;
}

void stageSoundsRelease() {
    for (SoundClip& clip : stageSounds)
        soundClipRelease(&clip);
}

void stageSoundPlay(int id) {
    // The check also rejects StageSoundCount itself, which is one past the table.
    if (id >= 0 && id < StageSoundCount) soundRestart(stageSounds[id]);
}
