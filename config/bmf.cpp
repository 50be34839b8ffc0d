// Drawing text from the glyph sheet.
#include "config/bmf.h"

#include "config/tool_archive.h"

#include <cstdarg>
#include <cstdio>

namespace oru::game {

namespace {
const int cell = 16; // pixels, both ways
}

Bmf::~Bmf() {
    delete glyphs;
}

void Bmf::load(const char* path) {
    // The new sheet is loaded before the old one is deleted, so an exception leaves the old one in
    // place. A null result is stored too, and drawGlyph then draws nothing.
    graphics::IImage* image = render->loadTexture(path);
    delete glyphs;
    glyphs = image;
}

void Bmf::loadDefault() {
    graphics::IImage* image = loadArchiveImage(render, "4/font00.png");
    delete glyphs;
    glyphs = image;
}

void Bmf::drawGlyph(int x, int y, int index) {
    if (glyphs == nullptr) return;
    // With 16 cells of 16 pixels to a row, index & ~15 is already the row's top in pixels: 'A' has
    // index 33, so left is 16 and top is 32.
    int left = (index & 15) * cell, top = index & ~15;
    render->drawImageBound(graphics::Rect{x, y, x + cell, y + cell}, glyphs,
                           graphics::Rect{left, top, left + cell, top + cell});
}

void Bmf::drawString(int x, int y, const char* text) {
    int penX = x;
    for (const char* c = text; *c != 0; c++) {
        if (*c == '\n') {
            penX = x;
            y += cell;
            continue;
        }
        // The cast keeps characters above 127 from turning negative.
        drawGlyph(penX, y, (unsigned char)*c - 32);
        penX += cell;
    }
}

void Bmf::printf(int x, int y, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    render->setTexture(glyphs);
    drawString(x, y, text);
    render->setTexture(nullptr);
}

} // namespace oru::game
