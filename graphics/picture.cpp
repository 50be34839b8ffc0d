// Decoding pictures into surfaces.
#include "graphics/picture.h"

#include "platform/picture.h"
#include "resources/archive.h"

#include <cstdint>
#include <cstdio>
#include <new>

// Pixels whose alpha is below this count as transparent: keyed drawing has no partial
// transparency, and a half-way threshold keeps anti-aliased outlines at their drawn width.
static const uint8_t opaqueAlpha = 128;

// Needs a surface at least as large as the picture. Source rows are packed at width pixels, while
// surface rows lie pitch apart, so each row's start is worked out separately.
static void convertRows(const PlatformPicture& picture, Surface* surface) {
    const bool hasAlpha = !picture.alpha.empty();
    for (int y = 0; y < picture.height; y++) {
        const size_t first = (size_t)y * (size_t)picture.width;
        const uint8_t* rgb = picture.rgb.data() + first * 3;
        uint16_t* row = surface->pixels + (size_t)y * (size_t)surface->pitch;
        for (int x = 0; x < picture.width; x++, rgb += 3) {
            // For example (255, 128, 7) becomes 31, 32, 0, packed as 0xFC00.
            uint16_t p = (uint16_t)(((rgb[0] >> 3) << 11) | ((rgb[1] >> 2) << 5) | (rgb[2] >> 3));
            // Alpha 127 gives 0, alpha 128 keeps the colour.
            if (hasAlpha && picture.alpha[first + (size_t)x] < opaqueAlpha) p = 0;
            row[x] = p;
        }
    }
}

// Builds the new surface in made, so a failure at any step leaves the caller's surface untouched.
int surfaceFromImage(Surface** surface, const void* bytes, size_t count) {
    Surface* made = nullptr;
    try {
        PlatformPicture picture;
        if (platformPictureDecode(static_cast<const uint8_t*>(bytes), count, &picture) != 0) return 1;
        if (surfaceCreate(&made, picture.width, picture.height) != 0) return 1;
        convertRows(picture, made);
    } catch (const std::bad_alloc&) {
        // Does nothing when the exception came before made was set.
        surfaceRelease(&made);
        return 1;
    }
    // The old surface goes only now that its replacement is complete; the caller owns the new one.
    surfaceRelease(surface);
    *surface = made;
    return 0;
}

int pictureLoad(Archive* archive, const char* name, Surface** target, int minWidth, int minHeight) {
    if (archiveLoad(archive, name) != 0 || surfaceFromImage(target, archive->lastData, archive->lastSize) != 0) {
        std::fprintf(stderr, "vantor: cannot load %s; the data folder is incomplete\n", name);
        return 1;
    }
    // By now the previous picture has been replaced, so a failure here cannot bring it back.
    if ((*target)->width < minWidth || (*target)->height < minHeight) {
        std::fprintf(stderr,
                     "vantor: %s is %d×%d pixels, at least %d×%d expected; the data folder is out of date\n",
                     name, (*target)->width, (*target)->height, minWidth, minHeight);
        // Comes after the message, which still reads the surface's size.
        surfaceRelease(target);
        return 1;
    }
    return 0;
}
