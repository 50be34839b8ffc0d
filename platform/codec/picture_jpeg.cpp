// JPEG decoding through libjpeg-turbo, with limits on size, memory and the scans of a progressive file.
#include "platform/codec/picture_formats.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

// A progressive file refines the picture scan by scan; encoders write about ten. A forged file can
// hold thousands of tiny scans, each of which makes the decoder walk the whole picture again.
constexpr int maxScans = 100;
// The decoder's buffer of a progressive picture: two bytes a coefficient, enough for the largest
// allowed picture in three full-resolution components.
constexpr long maxDecoderMemory = 256L << 20;
// Every 8×8 block of a component carries at least a one-bit DC code, and a component may be sampled
// at a quarter of the picture's size either way: a Huffman-coded picture larger than this many
// pixels per byte of the file cannot be complete. It is refused before the decoder allocates for
// it, and so is an arithmetic-coded one, which can pack a flat picture far tighter: no picture of
// the game is anything like that large for its bytes.
constexpr uint64_t maxPixelsPerByte = 64 * 16 * 8;

struct JpegGuard {
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf escape;
};

JpegGuard* guardOf(j_common_ptr c) {
    return reinterpret_cast<JpegGuard*>(c->err); // errors is the first member
}

[[noreturn]] void jpegFail(j_common_ptr c) {
    std::longjmp(guardOf(c)->escape, 1);
}

// Level −1 is a warning about damaged data (a cut-off file, a bad marker), which libjpeg would
// paper over with grey blocks: such a file is refused like any other damaged picture.
void jpegMessage(j_common_ptr c, int level) {
    if (level < 0) std::longjmp(guardOf(c)->escape, 1);
}

void jpegProgress(j_common_ptr c) {
    if (c->is_decompressor && reinterpret_cast<j_decompress_ptr>(c)->input_scan_number > maxScans)
        std::longjmp(guardOf(c)->escape, 1);
}

// Every libjpeg call that can fail runs here, below the setjmp; no local here has a destructor, so
// the jump back skips none.
int decodeGuarded(jpeg_decompress_struct* d, JpegGuard* guard, const uint8_t* bytes, size_t size,
                  PlatformPicture* out) {
    if (setjmp(guard->escape) != 0) return 1;
    jpeg_create_decompress(d);
    d->progress = &guard->progress;
    d->mem->max_memory_to_use = maxDecoderMemory;
    jpeg_mem_src(d, bytes, (unsigned long)size);
    if (jpeg_read_header(d, TRUE) != JPEG_HEADER_OK) return 1;
    if (!pictureSizeAllowed(d->image_width, d->image_height)) return 1;
    if ((uint64_t)d->image_width * d->image_height > maxPixelsPerByte * size) return 1;
    d->out_color_space = JCS_RGB;
    jpeg_start_decompress(d);
    if (d->output_components != 3 || d->output_width != d->image_width || d->output_height != d->image_height)
        return 1;
    int width = (int)d->output_width;
    if (pictureAllocate(out, width, (int)d->output_height, false) != 0) return 1;
    while (d->output_scanline < d->output_height) {
        JSAMPROW row = out->rgb.data() + (size_t)d->output_scanline * (size_t)width * 3;
        if (jpeg_read_scanlines(d, &row, 1) != 1) return 1;
    }
    jpeg_finish_decompress(d);
    return 0;
}

} // namespace

int pictureDecodeJpeg(const uint8_t* bytes, size_t size, PlatformPicture* out) {
    jpeg_decompress_struct d{};
    JpegGuard guard{};
    d.err = jpeg_std_error(&guard.errors);
    guard.errors.error_exit = jpegFail;
    guard.errors.emit_message = jpegMessage;
    guard.progress.progress_monitor = jpegProgress;
    int result = decodeGuarded(&d, &guard, bytes, size, out);
    jpeg_destroy_decompress(&d); // safe on a half-made decoder, and a no-op on one never made
    return result;
}
