// Menu sounds: loaded from the system archive, played by every menu of the game.
#include "sound/menu_sounds.h"

#include "platform/audio.h"
#include "resources/archive.h"
#include "shell/settings.h"

// Start-up to shutdown.
SoundClip menuCancel;
SoundClip menuDecision;
SoundClip menuCursor[3];

static int menuSoundLoad(SoundClip* clip, const char* name) {
    if (archiveLoad(&systemArchive, name) != 0) return 1;
    if (soundClipCreate(clip, systemArchive.lastData, systemArchive.lastSize) != 0) return 1;
    soundSetVolume(*clip, seVolume);
    return 0;
}

int menuSoundsLoad() {
    if (menuSoundLoad(&menuCancel, "1/cancel0.nsn") != 0) return 1;
    if (menuSoundLoad(&menuCursor[0], "1/cursormove0.nsn") != 0) return 1;
    if (menuSoundLoad(&menuDecision, "1/decision0.nsn") != 0) return 1;
    // The copies take the original's volume; a copy that cannot be made only means fewer overlaps.
    menuCursor[1] = platformSoundDuplicate(menuCursor[0]);
    menuCursor[2] = platformSoundDuplicate(menuCursor[0]);
    return 0;
}

void menuSoundPlay(int kind) {
    if (kind == MenuSoundCancel || kind == MenuSoundDecision) {
        SoundClip clip = kind == MenuSoundCancel ? menuCancel : menuDecision;
        if (!soundIsPlaying(clip)) soundPlay(clip);
        return;
    }
    if (kind != MenuSoundCursor) return;
    for (SoundClip clip : menuCursor) {
        if (clip != nullptr && !soundIsPlaying(clip)) {
            soundPlay(clip);
            return;
        }
    }
}

void menuSoundsSetVolume(int32_t percent) {
    // A null clip would mean the master volume to soundSetVolume; a missing copy is skipped instead.
    SoundClip clips[5] = {menuCancel, menuCursor[0], menuCursor[1], menuCursor[2], menuDecision};
    for (SoundClip clip : clips)
        if (clip != nullptr) soundSetVolume(clip, percent);
}

void menuSoundsRelease() {
    soundClipRelease(&menuCancel);
    for (SoundClip& clip : menuCursor)
        soundClipRelease(&clip);
    soundClipRelease(&menuDecision);
}
