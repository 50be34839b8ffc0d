// MPEG audio Layer III decoding through libmpg123, reading from memory.
#include "platform/mp3.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <mpg123.h>
#include <mutex>
#include <new>
#include <sys/types.h>
#include <utility>

namespace {

// The bytes being decoded, read through mpg123's replaceable reader so it can seek (it looks for
// the info frame and the track's end).
struct MemoryReader {
    const uint8_t* bytes;
    size_t size;
    size_t at;
};

mpg123_ssize_t memoryRead(void* handle, void* buffer, size_t count) {
    auto* r = static_cast<MemoryReader*>(handle);
    size_t n = std::min(count, r->size - r->at);
    std::copy(r->bytes + r->at, r->bytes + r->at + n, static_cast<uint8_t*>(buffer));
    r->at += n;
    return (mpg123_ssize_t)n;
}

off_t memorySeek(void* handle, off_t offset, int whence) {
    auto* r = static_cast<MemoryReader*>(handle);
    off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? (off_t)r->at : (off_t)r->size;
    off_t target = base + offset;
    if (target < 0 || target > (off_t)r->size) return -1;
    r->at = (size_t)target;
    return target;
}

// Creates a decoder for 16-bit output at the stream's own rate and channels, gapless, silent on stderr.
mpg123_handle* decoderNew() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    int error = MPG123_OK;
    mpg123_handle* mh = mpg123_new(nullptr, &error);
    if (mh == nullptr) return nullptr;
    bool ok = mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0) == MPG123_OK &&
              mpg123_format_none(mh) == MPG123_OK;
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; ok && i < rateCount; i++)
        ok = mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK;
    if (!ok) {
        mpg123_delete(mh);
        return nullptr;
    }
    return mh;
}

// The most samples a channel can get from `size` bytes of Layer III: the densest stream is MPEG-2 at
// 8 kbit/s and 16 kHz, 576 samples in a 36-byte frame; a frame of slack covers a short last frame.
uint64_t mostSamplesIn(size_t size) {
    return (uint64_t)size / 36 * 576 + 1152;
}

// Reads every sample after the format is known. 0 on success. The length the file gives sizes the
// buffer only when the bytes could hold it. When an info frame states it, it must also be what the
// frames decode to: a file whose header and bytes disagree (cut off, or forged) is refused. Without
// one the length is only mpg123's guess from the file's size, and whatever the frames hold is kept.
int decodeAll(mpg123_handle* mh, size_t size, PlatformPcm* out) {
    off_t declared = mpg123_length(mh); // per channel, after the gapless trim; negative when unknown
    // The encoder's padding is known only from a LAME info frame, which also counts the frames.
    long padding = -1;
    if (mpg123_getstate(mh, MPG123_ENC_PADDING, &padding, nullptr) != MPG123_OK) padding = -1;
    bool stated = padding >= 0;
    size_t frameBytes = (size_t)out->channels * 2;
    if (declared > 0 && (uint64_t)declared > mostSamplesIn(size)) return 1;
    if (declared > 0) out->bytes.reserve((size_t)declared * frameBytes);
    uint8_t chunk[32768];
    for (;;) {
        size_t got = 0;
        int result = mpg123_read(mh, chunk, sizeof chunk, &got);
        out->bytes.insert(out->bytes.end(), chunk, chunk + got);
        if (result == MPG123_DONE) break;
        if (result == MPG123_NEW_FORMAT || result == MPG123_OK) continue;
        return 1;
    }
    out->bytes.resize(out->bytes.size() / frameBytes * frameBytes);
    if (out->bytes.empty()) return 1;
    if (stated && declared > 0 && out->bytes.size() / frameBytes != (uint64_t)declared) return 1;
    if constexpr (std::endian::native == std::endian::big) {
        for (size_t i = 0; i + 1 < out->bytes.size(); i += 2)
            std::swap(out->bytes[i], out->bytes[i + 1]);
    }
    return 0;
}

int decodeWith(mpg123_handle* mh, MemoryReader* reader, PlatformPcm* out) {
    if (mpg123_replace_reader_handle(mh, memoryRead, memorySeek, nullptr) != MPG123_OK) return 1;
    if (mpg123_open_handle(mh, reader) != MPG123_OK) return 1;
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK) return 1;
    if (encoding != MPG123_ENC_SIGNED_16 || (channels != 1 && channels != 2) || rate <= 0) return 1;
    // Hold the first frame's format for the whole song: a later frame of another kind is converted
    // to it rather than mixed in as different samples.
    mpg123_format_none(mh);
    if (mpg123_format(mh, rate, channels, MPG123_ENC_SIGNED_16) != MPG123_OK) return 1;
    out->channels = channels;
    out->samplesPerSecond = (uint32_t)rate;
    out->bitsPerSample = 16;
    out->bytes.clear();
    return decodeAll(mh, reader->size, out);
}

} // namespace

int platformMp3Decode(const uint8_t* bytes, size_t size, PlatformPcm* out) {
    if (bytes == nullptr || size == 0 || out == nullptr) return 1;
    mpg123_handle* mh = decoderNew();
    if (mh == nullptr) return 1;
    MemoryReader reader{bytes, size, 0};
    int result;
    try {
        result = decodeWith(mh, &reader, out);
    } catch (const std::bad_alloc&) {
        result = 1;
    }
    mpg123_close(mh);
    mpg123_delete(mh);
    if (result != 0) *out = PlatformPcm{};
    return result;
}
