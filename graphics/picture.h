// Pictures: BMP, GIF, JPEG and PNG files, recognised by their bytes, decoded into new surfaces.
#pragma once
#include "graphics/surface.h"

#include <cstddef>

// Decodes the count bytes at bytes (normally an archive's lastData and lastSize) into a new
// surface of the picture's size and stores it in *surface, releasing the surface it held
// before. Colours go to 5-6-5 by truncation (r >> 3, g >> 2, b >> 3), so pure black becomes 0,
// the transparent colour of the keyed blitters; so does every pixel that the file itself marks
// as (more than half) transparent. Returns 0 on success; 1 when the bytes are no picture or the
// surface cannot be made, leaving *surface as it was. Safe on loader threads.
int surfaceFromImage(Surface** surface, const void* bytes, size_t count);

struct Archive;

// Loads the named picture of archive into *target and checks that it is at least
// minWidth×minHeight, the part a caller cuts from it. Returns 0 on success; 1 with one line on
// stderr naming the picture when it is missing, damaged or too small (*target is then released
// if the picture was too small, otherwise left as it was).
int pictureLoad(Archive* archive, const char* name, Surface** target, int minWidth = 1, int minHeight = 1);
