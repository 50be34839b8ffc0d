// The fast rectangle copies, the fills and the rotated members against slow references of
// their rules, on random pictures, positions (many partly clipped), clip rectangles and weights,
// through both the vector and the portable path.
#include "blit_support.h"

#include "graphics/blit_blend.h"
#include "graphics/blit_cells.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/blit_grey.h"
#include "graphics/blit_rotate.h"
#include "shell/sine.h"

#include <functional>
#include <string>

namespace {

// The pixel rules, written out from their definitions.
uint16_t ruleAlphaFast(uint16_t s, uint16_t d, int32_t alpha) {
    // Both weights are cut to 8 bits separately, so they add up to 256 for multiples of 256 and to
    // 255 otherwise. At 0x7FFF they are 127 and 128, and mixing 31 with 31 gives 7905 >> 8 = 30: a
    // pixel mixed with itself can get darker. Weights above 0x10000 count as full, but nothing
    // catches negative ones; checkRectCase and the fill test do not apply the rule to them.
    int64_t a = std::min<int64_t>(alpha, 0x10000), a8 = a >> 8, ia8 = (0x10000 - a) >> 8;
    Rgb cs = channels(s), cd = channels(d);
    return joinRgb((int)((cs.r * a8 + cd.r * ia8) >> 8), (int)((cs.g * a8 + cd.g * ia8) >> 8),
                   (int)((cs.b * a8 + cd.b * ia8) >> 8));
}

// Works on channels widened to 8 bits, saturates at 255 and cuts the low bits off again. A source
// channel of 1 at weight 0x8000 adds 4, which is lost in the final shift. A zero source leaves the
// destination exactly as it was.
uint16_t ruleAdd(uint16_t s, uint16_t d, int32_t alpha) {
    int a8 = std::min(alpha, 0x10000) >> 8;
    Rgb cs = channels(s), cd = channels(d);
    int r8 = std::min(255, (cd.r << 3) + (((cs.r << 3) * a8) >> 8));
    int g8 = std::min(255, (cd.g << 2) + (((cs.g << 2) * a8) >> 8));
    int b8 = std::min(255, (cd.b << 3) + (((cs.b << 3) * a8) >> 8));
    return joinRgb(r8 >> 3, g8 >> 2, b8 >> 3);
}

// Halves all three channels with one shift. The mask 0xFBEF clears bits 10 and 4, where the lowest
// bit of red and of green would spill into the channel below. A zero source is replaced by the
// destination, which is then halved and added to itself: 31 becomes 15 + 15 = 30, so the result is
// not quite the old pixel.
uint16_t ruleHalf(uint16_t s, uint16_t d) {
    uint16_t sp = s != 0 ? s : d;
    return (uint16_t)(((sp >> 1) & 0xFBEF) + ((d >> 1) & 0xFBEF));
}

// The rounding term keeps black from staying black: a zero pixel gives 16 >> 2 = 4. White gives
// (31 + 31 + 31 + 16) >> 2 = 27, so y runs from 4 to 27.
int greyY(uint16_t s) {
    Rgb c = channels(s);
    return (c.r + (c.g >> 1) + c.b + 16) >> 2;
}

// Tint 1, 2 and 3 raise red, green and blue, anything else gives plain grey. Green has one bit
// more, hence the doubled level and the doubled raise of 12. The limits matter for bright pixels:
// y = 27 gives 33 for red, cut to 31, and 66 for green, cut to 63.
uint16_t ruleGrey(uint16_t s, int tint) {
    int y = greyY(s);
    int r = tint == 1 ? std::min(31, y + 6) : y;
    int g = tint == 2 ? std::min(63, 2 * y + 12) : 2 * y;
    int b = tint == 3 ? std::min(31, y + 6) : y;
    return joinRgb(r, g, b);
}

// Uses the whole 16-bit weight, so the two weights add up to exactly 0x10000 and a pixel mixed
// with itself stays the same: 31 with 31 at 0x7FFF gives 31, where ruleAlphaFast gives 30. The two
// rules cannot stand in for each other.
uint16_t ruleAlphaExact(uint16_t s, uint16_t d, int32_t alpha) {
    int64_t a = std::min<int64_t>(alpha, 0x10000);
    Rgb cs = channels(s), cd = channels(d);
    auto mix = [&](int64_t dc, int64_t sc, int64_t top) {
        return (int)std::min(top, (dc * (0x10000 - a) + sc * a) >> 16);
    };
    return joinRgb(mix(cd.r, cs.r, 31), mix(cd.g, cs.g, 63), mix(cd.b, cs.b, 31));
}

// Adds at full precision and rounds down once, after the sum; 31 + 31 at full weight is cut to 31.
uint16_t ruleAddExact(uint16_t s, uint16_t d, int32_t alpha) {
    int64_t a = std::min<int64_t>(alpha, 0x10000);
    Rgb cs = channels(s), cd = channels(d);
    auto add = [&](int64_t dc, int64_t sc, int64_t top) {
        return (int)std::min(top, ((dc << 16) + sc * a) >> 16);
    };
    return joinRgb(add(cd.r, cs.r, 31), add(cd.g, cs.g, 63), add(cd.b, cs.b, 31));
}

using RectMember = std::function<void(uint16_t*, int32_t, int32_t, int32_t, int32_t, int32_t, const uint16_t*,
                                      int32_t, int32_t, int32_t, int32_t)>;
using Rule = std::function<uint16_t(uint16_t s, uint16_t d, int32_t param)>;

// Pairs a member with the pixel rule it must follow. checkRectCase runs the member on one canvas
// and referenceCopy with the rule on another, and the two must end up equal.
struct RectCase {
    const char* name;
    RectMember member;
    Rule rule;
    // The first two are passed on to referenceCopy; centred means that dx and dy name the middle
    // of the rectangle and not its top left corner.
    bool fast, skipGroups, centred;
    bool weighted; // param is an alpha and nothing is drawn for alpha ≤ 0
};

// Gives members without a last argument the common signature by dropping the parameter, so that
// one table can hold them all.
#define PLAIN(f)                                                                                             \
    [](uint16_t* d, int32_t dp, int32_t dx, int32_t dy, int32_t w, int32_t h, const uint16_t* s, int32_t sp, \
       int32_t sx, int32_t sy, int32_t) { f(d, dp, dx, dy, w, h, s, sp, sx, sy); }
#define WITH_PARAM(f)                                                                                        \
    [](uint16_t* d, int32_t dp, int32_t dx, int32_t dy, int32_t w, int32_t h, const uint16_t* s, int32_t sp, \
       int32_t sx, int32_t sy, int32_t p) { f(d, dp, dx, dy, w, h, s, sp, sx, sy, p); }

// For the keyed alpha members a zero source pixel stands for the destination mixed with itself,
// which may darken it by a step. The additive members need no such replacement, because adding
// zero changes nothing. blitTint uses the source as a mask and takes its colour from the
// parameter.
const RectCase rectCases[] = {
    {"blitOpaque", PLAIN(blitOpaque), [](uint16_t s, uint16_t, int32_t) { return s; }, true, false, false,
     false},
    {"blitOpaqueExact", PLAIN(blitOpaqueExact), [](uint16_t s, uint16_t, int32_t) { return s; }, false, false,
     false, false},
    {"blitKeyed", PLAIN(blitKeyed), [](uint16_t s, uint16_t d, int32_t) { return s ? s : d; }, true, true,
     false, false},
    {"blitKeyedCentred", PLAIN(blitKeyedCentred), [](uint16_t s, uint16_t d, int32_t) { return s ? s : d; },
     true, true, true, false},
    {"blitHalf", PLAIN(blitHalf), [](uint16_t s, uint16_t d, int32_t) { return ruleHalf(s, d); }, true, true,
     false, false},
    {"blitAlpha", WITH_PARAM(blitAlpha), ruleAlphaFast, true, false, false, true},
    {"blitAlphaKeyed", WITH_PARAM(blitAlphaKeyed),
     [](uint16_t s, uint16_t d, int32_t a) { return ruleAlphaFast(s ? s : d, d, a); }, true, true, false,
     true},
    {"blitAlphaKeyedCentred", WITH_PARAM(blitAlphaKeyedCentred),
     [](uint16_t s, uint16_t d, int32_t a) { return ruleAlphaFast(s ? s : d, d, a); }, true, true, true,
     true},
    {"blitAlphaExact", WITH_PARAM(blitAlphaExact), ruleAlphaExact, false, false, false, true},
    {"blitAdd", WITH_PARAM(blitAdd), ruleAdd, true, true, false, true},
    {"blitAddCentred", WITH_PARAM(blitAddCentred), ruleAdd, true, true, true, true},
    {"blitGrey", PLAIN(blitGrey), [](uint16_t s, uint16_t, int32_t) { return ruleGrey(s, 0); }, true, false,
     false, false},
    {"blitGreyKeyed", PLAIN(blitGreyKeyed),
     [](uint16_t s, uint16_t d, int32_t) { return s ? ruleGrey(s, 0) : d; }, true, true, false, false},
    {"blitGreyRed", PLAIN(blitGreyRed), [](uint16_t s, uint16_t, int32_t) { return ruleGrey(s, 1); }, true,
     false, false, false},
    {"blitGreyGreen", PLAIN(blitGreyGreen), [](uint16_t s, uint16_t, int32_t) { return ruleGrey(s, 2); },
     true, false, false, false},
    {"blitGreyBlue", PLAIN(blitGreyBlue), [](uint16_t s, uint16_t, int32_t) { return ruleGrey(s, 3); }, true,
     false, false, false},
    {"blitTint", WITH_PARAM(blitTint), [](uint16_t s, uint16_t d, int32_t c) { return s ? (uint16_t)c : d; },
     true, true, false, false},
};

// Weights that matter: none, the smallest, multiples of 256 (which have shorter formulas) and
// not, one below and above full.
int32_t randomAlpha(std::mt19937& rng) {
    static const int32_t special[] = {-0x10000, -1,     0,      1,      255,    256,     0x7F00,  0x7FFF,
                                      0x8000,   0x8080, 0x8100, 0xFF00, 0xFFFF, 0x10000, 0x10001, 0x7FFFFFFF};
    // Draws from 0 to 48 for the 16 special values, so about a third of the weights are special.
    // The rest split by odd and even into multiples of 256 and arbitrary weights from 1 to full.
    std::uniform_int_distribution<int> pick(0, 3 * (int)std::size(special));
    int i = pick(rng);
    if (i < (int)std::size(special)) return special[i];
    if (i % 2) return std::uniform_int_distribution<int32_t>(1, 256)(rng) << 8;
    return std::uniform_int_distribution<int32_t>(1, 0x10000)(rng);
}

struct Placement {
    int32_t dx, dy, w, h, sx, sy;
};

// A source rectangle inside a srcW×srcH picture, placed anywhere from wholly left of or above
// the clip rectangle to wholly right of or below it.
Placement randomPlacement(std::mt19937& rng, int srcW, int srcH) {
    // Reads the clip globals, so randomClip has to run first. Width and height are drawn before sx
    // and sy, which can then be limited so that the source rectangle stays inside its picture.
    auto range = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Placement p;
    p.w = range(1, srcW);
    p.h = range(1, srcH);
    p.sx = range(0, srcW - p.w);
    p.sy = range(0, srcH - p.h);
    p.dx = range(clipLeft - p.w - 3, clipRight + 3);
    p.dy = range(clipTop - p.h - 3, clipBottom + 3);
    return p;
}

void randomClip(std::mt19937& rng, int width, int height) {
    auto range = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // One clip in four is the full canvas. The others are at least one pixel wide and high, since
    // right and bottom start one past left and top; right and bottom are exclusive.
    if (range(0, 3) == 0) {
        clipLeft = 0, clipTop = 0, clipRight = width, clipBottom = height;
        return;
    }
    clipLeft = range(0, width / 3);
    clipRight = range(clipLeft + 1, width);
    clipTop = range(0, height / 3);
    clipBottom = range(clipTop + 1, height);
}

void checkRectCase(const RectCase& c, std::mt19937& rng) {
    const int dstW = 96, dstH = 72;
    Canvas src(72, 40), dst(dstW, dstH), expected(dstW, dstH);
    for (int trial = 0; trial < 400; trial++) {
        ClipScope scope(0, 0, dstW, dstH);
        randomClip(rng, dstW, dstH);
        fillRandom(src, rng, trial % 2 ? 60 : 25);
        fillRandom(dst, rng, 10);
        // Copied before the member draws, so pixels the rule does not touch, outside the clip
        // rectangle for instance, must keep their old value in dst as well.
        expected = dst;
        Placement p = randomPlacement(rng, src.width, src.height);
        // For members without a weight the parameter is any 16-bit value, which serves blitTint as
        // its colour.
        int32_t param = c.weighted ? randomAlpha(rng) : std::uniform_int_distribution<int>(0, 0xFFFF)(rng);
        c.member(dst.origin(), dst.pitch, p.dx, p.dy, p.w, p.h, src.origin(), src.pitch, p.sx, p.sy, param);
        // The half is rounded down: a width of 5 starts 2 pixels to the left of dx.
        int32_t rx = c.centred ? p.dx - (p.w >> 1) : p.dx, ry = c.centred ? p.dy - (p.h >> 1) : p.dy;
        if (!c.weighted || param > 0)
            referenceCopy(expected, rx, ry, p.w, p.h, src, p.sx, p.sy, c.fast, c.skipGroups,
                          [&](uint16_t s, uint16_t d) { return c.rule(s, d, param); });
        if (!(dst == expected)) {
            ADD_FAILURE() << c.name << " differs: clip (" << clipLeft << ", " << clipTop << ", " << clipRight
                          << ", " << clipBottom << "), dx " << p.dx << " dy " << p.dy << " w " << p.w << " h "
                          << p.h << " param " << param;
            // One report a member is enough; the cases after it in the table still run.
            return;
        }
    }
}

} // namespace

