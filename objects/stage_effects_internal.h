// Shared between the stage effect files: the hazard steps and the sounds they play.
#pragma once
#include <cstdint>

#include "sound/sound.h"

extern SoundClip shatterClips[2]; // a meteor breaking on the ground
extern SoundClip trapClips[3];    // a trap appearing

void meteorSpawn();
void meteorMotion();
void meteorHits();
void meteorsDraw(uint16_t* bits, int32_t pitch);
void trapSpawn();
void trapMotion();
void trapHits();
void trapsDraw(uint16_t* bits, int32_t pitch);

// Plays the first clip of the set that is not playing.
void playFreeCopy(SoundClip* clips, int count);
