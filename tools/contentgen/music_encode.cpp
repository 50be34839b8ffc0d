// LAME encoding and the ID3v2.3 title tag.
#include "tools/contentgen/music_encode.h"

#include <algorithm>
#include <lame/lame.h>

namespace {

// Frames handed to LAME at a time; the output room follows LAME's own rule of thumb.
const int chunkFrames = 1152 * 64;

// Writes the most significant byte first; the cast keeps the low eight bits of each shift.
void putBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back((uint8_t)(v >> shift));
}

// UTF-8 to UTF-16 code units; malformed bytes become U+FFFD.
std::vector<uint16_t> utf16Of(const std::string& text) {
    std::vector<uint16_t> units;
    for (size_t i = 0; i < text.size();) {
        uint8_t b = (uint8_t)text[i];
        // The lead byte tells how many continuation bytes follow. −1 marks a byte that cannot
        // start a character, such as a stray continuation byte.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        uint32_t c = extra == 0 ? b : extra == 1 ? b & 0x1f : extra == 2 ? b & 0x0f : b & 0x07;
        // A sequence cut off by the end of the text fails here, before the loop can read past it.
        bool ok = extra >= 0 && i + (size_t)extra < text.size();
        for (int k = 1; ok && k <= extra; k++) {
            uint8_t next = (uint8_t)text[i + (size_t)k];
            ok = (next & 0xc0) == 0x80;
            c = c << 6 | (next & 0x3f);
        }
        // After a malformed sequence only one byte is skipped, so the next is read afresh: 0xE2
        // followed by "a" gives U+FFFD and then "a".
        i += ok ? (size_t)extra + 1 : 1;
        if (!ok) c = 0xfffd;
        if (c >= 0x10000) {
            // A surrogate pair carries the 20 bits left after the subtraction: U+1F3B5 leaves
            // 0xF3B5, which becomes 0xD83C and 0xDFB5.
            c -= 0x10000;
            units.push_back((uint16_t)(0xd800 | c >> 10));
            units.push_back((uint16_t)(0xdc00 | (c & 0x3ff)));
        } else {
            units.push_back((uint16_t)c);
        }
    }
    return units;
}

// The caller owns the returned handle and must close it with `lame_close`; a failed setup closes
// it here and returns null.
lame_t encoderNew() {
    lame_t lame = lame_init();
    if (lame == nullptr) return nullptr;
    lame_set_num_channels(lame, 2);
    lame_set_in_samplerate(lame, musicRate);
    lame_set_out_samplerate(lame, musicRate);
    lame_set_mode(lame, JOINT_STEREO);
    lame_set_VBR(lame, vbr_off);
    lame_set_brate(lame, musicBitRate);
    lame_set_quality(lame, musicLameQuality);
    lame_set_bWriteVbrTag(lame, 1); // the info frame, filled in after the flush
    // LAME's own tags stay off so that the stream begins with the info frame, which
    // `musicEncodeMp3` overwrites at offset 0.
    lame_set_write_id3tag_automatic(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return nullptr;
    }
    return lame;
}

} // namespace

std::vector<uint8_t> musicTitleTag(const std::string& title) {
    std::vector<uint8_t> text;
    bool ascii = std::all_of(title.begin(), title.end(), [](char c) { return (uint8_t)c < 0x80; });
    if (ascii) {
        text.push_back(0); // ISO-8859-1
        text.insert(text.end(), title.begin(), title.end());
    } else {
        text = {1, 0xff, 0xfe}; // UTF-16, little-endian byte-order mark
        for (uint16_t u : utf16Of(title)) {
            text.push_back((uint8_t)u);
            text.push_back((uint8_t)(u >> 8));
        }
    }
    std::vector<uint8_t> frame = {'T', 'I', 'T', '2'};
    // The size counts the encoding byte and the text, but not the ten bytes of frame header.
    putBigEndian(frame, (uint32_t)text.size()); // ID3v2.3 frame sizes are plain 32-bit numbers
    frame.push_back(0);
    frame.push_back(0);
    frame.insert(frame.end(), text.begin(), text.end());
    uint32_t size = (uint32_t)frame.size();
    std::vector<uint8_t> tag = {'I', 'D', '3', 3, 0, 0}; // version 2.3.0, no flags
    // The top bit of each byte stays clear: a size of 300 is written as 0, 0, 2, 44. It covers the
    // whole frame, but not the tag's own ten-byte header.
    for (int shift = 21; shift >= 0; shift -= 7)
        tag.push_back((uint8_t)(size >> shift & 0x7f)); // the tag size: 28 bits, 7 to a byte
    tag.insert(tag.end(), frame.begin(), frame.end());
    return tag;
}

int musicEncodeMp3(const MusicPcm& pcm, const std::string& title, std::vector<uint8_t>* out,
                   std::string* error) {
    lame_t lame = encoderNew();
    if (lame == nullptr) {
        *error = "LAME refuses the encoder settings";
        return 1;
    }
    std::vector<uint8_t> mp3;
    std::vector<uint8_t> room((size_t)chunkFrames * 5 / 4 + 7200);
    const short* samples = reinterpret_cast<const short*>(pcm.samples.data());
    int result = 0;
    // `at` counts stereo frames, hence the `2 * at` into the interleaved samples. The first error
    // ends the loop.
    for (size_t at = 0; result == 0 && at < pcm.frames(); at += chunkFrames) {
        int frames = (int)std::min<size_t>(chunkFrames, pcm.frames() - at);
        // The result is the number of bytes written, which may be 0 while LAME holds samples back;
        // a negative one is an error.
        int n = lame_encode_buffer_interleaved(lame, const_cast<short*>(samples + 2 * at), frames,
                                               room.data(), (int)room.size());
        if (n < 0)
            result = 1;
        else
            mp3.insert(mp3.end(), room.begin(), room.begin() + n);
    }
    // The flush drains what LAME still holds; without it the end of the song would be missing.
    int n = result == 0 ? lame_encode_flush(lame, room.data(), (int)room.size()) : -1;
    if (n < 0)
        result = 1;
    else
        mp3.insert(mp3.end(), room.begin(), room.begin() + n);
    // The info frame LAME reserved as the first frame: frame count, delay and padding, CRCs.
    uint8_t info[2880];
    // This has to come after the flush, when the totals are known, and before the handle is
    // closed.
    size_t infoSize = result == 0 ? lame_get_lametag_frame(lame, info, sizeof info) : 0;
    lame_close(lame);
    if (result != 0 || infoSize == 0 || infoSize > mp3.size()) {
        *error = result != 0 ? "LAME failed while encoding" : "LAME gave no info frame";
        return 1;
    }
    // The reserved frame is replaced in place, so nothing moves. The title goes in front only
    // afterwards, and `*out` is left untouched on every failure.
    std::copy(info, info + infoSize, mp3.begin());
    *out = title.empty() ? std::vector<uint8_t>() : musicTitleTag(title);
    out->insert(out->end(), mp3.begin(), mp3.end());
    return 0;
}