// One test a path, so that each stays quick under the sanitizers and they run side by side.
class BlitCrossCheckPaths : public ::testing::TestWithParam<int> {};

TEST_P(BlitCrossCheckPaths, RectangleCopiesMatchTheirRules) {
    BlitPathScope path(GetParam());
    if (!path.available) GTEST_SKIP() << "this processor has no " << blitPathName(GetParam());
    // One generator runs through the whole table, so a new or moved entry in rectCases changes the
    // pictures and placements of the entries after it.
    std::mt19937 rng(1234 + GetParam());
    for (const RectCase& c : rectCases)
        checkRectCase(c, rng);
}

std::string pathTestName(const ::testing::TestParamInfo<int>& info) {
    // Indexed by the path number itself, so the order must match the numbering BlitPathScope uses,
    // and the values of the instantiation below must stay within 0 … 3.
    static const char* const names[] = {"Avx512", "Avx2", "Sse2", "Portable"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Paths, BlitCrossCheckPaths, ::testing::Values(0, 1, 2, 3), pathTestName);

// Source and destination are the same rectangle of the same picture, so the member has to read its
// pixels before it overwrites them. The reference reads from a copy, Canvas(expected), and cannot
// meet its own output.
TEST(BlitCrossCheck, GreyInPlaceMatchesCopy) {
    std::mt19937 rng(77);
    FOR_BOTH_PATHS({
        Canvas picture(64, 32);
        fillRandom(picture, rng);
        Canvas expected = picture;
        ClipScope scope(0, 0, 64, 32);
        blitGreyGreen(picture.origin(), picture.pitch, 4, 2, 52, 20, picture.origin(), picture.pitch, 4, 2);
        referenceCopy(expected, 4, 2, 52, 20, Canvas(expected), 4, 2, true, false,
                      [](uint16_t s, uint16_t) { return ruleGrey(s, 2); });
        EXPECT_TRUE(picture == expected);
    });
}

// Fills as the rules define them: corners ordered, clamped into the clip rectangle, and for the
// fast members groups of four from x1 while the group starts at or before x2 − 3.
TEST(BlitCrossCheck, FillsMatchTheirRules) {
    std::mt19937 rng(99);
    auto range = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    FOR_BOTH_PATHS(for (int trial = 0; trial < 1500; trial++) {
        ClipScope scope(0, 0, 80, 60);
        randomClip(rng, 80, 60);
        Canvas dst(80, 60), expected(80, 60);
        fillRandom(dst, rng, 10);
        expected = dst;
        // The corners reach ten pixels beyond the canvas and come in either order, so swapped,
        // clipped and wholly outside rectangles all occur.
        int32_t x1 = range(-10, 90), x2 = range(-10, 90), y1 = range(-10, 70), y2 = range(-10, 70);
        uint16_t colour = (uint16_t)range(0, 0xFFFF);
        int32_t alpha = randomAlpha(rng);
        // Each kind gets a third of the trials: 0 the fast fill, 1 the exact one, 2 the blend.
        int kind = trial % 3;
        if (kind == 0) fillRect(dst.origin(), dst.pitch, x1, y1, x2, y2, colour);
        if (kind == 1) fillRectExact(dst.origin(), dst.pitch, x1, y1, x2, y2, colour);
        if (kind == 2) fillRectBlend(dst.origin(), dst.pitch, x1, y1, x2, y2, colour, alpha);
        // Both corners belong to the fill while clipRight and clipBottom do not, hence the − 1 on
        // the clip side.
        int32_t left = std::max(std::min(x1, x2), clipLeft),
                right = std::min(std::max(x1, x2), clipRight - 1);
        int32_t top = std::max(std::min(y1, y2), clipTop),
                bottom = std::min(std::max(y1, y2), clipBottom - 1);
        // Cuts the width down to whole groups of four: left 3 and right 12 are 10 pixels, of which
        // 8 are drawn, up to 10. Fewer than four pixels, or a rectangle outside the clip, leave
        // right below left and the loop draws nothing.
        if (kind != 1) right = left + (right - left + 1) / 4 * 4 - 1;
        if (kind == 2 && alpha < 1) right = left - 1;
        for (int y = top; y <= bottom; y++)
            for (int x = left; x <= right; x++)
                expected.at(x, y) = kind == 2 ? ruleAlphaFast(colour, expected.at(x, y), alpha) : colour;
        if (!(dst == expected)) {
            ADD_FAILURE() << "fill kind " << kind << " (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2
                          << ")";
            break;
        }
    });
}

namespace {

// The source square has side n and its corner at (sx, sy); (cx, cy) is the centre on the
// destination. A full turn is 512 angle steps, and scale and alpha are 16.16 with 0x10000 as 1.
struct RotateCall {
    int32_t cx, cy, sx, sy, n, angle, scale, alpha;
};

// One rotated member with its radius and steps as the rules give them.
struct RotateCase {
    const char* name;
    std::function<void(Canvas&, const Canvas&, const RotateCall&)> member;
    // scaled members use the scale for both radius and steps; scaleOnly members ignore the angle
    // as well.
    bool scaled, scaleOnly;
    int op;          // 0 copy, 1 additive, 2 alpha
    bool sourceRow0; // the square is at (sx, 0)
};

const RotateCase rotateCases[] = {
    {"blitRotate",
     [](Canvas& d, const Canvas& s, const RotateCall& k) {
         blitRotate(d.origin(), d.pitch, k.cx, k.cy, s.origin(), s.pitch, k.sx, k.sy, k.n, k.angle);
     },
     false, false, 0, false},
    {"blitRotateAdd",
     [](Canvas& d, const Canvas& s, const RotateCall& k) {
         blitRotateAdd(d.origin(), d.pitch, k.cx, k.cy, s.origin(), s.pitch, k.sx, k.sy, k.n, k.angle,
                       k.alpha);
     },
     false, false, 1, false},
    {"blitRotateAlpha",
     [](Canvas& d, const Canvas& s, const RotateCall& k) {
         // This member takes no sy, which is why its entry sets sourceRow0 and the reference reads
         // from row 0 whatever k.sy holds.
         blitRotateAlpha(d.origin(), d.pitch, k.cx, k.cy, s.origin(), s.pitch, k.sx, k.n, k.angle, k.alpha);
     },
     false, false, 2, true},
    {"blitRotateScale",
     [](Canvas& d, const Canvas& s, const RotateCall& k) {
         blitRotateScale(d.origin(), d.pitch, k.cx, k.cy, s.origin(), s.pitch, k.sx, k.sy, k.n, k.scale,
                         k.angle);
     },
     true, false, 0, false},
    {"blitRotateScaleAdd",
     [](Canvas& d, const Canvas& s, const RotateCall& k) {
         blitRotateScaleAdd(d.origin(), d.pitch, k.cx, k.cy, s.origin(), s.pitch, k.sx, k.sy, k.n, k.scale,
                            k.angle, k.alpha);
     },
     true, false, 1, false},
    {"blitRotateScaleAlpha",
     [](Canvas& d, const Canvas& s, const RotateCall& k) {
         blitRotateScaleAlpha(d.origin(), d.pitch, k.cx, k.cy, s.origin(), s.pitch, k.sx, k.sy, k.n, k.scale,
                              k.angle, k.alpha);
     },
     true, false, 2, false},
    {"blitScale",
     [](Canvas& d, const Canvas& s, const RotateCall& k) {
         blitScale(d.origin(), d.pitch, k.cx, k.cy, s.origin(), s.pitch, k.sx, k.sy, k.n, k.scale);
     },
     true, true, 0, false},
    {"blitScaleAlpha",
     [](Canvas& d, const Canvas& s, const RotateCall& k) {
         blitScaleAlpha(d.origin(), d.pitch, k.cx, k.cy, s.origin(), s.pitch, k.sx, k.sy, k.n, k.scale,
                        k.alpha);
     },
     true, true, 2, false},
};

void expectRotate(const RotateCase& c, const RotateCall& k, const Canvas& before, const Canvas& src,
                  const Canvas& got) {
    Canvas expected = before;
    // The cosine is the sine a quarter turn, 128 steps, further on. The mask wraps angles below 0
    // and above a full turn: −600 becomes 424.
    int64_t cs = sinTable[(k.angle + 128) & 511], sn = sinTable[k.angle & 511];
    // 0xB333 is about 0.7, a little less than half the diagonal of a unit square: n = 32 gives a
    // radius of 22.
    int64_t r = ((int64_t)k.n * 0xB333) >> 16, stepC = cs, stepS = sn;
    // A scale below 4 becomes 0 after the shift by 2 and would be divided by below, so nothing is
    // drawn. The blending members also draw nothing without a positive weight.
    bool draws = !(c.scaled && k.scale < 4) && !(c.op != 0 && k.alpha < 1);
    if (c.scaled && draws) {
        r = (r * k.scale) >> 16;
        // The steps are the inverse of the scale: 0x8000 gives 0x40000000 / 0x2000 = 0x20000, two
        // source pixels for each one drawn. The two low bits of the scale are lost, so 4 and 7
        // give the same steps.
        stepC = c.scaleOnly ? 0x40000000 / (k.scale >> 2) : cs * 16384 / (k.scale >> 2);
        stepS = c.scaleOnly ? 0 : sn * 16384 / (k.scale >> 2);
    }
    if (draws)
        referenceRotate(
            expected, k.cx, k.cy, src, k.sx, c.sourceRow0 ? 0 : k.sy, k.n, k.n, r, stepC, stepS,
            [&](uint16_t& d, uint16_t s) {
                d = c.op == 0 ? s : c.op == 1 ? ruleAddExact(s, d, k.alpha) : ruleAlphaExact(s, d, k.alpha);
            });
    EXPECT_TRUE(got == expected) << c.name << " centre (" << k.cx << ", " << k.cy << ") n " << k.n
                                 << " angle " << k.angle << " scale " << k.scale << " alpha " << k.alpha;
}

} // namespace

TEST(BlitCrossCheck, RotatedMembersMatchTheMapping) {
    // Has to come first, because expectRotate reads its sine and cosine from this table.
    sinTableBuild();
    std::mt19937 rng(4242);
    auto range = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // 0 and 3 lie just below the smallest scale that draws, 4 and 7 just above it; the others lie
    // on both sides of full size.
    static const int32_t scales[] = {0, 3, 4, 7, 100, 0x4000, 0x8000, 0xFFFF, 0x10000, 0x18000, 0x30000};
    Canvas src(48, 48), dst(90, 70);
    for (const RotateCase& c : rotateCases) {
        for (int trial = 0; trial < 150; trial++) {
            ClipScope scope(0, 0, 90, 70);
            randomClip(rng, 90, 70);
            fillRandom(src, rng, 30);
            fillRandom(dst, rng, 10);
            RotateCall k;
            k.n = range(1, 40);
            k.sx = range(0, 48 - k.n);
            k.sy = range(0, 48 - k.n);
            k.cx = range(-30, 120);
            k.cy = range(-30, 100);
            k.angle = range(-600, 1100);
            k.scale = trial % 2 ? scales[range(0, (int)std::size(scales) - 1)] : range(4, 0x28000);
            // Negative weights are raised to 0 here and have a test of their own below.
            k.alpha = std::max(0, randomAlpha(rng));
            Canvas before = dst;
            c.member(dst, src, k);
            expectRotate(c, k, before, src, dst);
            if (HasFailure()) return;
        }
    }
}

// The square lies over the middle of the canvas and the scaled call is at full size, so the
// negative weight is the one reason why nothing may change. The two calls cover an unscaled
// additive member and a scaled alpha member, the second with −1, the negative weight closest to
// zero.
TEST(BlitCrossCheck, RotatedMembersDrawNothingForNegativeWeights) {
    sinTableBuild();
    std::mt19937 rng(5);
    Canvas src(32, 32), dst(64, 64);
    fillRandom(src, rng);
    fillRandom(dst, rng);
    Canvas before = dst;
    ClipScope scope(0, 0, 64, 64);
    blitRotateAdd(dst.origin(), dst.pitch, 32, 32, src.origin(), src.pitch, 0, 0, 32, 40, -0x8000);
    blitRotateScaleAlpha(dst.origin(), dst.pitch, 32, 32, src.origin(), src.pitch, 0, 0, 32, 0x10000, 40, -1);
    EXPECT_TRUE(dst == before);
}
