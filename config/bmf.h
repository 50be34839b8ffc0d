// The tool's bitmap font: ASCII text from a sheet of 16×16 glyph cells, 16 to a row, the cell of
// character c at index c − 32.
#pragma once
#include "config/render.h"

namespace oru::game {

class Bmf {
  public:
    explicit Bmf(graphics::IRender* renderer) : render(renderer) {}
    virtual ~Bmf();
    Bmf(const Bmf&) = delete;
    Bmf& operator=(const Bmf&) = delete;

    // The glyph sheet from a picture file; a previous sheet is deleted.
    virtual void load(const char* path);
    // The glyph sheet 4/font00.png from the tool's archive; throws the image-load failure when
    // it is missing.
    virtual void loadDefault();
    // The cell whose top-left corner is ((index AND 15) × 16, index AND NOT 15), at (x, y), with
    // whatever texture is set.
    virtual void drawGlyph(int x, int y, int index);
    // A line feed returns to x and moves down 16 pixels; every other character advances 16.
    virtual void drawString(int x, int y, const char* text);
    // Formats into 512 bytes (longer text is cut), sets the sheet, draws, clears the texture.
    virtual void printf(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));

    graphics::IImage* sheet() { return glyphs; }

  private:
    graphics::IRender* render;
    graphics::IImage* glyphs = nullptr; // owned
};

} // namespace oru::game
