// The three menu sounds every scene shares: cancel, cursor move (three rotating copies) and decision.
#pragma once
#include "sound/sound.h"

// Loaded at start-up once the system archive is open, released at shutdown.
extern SoundClip menuCancel;    // "1/cancel0.nsn"
extern SoundClip menuDecision;  // "1/decision0.nsn"
extern SoundClip menuCursor[3]; // "1/cursormove0.nsn" and two duplicates sharing its samples

// Kinds for menuSoundPlay.
enum MenuSoundKind { MenuSoundCancel = 0, MenuSoundCursor = 1, MenuSoundDecision = 2 };

// Loads the three clips from the system archive in the order cancel, cursor move, decision, each at
// the effect volume, then duplicates the cursor clip twice. Returns 0, or 1 at the first clip that
// cannot be loaded or created.
int menuSoundsLoad();
// Cancel and decision play once from where they stand unless already playing; the cursor plays the
// first of its three copies that is not playing, and nothing when all three are. Other kinds do nothing.
void menuSoundPlay(int kind);
// Applies a volume in percent to the five clips that exist (the option scene's effect volume).
void menuSoundsSetVolume(int32_t percent);
// Releases cancel, the three cursor clips, then decision; each may be missing.
void menuSoundsRelease();
