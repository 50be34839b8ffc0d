// 32-bit PNG output, captions and the panel plates of the configuration tool's pictures.
#include "tools/contentgen/family_config.h"

#include <vector>

#include "tools/contentgen/palette.h"
#include "tools/contentgen/picture_file.h"

int writeRgbaPicture(BuildContext& context, const std::string& entry, const Canvas& canvas, int width,
                     int height) {
    if (canvas.width != width || canvas.height != height) {
        buildFailure(context, entry,
                     "the picture is not " + std::to_string(width) + "×" + std::to_string(height));
        return 1;
    }
    // Cairo keeps premultiplied colour; PNG wants it straight.
    std::vector<uint8_t> rgba((size_t)width * height * 4);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            uint8_t p[4];
            canvas.pixel(x, y, p);
            uint8_t* q = &rgba[((size_t)y * width + x) * 4];
            for (int k = 0; k < 3; k++)
                q[k] = p[3] == 0 ? 0 : (uint8_t)((p[k] * 255 + p[3] / 2) / p[3]);
            q[3] = p[3];
        }
    std::vector<uint8_t> bytes;
    if (encodePngRgba(rgba.data(), width, height, &bytes) != 0) {
        buildFailure(context, entry, "PNG encoding failed");
        return 1;
    }
    return writeEntry(context, entry, bytes);
}

void toolCaption(cairo_t* cr, FontFace* font, double size, double x, double baseline, const std::string& text,
                 double maxWidth, bool centred, Rgb fill) {
    double width = textAdvance(font, size, text);
    if (maxWidth > 0 && width > maxWidth) {
        size *= maxWidth / width;
        width = maxWidth;
    }
    double left = centred ? x - width / 2 : x;
    cairo_save(cr);
    cairo_new_path(cr);
    textPath(cr, font, size, left, baseline, text);
    setColour(cr, inkColour, 0.85);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void toolPlates(cairo_t* cr) {
    // (x, y, w, h): the volumes from the title to the lower slider, the choice and its two rows.
    const double plates[2][4] = {{8, 10, 240, 92}, {8, 123, 240, 58}};
    for (const auto& p : plates) {
        roundedRectPath(cr, p[0], p[1], p[2], p[3], 9);
        setLinear(cr, 0, p[1], 0, p[1] + p[3], {{0, hexRgb(0x1A1838), 0.62}, {1, hexRgb(0x0E0C24), 0.72}});
        cairo_fill_preserve(cr);
        setColour(cr, creamWhite, 0.28);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // A highlight along the top edge, as of glass.
        roundedRectPath(cr, p[0] + 2, p[1] + 2, p[2] - 4, 10, 6);
        setLinear(cr, 0, p[1] + 2, 0, p[1] + 12, {{0, creamWhite, 0.10}, {1, creamWhite, 0}});
        cairo_fill(cr);
    }
}
