// GIF decoding through giflib: the first frame, placed on the logical screen. Pixels outside the
// frame and pixels of the transparent colour come out transparent.
#include "platform/codec/picture_formats.h"

#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <new>
#include <vector>

namespace {

// The input and a read position that gifRead advances; at never passes size, so size - at cannot
// wrap.
struct GifSource {
    const uint8_t* bytes;
    size_t size;
    size_t at;
};

// Returns fewer bytes than asked once the input runs out, which giflib takes as a failed read. A
// negative count is raised to 0 before the cast, which would otherwise turn it into a huge size.
int gifRead(GifFileType* gif, GifByteType* into, int count) {
    auto* source = static_cast<GifSource*>(gif->UserData);
    size_t n = std::min((size_t)std::max(count, 0), source->size - source->at);
    std::memcpy(into, source->bytes + source->at, n);
    source->at += n;
    return (int)n;
}

// Skips one extension; the transparent index of a graphic control extension is kept in *transparent.
bool readExtension(GifFileType* gif, int* transparent) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
    // block[0] is the sub-block's length and its data starts at block + 1; a graphic control needs
    // four bytes of it.
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
        GraphicsControlBlock control;
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            *transparent = control.TransparentColor;
    }
    // Runs on to the terminator, where block becomes null, so that the next record type is read
    // from the right place.
    while (block != nullptr)
        if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
    return true;
}

// The frame's colour indices, rows top to bottom (an interlaced frame is stored in four passes).
bool readIndices(GifFileType* gif, std::vector<GifPixelType>* indices) {
    const GifImageDesc& frame = gif->Image;
    indices->resize((size_t)frame.Width * (size_t)frame.Height);
    // For a frame of 10 rows the passes store rows 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7
    // and 9. A pass whose first row lies beyond a short frame reads nothing.
    static const int firstRow[4] = {0, 4, 2, 1}, rowStep[4] = {8, 8, 4, 2};
    int passes = frame.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; pass++) {
        int step = frame.Interlace ? rowStep[pass] : 1;
        for (int y = frame.Interlace ? firstRow[pass] : 0; y < frame.Height; y += step)
            if (DGifGetLine(gif, indices->data() + (size_t)y * frame.Width, frame.Width) != GIF_OK)
                return false;
    }
    return true;
}

// Places the frame on the screen. False when an index lies outside the colour table.
bool compose(const GifFileType* gif, const std::vector<GifPixelType>& indices, int transparent,
             PlatformPicture* out) {
    const GifImageDesc& frame = gif->Image;
    // The frame's own colour table wins over the screen's; decodeFirstFrame has made sure that one
    // of them exists.
    const ColorMapObject* map = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
    for (int y = 0; y < frame.Height; y++) {
        for (int x = 0; x < frame.Width; x++) {
            int index = indices[(size_t)y * frame.Width + x];
            // Skipped pixels keep the zero colour and zero alpha from pictureAllocate. This comes
            // before the range check, so a transparent index may lie outside the table.
            if (index == transparent) continue;
            if (index >= map->ColorCount) return false;
            // On a screen 10 wide, pixel (1, 1) of a frame at Left 2, Top 3 lands at 4 * 10 + 3 =
            // 43. The bounds check in decodeFirstFrame keeps this inside the buffers.
            size_t at = (size_t)(frame.Top + y) * (size_t)out->width + (size_t)(frame.Left + x);
            out->rgb[at * 3 + 0] = map->Colors[index].Red;
            out->rgb[at * 3 + 1] = map->Colors[index].Green;
            out->rgb[at * 3 + 2] = map->Colors[index].Blue;
            if (!out->alpha.empty()) out->alpha[at] = 255;
        }
    }
    return true;
}

// Reads records up to the first frame and decodes it.
bool decodeFirstFrame(GifFileType* gif, PlatformPicture* out) {
    if (!pictureSizeAllowed(gif->SWidth, gif->SHeight)) return false;
    // Each graphic control before the frame overwrites this, so the last one counts.
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record;
        if (DGifGetRecordType(gif, &record) != GIF_OK) return false;
        if (record == EXTENSION_RECORD_TYPE) {
            if (!readExtension(gif, &transparent)) return false;
            continue;
        }
        // A file that ends before any frame arrives here with the terminate record and is refused.
        if (record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) != GIF_OK) return false;
        break;
    }
    const GifImageDesc& frame = gif->Image;
    if (frame.Width < 1 || frame.Height < 1 || frame.Left < 0 || frame.Top < 0 ||
        (long)frame.Left + frame.Width > gif->SWidth || (long)frame.Top + frame.Height > gif->SHeight)
        return false;
    if (frame.ColorMap == nullptr && gif->SColorMap == nullptr) return false;
    // With the bounds check above, equal sizes also mean that Left and Top are 0, so comparing the
    // sizes is enough.
    bool covers = frame.Width == gif->SWidth && frame.Height == gif->SHeight;
    bool hasAlpha = transparent != NO_TRANSPARENT_COLOR || !covers;
    std::vector<GifPixelType> indices;
    if (!readIndices(gif, &indices)) return false;
    if (pictureAllocate(out, gif->SWidth, gif->SHeight, hasAlpha) != 0) return false;
    return compose(gif, indices, transparent, out);
}

} // namespace

int pictureDecodeGif(const uint8_t* bytes, size_t size, PlatformPicture* out) {
    GifSource source{bytes, size, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, gifRead, &error);
    if (gif == nullptr) return 1;
    bool decoded = false;
    // Growing the index buffer can throw; catching it here lets DGifCloseFile run on every path
    // once the file is open.
    try {
        decoded = decodeFirstFrame(gif, out);
    } catch (const std::bad_alloc&) {
        decoded = false;
    }
    DGifCloseFile(gif, &error);
    return decoded ? 0 : 1;
}
