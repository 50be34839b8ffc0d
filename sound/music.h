// Music: loose MPEG Layer III files decoded whole into one clip, and the running scene's music clip.
#pragma once
#include "sound/sound.h"

// The one music clip of the running scene. Loaded by the scene's start or loader and released by the
// scene that ends the music (stageMusicRelease); scenes that keep the title music leave it playing.
extern SoundClip stageMusic;

// What the first frame header of a file says.
struct MusicFrameHeader {
    int version = 0; // 1 MPEG-1, 2 MPEG-2
    int bitRate = 0; // kbit/s; 0 for the free and the invalid index
    uint32_t samplesPerSecond = 0;
    int padding = 0;        // 0 or 1
    int channels = 0;       // 1 or 2
    uint32_t blockSize = 0; // bytes of a frame: bitRate × 144000 / samplesPerSecond + padding
};

// Reads a 4-byte frame header. Returns 0 for an MPEG-1 or MPEG-2 Layer III header with a valid
// sample rate, else 1.
int musicFrameHeaderParse(const uint8_t* header, MusicFrameHeader* out);

// Decodes the file at path, whole, into a new clip in *clip (the caller sets its volume and plays it
// looping). An ID3v2 tag in front is skipped; the data after it must start with a Layer III frame
// header. Returns 0 on success; 1 when the file cannot be opened or read, is not such a file, cannot
// be decoded or the clip cannot be created; 2 when memory for the file's bytes cannot be had.
// On failure *clip is untouched and nothing is left allocated.
int soundLoadFile(const char* path, SoundClip* clip);

// Stops, rewinds and releases stageMusic; it is null afterwards.
void stageMusicRelease();
