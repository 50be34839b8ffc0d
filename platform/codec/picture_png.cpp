// PNG decoding through libpng: every colour type and depth to 8-bit RGB, with alpha when the file
// has an alpha channel or a transparent colour.
#include "platform/codec/picture_formats.h"

#include <csetjmp>
#include <new>
#include <png.h>
#include <vector>

namespace {

// Ancillary chunks (text, profiles) are not needed; bound what a forged file can make libpng hold.
constexpr png_uint_32 maxChunkCache = 128;
constexpr png_alloc_size_t maxChunkBytes = 1 << 20;
// Deflate turns a byte into at most 1032: a picture whose rows need more than that many times the
// file's bytes cannot be complete, and is refused before its buffers are made.
constexpr uint64_t maxInflateRatio = 1032;

// Ancillary chunks that do not change the pixels: skipped unread, so that neither their size nor
// their compressed text and profiles cost anything.
const png_byte unusedChunks[] = {'t', 'E', 'X', 't', 0, 'z', 'T', 'X', 't', 0, 'i', 'T', 'X', 't', 0,
                                 'i', 'C', 'C', 'P', 0, 's', 'P', 'L', 'T', 0, 'e', 'X', 'I', 'f', 0,
                                 't', 'I', 'M', 'E', 0, 'p', 'C', 'A', 'L', 0, 's', 'C', 'A', 'L', 0,
                                 'h', 'I', 'S', 'T', 0, 'p', 'H', 'Y', 's', 0, 'o', 'F', 'F', 's', 0};

struct PngSource {
    const uint8_t* bytes;
    size_t size;
    size_t at;
};

void pngRead(png_structp png, png_bytep into, size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->size - source->at) png_error(png, "cut off");
    for (size_t i = 0; i < count; i++)
        into[i] = source->bytes[source->at + i];
    source->at += count;
}

[[noreturn]] void pngFail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void pngWarn(png_structp, png_const_charp) {}

// The transforms to 8-bit RGB + alpha. Returns whether the file's pixels carry alpha.
bool requestRgba(png_structp png, png_infop info) {
    int type = png_get_color_type(png, info);
    bool alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
    png_set_strip_16(png);
    if ((type & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER); // RGB without alpha gets an opaque fourth byte
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return alpha;
}

// The decoded RGBA rows before they are split into the picture's colour and alpha.
struct PngRows {
    std::vector<uint8_t> rgba;
    std::vector<png_bytep> rows;
};

int allocateRows(PngRows* buffer, png_uint_32 width, png_uint_32 height) {
    try {
        buffer->rgba.resize((size_t)width * height * 4);
        buffer->rows.resize(height);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    for (png_uint_32 y = 0; y < height; y++)
        buffer->rows[y] = buffer->rgba.data() + (size_t)y * width * 4;
    return 0;
}

// Runs the libpng calls below the setjmp; no local here has a destructor, so the jump back skips none.
int decodeGuarded(png_structp png, png_infop info, PngSource* source, PngRows* buffer, PlatformPicture* out) {
    if (setjmp(png_jmpbuf(png)) != 0) return 1;
    png_set_read_fn(png, source, pngRead);
    png_set_benign_errors(png, 0); // an oversized chunk or excess image data is an error, not a warning
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, unusedChunks, (int)sizeof unusedChunks / 5);
    png_set_user_limits(png, pictureMaxSide, pictureMaxSide);
    png_set_chunk_cache_max(png, maxChunkCache);
    png_set_chunk_malloc_max(png, maxChunkBytes);
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (!pictureSizeAllowed(width, height)) return 1;
    if ((uint64_t)height * png_get_rowbytes(png, info) > maxInflateRatio * source->size) return 1;
    bool alpha = requestRgba(png, info);
    if (png_get_rowbytes(png, info) != (size_t)width * 4) return 1;
    if (pictureAllocate(out, (int)width, (int)height, alpha) != 0 || allocateRows(buffer, width, height) != 0)
        return 1;
    png_read_image(png, buffer->rows.data());
    png_read_end(png, nullptr);
    return 0;
}

} // namespace

int pictureDecodePng(const uint8_t* bytes, size_t size, PlatformPicture* out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngWarn);
    if (png == nullptr) return 1;
    png_infop info = png_create_info_struct(png);
    PngSource source{bytes, size, 0};
    PngRows buffer;
    int result = info == nullptr ? 1 : decodeGuarded(png, info, &source, &buffer, out);
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    if (result != 0) return 1;
    size_t count = (size_t)out->width * (size_t)out->height;
    bool alpha = !out->alpha.empty();
    for (size_t i = 0; i < count; i++) {
        out->rgb[i * 3 + 0] = buffer.rgba[i * 4 + 0];
        out->rgb[i * 3 + 1] = buffer.rgba[i * 4 + 1];
        out->rgb[i * 3 + 2] = buffer.rgba[i * 4 + 2];
        if (alpha) out->alpha[i] = buffer.rgba[i * 4 + 3];
    }
    return 0;
}
