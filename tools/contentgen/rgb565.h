// The 5-6-5 rule of every picture: the conversion the game makes (truncation to RGB 5-6-5) and
// the finishing of drawn canvases into exact 24-bit pictures that survive it.
//
// The game turns a 24-bit pixel into r >> 3, g >> 2, b >> 3, and the 16-bit value 0 is the colour
// key. So a keyed picture has exactly two kinds of pixel: transparent ones, written as (0, 0, 0),
// and opaque ones whose 5-6-5 value is never 0; an opaque background has no 0 at all.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/canvas.h"

// A finished picture as it is written to its file: 24-bit RGB, rows top to bottom.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

inline uint16_t rgb565(uint8_t r, uint8_t g, uint8_t b) {
    return (uint16_t)((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// The darkest colour an opaque pixel may have: 0x0841 after conversion.
constexpr uint8_t liftRed = 8, liftGreen = 8, liftBlue = 8;

struct FinishOptions {
    // Keyed: pixels less opaque than `threshold` (0 … 1) become transparent, the others are
    // composited over `matte` (the outline colour) so that no partial transparency remains.
    // Not keyed: the canvas is composited over `matte` everywhere.
    bool keyed = true;
    Rgb matte = hexRgb(0x160F28);
    double threshold = 0.5;
    // Ordered dithering to the 5-6-5 levels: smooth gradients show no bands once the game
    // truncates them. Off for pixel art that must stay flat.
    bool dither = true;
};

// Finishes a canvas (or the w×h part of it at (x, y) when given) into a picture that obeys the
// rule above; every opaque pixel that would truncate to 0 is lifted to 0x0841.
Picture finishCanvas(const Canvas& canvas, const FinishOptions& options);

// Places `part` into `sheet` at (x, y) (the sheet must be large enough).
void pictureBlit(Picture& sheet, const Picture& part, int x, int y);
// A w×h picture, every pixel transparent (0, 0, 0).
Picture pictureBlank(int width, int height);

// The 5-6-5 check: for an opaque picture, no pixel converts to 0; for a keyed one, every pixel
// is either exactly (0, 0, 0) or converts to a non-zero value. Returns 0 when the picture obeys,
// otherwise 1 with a description of the first offending pixel in *problem.
int check565(const Picture& picture, bool keyed, std::string* problem);
