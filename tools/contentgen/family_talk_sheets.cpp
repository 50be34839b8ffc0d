// The talk's pictures.
//   2/action/subscene/talkwindow.gif, 512×384, keyed: four window backgrounds 512×96 stacked
//     (picture n at y = 96n): A parchment, B frost, C rose, D night-teal; all light enough for
//     the dark talk ink, with transparent rounded corners.
//   2/action/subscene/talkeffectname.gif, 384×2048, keyed: 32 blocks of 192×128, picture p at
//     ((p >> 4) × 192, (p & 15) × 128): the name plate 64×64 at the block's top-left (a ring the
//     speaker shows through, with a name tag), the second plate 64×64 at (64, 0) (a medallion),
//     the horizontal banner 128×64 at (0, 64) and the vertical banner 64×128 at (128, 0).
//     Pictures 0 … 11 are the talks' speakers, 16 … 31 the rest of the cast; 12 … 15 stay empty.
//   2/action/subscene/talkeffectdead.gif, 384×2048, keyed: the same blocks, the plates fallen
//     grey and struck through (loaded with the talk, shown by no command).
#include <cmath>
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/lettering.h"
#include "tools/contentgen/palette.h"

namespace {

const double pi = 3.14159265358979323846;

struct CastMember {
    int picture;
    const char* name;  // on the banners
    const char* title; // the small line under it
    Rgb colour;        // the member's own colour
};

// The speakers of the talks (0 … 11, in the order of the name plate commands) and the cast the
// ending also shows (16 … 31). content/stages/README.md introduces them.
const CastMember cast[] = {
    {0, "WREN", "LANTERN COURIER", hexRgb(0xFF8A3D)},
    {1, "WREN", "ON THE RUN", hexRgb(0x2FC8B8)},
    {2, "MISTRAL", "THE WIND DANCER", hexRgb(0xD2517A)},
    {3, "THE PORTER", "UNSEEN ON THE ROAD", hexRgb(0xB8661E)},
    {4, "GOLDWIN PURSE", "THE BANKER", hexRgb(0xF5B53D)},
    {5, "VERDIGRIS", "THE HUNTRESS", hexRgb(0x2FC8B8)},
    {6, "OLD MOSSBEARD", "THE SAGE", hexRgb(0x5DCB6A)},
    {7, "MOTHER EMBER", "THE CINDER ABBESS", hexRgb(0xFF8A3D)},
    {8, "CAPT. HALLOWAY", "THE SKY CAPTAIN", hexRgb(0x5B6F9E)},
    {9, "RIME", "THE GLASS BLADE", hexRgb(0xBFE9FF)},
    {10, "RIMEFANG", "THE AVALANCHE HOUND", hexRgb(0xFFF6E0)},
    {11, "THE WARDEN", "OF THE LAST LANTERN", hexRgb(0xFFE08A)},
    {16, "TAMSIN", "YARD KEEPER", hexRgb(0x5DCB6A)},
    {17, "MAYOR ORRIN", "OF THE GATE TOWN", hexRgb(0xB8661E)},
    {18, "LINA", "CARTWRIGHT", hexRgb(0xFF8A3D)},
    {19, "HOB", "FERRYMAN", hexRgb(0x5B6F9E)},
    {20, "AUNTIE SAFFA", "TEA STALL", hexRgb(0xD2517A)},
    {21, "KIT AND KAT", "BAZAAR TWINS", hexRgb(0xF5B53D)},
    {22, "BROTHER ASHE", "SPIRE MONK", hexRgb(0xF0445E)},
    {23, "MADAM VELL", "AQUEDUCT PILOT", hexRgb(0xBFE9FF)},
    {24, "TOCK", "BELL RINGER", hexRgb(0xFFE08A)},
    {25, "NELL", "SNOW GUIDE", hexRgb(0x8BF7E8)},
    {26, "CAPTAIN ODE", "SKY BRIDGE", hexRgb(0x4A2F82)},
    {27, "JUNIPER", "MUSHROOM PICKER", hexRgb(0x23724A)},
    {28, "COBBLE", "STONE MASON", hexRgb(0x2E3256)},
    {29, "SABLE", "NIGHT POST", hexRgb(0x146B74)},
    {30, "THE MOTH", "LANTERN THIEF", hexRgb(0xD2517A)},
    {31, "THE LANTERN FOLK", "EVERYONE ON THE ROAD", hexRgb(0x2FC8B8)},
};

struct Fonts {
    FontFace* serif;
    FontFace* sans;
};

void fillText(cairo_t* cr, FontFace* font, double size, double cx, double baseline, const std::string& text,
              double tracking, Rgb fill, Rgb outline, double width) {
    cairo_new_path(cr);
    textPathCentred(cr, font, size, cx, baseline, text, tracking);
    setColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
}

// Text that fits `room` pixels: the size shrinks until it does.
double fittedSize(FontFace* font, double size, const std::string& text, double tracking, double room) {
    while (size > 7 && textAdvance(font, size, text, tracking) > room) size -= 0.5;
    return size;
}

// The first letters of the first two words, a leading "THE" left out.
std::string initials(const std::string& name) {
    std::string rest = name.rfind("THE ", 0) == 0 ? name.substr(4) : name;
    std::string out;
    bool start = true;
    for (char c : rest) {
        if (start && c != ' ' && out.size() < 2) out += c;
        start = c == ' ';
    }
    return out;
}

// The name plate: a ring the speaker shows through, four ticks and a name tag below.
void drawPlate(cairo_t* cr, const Fonts& f, const CastMember& m, double x, double y, bool fallen) {
    Rgb accent = fallen ? slate : m.colour;
    cairo_new_path(cr);
    cairo_arc(cr, x + 32, y + 28, 25, 0, 2 * pi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, x + 32, y + 28, 20, 2 * pi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setLinear(cr, x, y + 3, x, y + 53, {{0, fallen ? iceBlue : goldLight}, {1, fallen ? slate : goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int k = 0; k < 4; k++) {
        double a = k * pi / 2 + pi / 4;
        cairo_new_path(cr);
        cairo_move_to(cr, x + 32 + std::cos(a) * 20, y + 28 + std::sin(a) * 20);
        cairo_line_to(cr, x + 32 + std::cos(a) * 13, y + 28 + std::sin(a) * 13);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        setColour(cr, accent);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    roundedRectPath(cr, x + 4, y + 47, 56, 15, 4);
    fillAndOutline(cr, fallen ? slate : nightBlue, inkColour, 2);
    roundedRectPath(cr, x + 6, y + 49, 52, 3, 1.5);
    setColour(cr, accent, 0.9);
    cairo_fill(cr);
    std::string name = m.name;
    // A name too long for the tag keeps its own word: no "THE", rank or kinship before it.
    if (textAdvance(f.sans, 7, name, 0.6) > 50) {
        for (const char* prefix : {"THE ", "OLD ", "MAYOR ", "CAPT. ", "CAPTAIN ", "AUNTIE ", "MOTHER ", "BROTHER ", "MADAM "})
            if (name.rfind(prefix, 0) == 0) name = name.substr(std::string(prefix).size());
        name = name.substr(0, name.find(' '));
    }
    double size = fittedSize(f.sans, 9, name, 0.6, 50);
    fillText(cr, f.sans, size, x + 32, y + 60, name, 0.6, fallen ? iceBlue : creamWhite, inkColour, 1.5);
    if (fallen) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + 10, y + 50);
        cairo_line_to(cr, x + 54, y + 6);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        setColour(cr, duskViolet);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
}

// The second plate: a medallion with the member's initials.
void drawMedallion(cairo_t* cr, const Fonts& f, const CastMember& m, double x, double y) {
    circlePath(cr, x + 32, y + 32, 28);
    setLinear(cr, x, y + 4, x, y + 60, {{0, goldLight}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    circlePath(cr, x + 32, y + 32, 22);
    setRadial(cr, x + 26, y + 24, 2, 26, {{0, mixRgb(m.colour, creamWhite, 0.35)}, {1, shadeRgb(m.colour, 0.55)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    std::string letters = initials(m.name);
    double size = letters.size() > 1 ? 20 : 26;
    fillText(cr, f.serif, size, x + 32, y + 32 + size * 0.36, letters, 0, goldLight, inkColour, 2.5);
    glint(cr, x + 18, y + 16, 6, creamWhite, 0.9);
}

// A ribbon of w×h with forked ends along its length.
void ribbonPath(cairo_t* cr, double x, double y, double w, double h, bool vertical) {
    cairo_new_path(cr);
    if (!vertical) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
        cairo_line_to(cr, x + w - 8, y + h / 2);
        cairo_line_to(cr, x + w, y + h);
        cairo_line_to(cr, x, y + h);
        cairo_line_to(cr, x + 8, y + h / 2);
    } else {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w / 2, y + 8);
        cairo_line_to(cr, x + w, y);
        cairo_line_to(cr, x + w, y + h);
        cairo_line_to(cr, x + w / 2, y + h - 8);
        cairo_line_to(cr, x, y + h);
    }
    cairo_close_path(cr);
}

void drawBanner(cairo_t* cr, const Fonts& f, const CastMember& m, double x, double y, bool vertical) {
    double w = vertical ? 44 : 124, h = vertical ? 124 : 44;
    double bx = x + (vertical ? 10 : 2), by = y + (vertical ? 2 : 10);
    ribbonPath(cr, bx, by, w, h, vertical);
    setLinear(cr, bx, by, vertical ? bx + w : bx, vertical ? by : by + h,
              {{0, nightBlue}, {1, nightDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The member's colour as two edge stripes.
    for (int side = 0; side < 2; side++) {
        cairo_new_path(cr);
        if (!vertical)
            cairo_rectangle(cr, bx + 10, by + (side ? h - 7 : 3), w - 20, 4);
        else
            cairo_rectangle(cr, bx + (side ? w - 7 : 3), by + 10, 4, h - 20);
        setColour(cr, m.colour);
        cairo_fill(cr);
    }
    cairo_save(cr);
    if (vertical) {
        cairo_translate(cr, bx + w / 2, by + h / 2);
        cairo_rotate(cr, pi / 2);
        cairo_translate(cr, -(bx + w / 2), -(by + h / 2));
    }
    double cx = bx + w / 2, cy = by + h / 2;
    double room = (vertical ? h : w) - 24;
    double nameSize = fittedSize(f.serif, 15, m.name, 0.5, room);
    double titleSize = fittedSize(f.sans, 7.5, m.title, 0.8, room);
    cairo_new_path(cr);
    textPathCentred(cr, f.serif, nameSize, cx, cy + 2, m.name, 0.5);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    setLinear(cr, cx, cy - nameSize * 0.75, cx, cy + 2, {{0, goldLight}, {1, goldDeep}});
    cairo_fill(cr);
    fillText(cr, f.sans, titleSize, cx, cy + 12, m.title, 0.8, tealLight, inkColour, 1.5);
    cairo_restore(cr);
}

int buildNameSheet(BuildContext& context, const Fonts& f, bool fallen) {
    Canvas canvas(384, 2048);
    cairo_t* cr = canvas.cr;
    for (const CastMember& m : cast) {
        double x = (m.picture >> 4) * 192, y = (m.picture & 15) * 128;
        drawPlate(cr, f, m, x, y, fallen);
        if (!fallen) {
            drawMedallion(cr, f, m, x + 64, y);
            drawBanner(cr, f, m, x, y + 64, false);
            drawBanner(cr, f, m, x + 128, y, true);
        }
    }
    FinishOptions options;
    options.threshold = 0.45;
    const char* entry = fallen ? "2/action/subscene/talkeffectdead.gif" : "2/action/subscene/talkeffectname.gif";
    return writePicture(context, entry, finishCanvas(canvas, options), true);
}

struct WindowLook {
    Rgb top, bottom, trim, corner;
};

// One window: a light panel with an ink rim, a trim line inside it and corner flourishes.
void drawWindow(cairo_t* cr, const WindowLook& look, double y, Rng& rng) {
    roundedRectPath(cr, 1, y + 1, 510, 94, 10);
    setLinear(cr, 0, y, 0, y + 96, {{0, look.top}, {1, look.bottom}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A faint grain, so the panel is no flat fill.
    for (int i = 0; i < 260; i++) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 8 + rng.unit() * 496, y + 6 + rng.unit() * 84, 1 + rng.unit() * 3, 1);
        setColour(cr, look.bottom, 0.35);
        cairo_fill(cr);
    }
    roundedRectPath(cr, 4.5, y + 4.5, 503, 87, 7);
    setColour(cr, look.trim);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int k = 0; k < 4; k++) {
        double cx = k & 1 ? 500 : 12, cy = y + (k & 2 ? 84 : 12);
        cairo_new_path(cr);
        starPath(cr, cx, cy, 4, 5, 1.6, 0);
        setColour(cr, look.corner);
        cairo_fill_preserve(cr);
        setColour(cr, inkColour, 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

int buildWindowSheet(BuildContext& context) {
    const WindowLook looks[4] = {
        {creamWhite, mixRgb(creamWhite, goldLight, 0.55), goldDeep, gold},
        {mixRgb(creamWhite, iceBlue, 0.4), iceBlue, steelBlue, teal},
        {creamWhite, mixRgb(creamWhite, duskRose, 0.28), duskRose, roseRed},
        {mixRgb(creamWhite, tealLight, 0.3), mixRgb(creamWhite, tealLight, 0.65), tealDeep, teal},
    };
    Canvas canvas(512, 384);
    Rng rng(0x7A1C);
    for (int n = 0; n < 4; n++) drawWindow(canvas.cr, looks[n], n * 96, rng);
    return writePicture(context, "2/action/subscene/talkwindow.gif", finishCanvas(canvas, FinishOptions{}), true);
}

} // namespace

int buildTalkSheets(BuildContext& context) {
    Fonts f{fontOpen(fontSerifBold), fontOpen(fontSansBold)};
    if (f.serif == nullptr || f.sans == nullptr) return 1;
    int failed = buildWindowSheet(context);
    failed |= buildNameSheet(context, f, false);
    failed |= buildNameSheet(context, f, true);
    return failed;
}
