// The seven stage sounds: the tally chime, the title and talk chime, the two talk noises, the
// pause sound and the two bullet warnings.
#pragma once
#include "sound/sound.h"

enum StageSoundId : int {
    StageSoundKirakira = 0, // the stage clear tally
    StageSoundKirann = 1,   // the end of the stage title and of a talk
    StageSoundNoizu = 2,    // talk command
    StageSoundPause = 3,    // pause opens and closes
    StageSoundQuake = 4,    // bullet warning
    StageSoundSiren = 5,    // bullet warning
    StageSoundSya = 6,      // talk command
    StageSoundCount = 7,
};

// Loaded by StageStart, freed by StageRelease.
extern SoundClip stageSounds[StageSoundCount];

// Loads the seven clips from the game archive in the order above, each at the effect volume.
// Returns 0, or 1 at the first that is missing (named on stderr).
int stageSoundsLoad();
void stageSoundsRelease();
// For the stage objects' own sounds: loads the named clip of the game archive at the effect
// volume. Returns 0, or 1 when it is missing or damaged (named on stderr).
int stageEffectClipLoad(SoundClip* clip, const char* name);
// Rewinds and plays one of them (nothing for an id outside the table).
void stageSoundPlay(int id);
