// Encoding rendered music as the game's music files: MPEG-1 Layer III through LAME, with the
// LAME info frame that lets a gapless decoder trim the encoder's delay and padding, and
// optionally an ID3v2.3 tag with the title in front.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/music_render.h"

// The fixed encoder settings: the same PCM always gives the same bytes.
constexpr int musicBitRate = 160;   // kbit/s, constant
constexpr int musicLameQuality = 7; // LAME's 0 (best, slowest) … 9

// Encodes stereo PCM at 44100 Hz. `title` empty: no tag. Returns 0, or 1 with a message in *error.
int musicEncodeMp3(const MusicPcm& pcm, const std::string& title, std::vector<uint8_t>* out,
                   std::string* error);

// An ID3v2.3 tag holding one TIT2 (title) frame: Latin-1 when the UTF-8 title is plain ASCII,
// otherwise UTF-16 with a byte-order mark.
std::vector<uint8_t> musicTitleTag(const std::string& title);
