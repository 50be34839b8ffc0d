// Drawing images as textured quads, shared by every renderer.
#include "config/render.h"

namespace oru::graphics {

// Draws part of an image into a destination rectangle as two textured triangles. drawImage binds
// the texture around the call and leaves none bound; drawImageBound uses its image only for the
// size, so its caller must have bound the texture.
void IRender::drawImage(const Rect& destination, IImage* image, const Rect& source) {
    setTexture(image);
    drawImageBound(destination, image, source);
    setTexture(nullptr);
}

void IRender::drawImageBound(const Rect& destination, IImage* image, const Rect& source) {
    if (image == nullptr || image->width() <= 0 || image->height() <= 0) return;
    float w = (float)image->width(), h = (float)image->height();
    float l = (float)destination.left, t = (float)destination.top;
    float r = (float)destination.right, b = (float)destination.bottom;
    // Source pixels become fractions of the image: left 64 in a width of 256 gives 0.25.
    float u0 = source.left / w, v0 = source.top / h, u1 = source.right / w, v1 = source.bottom / h;
    VertexTexture quad[4] = {
        {l, t, 0, 1, u0, v0},
        {r, t, 0, 1, u1, v0},
        {l, b, 0, 1, u0, v1},
        {r, b, 0, 1, u1, v1},
    };
    static const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    drawTriangles(quad, indices, 4, 2);
}

} // namespace oru::graphics
