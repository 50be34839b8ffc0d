// Music: loose MPEG Layer III files decoded whole into one clip, and the running scene's music clip.
#pragma once
#include "sound/music_decode.h"
#include "sound/sound.h"

// The one music clip of the running scene. Loaded by the scene's start or loader and released by the
// scene that ends the music (stageMusicRelease); scenes that keep the title music leave it playing.
extern SoundClip stageMusic;

// Decodes the file at path, whole, into a new clip in *clip (the caller sets its volume and plays it
// looping). An ID3v2 tag in front is skipped; the data after it must start with a Layer III frame
// header. Returns 0 on success; 1 when the file cannot be opened or read, is not a regular file, is
// not such a file, cannot be decoded or the clip cannot be created; 2 when memory for the file's
// bytes cannot be had. On failure *clip is untouched and nothing is left allocated.
int soundLoadFile(const char* path, SoundClip* clip);

// Stops, rewinds and releases stageMusic; it is null afterwards.
void stageMusicRelease();
