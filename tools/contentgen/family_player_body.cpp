// 2/action/player/player.gif: the hero, 1024×640, 16 columns of 64×64 keyed cells. Cells 0…79
// face right; cells 80…159 hold the same poses mirrored (facing left). The cells by use:
//   0–3 idle (breathing, a blink)      4–11 walk (eight steps)        12–15 run (four strides)
//   16–17 rising                       18–19 second jump (a forward somersault)
//   20–21 third jump (a star leap with a teal wing-flash)             22–23 falling
//   24–27 reflect on the ground        28–31 reflect in the air       32–35 thrown back in the air
//   36 thrown back on the ground       37–39 getting up               40–43 righting in the air
//   44–45 victory                      46–47 wave                     48–51 item call, ground
//   52–55 item call, air               56–71 entrance (arriving down a beam of light)
//   72–79 talk poses (speak, surprise, laugh, resolve; two cells each)
// The body keeps to columns 22…40 and rows 0…63 of its cell; the feet stand on row 63.
// The hero is drawn from a pose (joint angles, family_player_pose.cpp) by one skeleton, so that
// every cell agrees.
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_player_pose.h"
#include "tools/contentgen/palette.h"

namespace {

const double pi = 3.14159265358979323846;
const int cell = 64;

// The hero's own colours.
const Rgb hair = hexRgb(0xFF9A4A), hairDeep = hexRgb(0xC2552B);
const Rgb skin = hexRgb(0xFFD9B8), skinDeep = hexRgb(0xE0A887);
const Rgb coat = creamWhite, coatDeep = hexRgb(0xD8C9B4);
const Rgb sleeve = hexRgb(0xE6D6BE), sleeveDeep = hexRgb(0xB4A28E);
const Rgb scarf = teal, scarfLight = tealLight;
const Rgb trousers = hexRgb(0x3C4C8C), trousersDeep = hexRgb(0x2A3468);
const Rgb boot = hexRgb(0x7A4A2E), bootDeep = hexRgb(0x5A3320);

struct Point {
    double x, y;
};

Point along(Point from, double angleDeg, double length) {
    const double a = angleDeg * pi / 180;
    return {from.x + std::sin(a) * length, from.y + std::cos(a) * length};
}

void strokeLimb(cairo_t* cr, std::initializer_list<Point> pts, double width, Rgb fill) {
    const Point* p = pts.begin();
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, p[i].x, p[i].y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void inkFill(cairo_t* cr, Rgb fill, double outline = 1.6) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

struct Skeleton {
    Point hip, neck, shoulder, head;
    Point kneeB, footB, kneeF, footF;
    Point elbowB, handB, elbowF, handF;
    double shinB, shinF, foreF;
};

Skeleton skeletonOf(const Pose& p) {
    Skeleton s;
    s.hip = {p.hipX, p.hipY - 2.5}; // poses are set for a hip at 40; the boots end on row 63
    s.neck = along(s.hip, 180 - p.lean, 14);
    s.shoulder = along(s.neck, -p.lean, 2);
    s.head = along(s.neck, 180 - p.lean - p.headTilt, 9);
    s.kneeB = along(s.hip, p.thighBack, 11.5);
    s.shinB = p.thighBack - p.kneeBack;
    s.footB = along(s.kneeB, s.shinB, 11.5);
    s.kneeF = along(s.hip, p.thighFront, 11.5);
    s.shinF = p.thighFront - p.kneeFront;
    s.footF = along(s.kneeF, s.shinF, 11.5);
    s.elbowB = along(s.shoulder, p.armBack, 8.5);
    s.handB = along(s.elbowB, p.armBack + p.elbowBack, 8);
    s.elbowF = along(s.shoulder, p.armFront, 8.5);
    s.foreF = p.armFront + p.elbowFront;
    s.handF = along(s.elbowF, s.foreF, 8);
    return s;
}

void drawLeg(cairo_t* cr, Point hip, Point knee, Point foot, double shin, bool back) {
    strokeLimb(cr, {hip, knee, foot}, 6.5, back ? trousersDeep : trousers);
    // The boot: a short wedge pointing forward from the ankle.
    const Point toe = along(foot, shin + 90, 5.5);
    const Point heel = along(foot, shin - 90, 1.5);
    strokeLimb(cr, {heel, toe}, 5, back ? bootDeep : boot);
    strokeLimb(cr, {along(foot, shin + 180, 3.5), foot}, 6.5, back ? bootDeep : boot);
}

void drawArm(cairo_t* cr, Point shoulder, Point elbow, Point hand, bool back, double open) {
    strokeLimb(cr, {shoulder, elbow, hand}, 5, back ? sleeveDeep : sleeve);
    circlePath(cr, hand.x, hand.y, open > 0 ? 2.9 : 2.4);
    inkFill(cr, back ? skinDeep : skin, 1.4);
}

void drawTorso(cairo_t* cr, const Skeleton& s, const Pose& p) {
    // The coat: a tapered body from the shoulders to a short flared hem below the hips.
    cairo_save(cr);
    cairo_translate(cr, s.hip.x, s.hip.y);
    cairo_rotate(cr, p.lean * pi / 180);
    cairo_move_to(cr, -5.5, -15);
    cairo_line_to(cr, 5.5, -15);
    cairo_curve_to(cr, 7.5, -8, 7, -2, 8.5, 5);
    cairo_line_to(cr, -8.5, 5);
    cairo_curve_to(cr, -7, -2, -7.5, -8, -5.5, -15);
    cairo_close_path(cr);
    setLinear(cr, -6, -15, 6, 4, {{0, coat}, {1, coatDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // Gold belt and the coat's teal trim line down the front.
    cairo_rectangle(cr, -7.2, -3, 14.4, 2.8);
    inkFill(cr, gold, 1.1);
    cairo_move_to(cr, 3.2, -14);
    cairo_line_to(cr, 4.2, -3.5);
    setColour(cr, tealDeep);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawScarfTail(cairo_t* cr, const Skeleton& s, const Pose& p) {
    // Two strands trailing from the neck: flow 0 hangs down, 90 streams straight back.
    for (int strand = 0; strand < 2; ++strand) {
        const double len = strand == 0 ? 15 : 11;
        const double f = (p.scarfFlow + strand * 14) * pi / 180;
        const double dx = -std::sin(f), dy = std::cos(f);
        const Point start = {s.neck.x - 1, s.neck.y + 1};
        const double wave = std::sin(p.scarfWave + strand * 1.7) * 2.5;
        const Point mid = {start.x + dx * len * 0.5 - dy * wave, start.y + dy * len * 0.5 + dx * wave};
        const Point end = {start.x + dx * len + dy * wave, start.y + dy * len - dx * wave};
        cairo_move_to(cr, start.x, start.y);
        cairo_curve_to(cr, mid.x, mid.y, mid.x, mid.y, end.x, end.y);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, strand == 0 ? 6.5 : 5.5);
        cairo_stroke_preserve(cr);
        setColour(cr, strand == 0 ? scarf : tealDeep);
        cairo_set_line_width(cr, strand == 0 ? 3.6 : 2.8);
        cairo_stroke(cr);
    }
}

void drawFace(cairo_t* cr, const Pose& p) {
    setColour(cr, inkColour);
    switch (p.face) {
    case FaceBlink:
        cairo_move_to(cr, 2.2, -0.5);
        cairo_line_to(cr, 5.2, -0.5);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        break;
    case FaceHurt:
        cairo_move_to(cr, 2.2, -2);
        cairo_line_to(cr, 5, 0);
        cairo_move_to(cr, 2.2, 0.5);
        cairo_line_to(cr, 5, -1.5);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        circlePath(cr, 4.5, 3.8, 1.3);
        cairo_fill(cr);
        break;
    case FaceHappy:
        cairo_arc(cr, 3.8, 0.4, 1.5, pi, 2 * pi);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_arc(cr, 4.4, 3, 1.6, 0, pi);
        cairo_fill(cr);
        break;
    default: {
        // The eye: a tall oval with a cream glint; brows firmer for resolve, mouth for a shout.
        cairo_save(cr);
        cairo_translate(cr, 3.9, -0.6);
        cairo_scale(cr, 1.05, 1.6);
        circlePath(cr, 0, 0, 1.2);
        cairo_restore(cr);
        cairo_fill(cr);
        circlePath(cr, 3.5, -1.4, 0.45);
        setColour(cr, creamWhite);
        cairo_fill(cr);
        setColour(cr, inkColour);
        if (p.face == FaceFirm) {
            cairo_move_to(cr, 2, -3.6);
            cairo_line_to(cr, 5.8, -2.8);
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        }
        if (p.face == FaceShout) {
            circlePath(cr, 4.8, 3.6, 1.4);
            cairo_fill(cr);
        } else {
            cairo_move_to(cr, 4, 3.6);
            cairo_line_to(cr, 5.6, 3.3);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        }
        break;
    }
    }
}

void drawHead(cairo_t* cr, const Skeleton& s, const Pose& p) {
    cairo_save(cr);
    cairo_translate(cr, s.head.x, s.head.y);
    cairo_rotate(cr, (p.lean + p.headTilt) * pi / 180);
    cairo_scale(cr, 1.16, 1.16);
    // Spiky hair sweeping back, behind the face.
    cairo_move_to(cr, 5, -6);
    cairo_line_to(cr, 1, -10.5);
    cairo_line_to(cr, -1.5, -7.8);
    cairo_line_to(cr, -5, -10);
    cairo_line_to(cr, -6.2, -6.5);
    cairo_line_to(cr, -11, -6);
    cairo_line_to(cr, -8, -2.5);
    cairo_line_to(cr, -11.5, 0.5);
    cairo_line_to(cr, -7.5, 2.5);
    cairo_line_to(cr, -8.5, 6);
    cairo_line_to(cr, -4, 4);
    cairo_close_path(cr);
    setLinear(cr, 0, -10, 0, 6, {{0, hair}, {1, hairDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    circlePath(cr, 0.5, 0, 6.8);
    inkFill(cr, skin, 1.7);
    // Fringe over the brow and the ear.
    cairo_move_to(cr, -6.5, -2);
    cairo_curve_to(cr, -5, -8.5, 3, -9.5, 7, -3.5);
    cairo_line_to(cr, 4.2, -4.2);
    cairo_line_to(cr, 3.5, -2.2);
    cairo_line_to(cr, 1, -4.4);
    cairo_line_to(cr, -2.5, -3);
    cairo_close_path(cr);
    setLinear(cr, 0, -9, 0, -2, {{0, hair}, {1, hairDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Hair down the back of the head, so the face is the only light side.
    cairo_move_to(cr, -1.5, -6.5);
    cairo_curve_to(cr, -5, -6, -7.2, -3, -6.6, 1);
    cairo_curve_to(cr, -6.2, 4, -4.5, 5.8, -2.5, 6.4);
    cairo_curve_to(cr, -3.6, 3, -3.6, 0, -1.5, -6.5);
    cairo_close_path(cr);
    setColour(cr, hairDeep);
    cairo_fill(cr);
    drawFace(cr, p);
    cairo_restore(cr);
    // The scarf wrap around the neck.
    cairo_save(cr);
    cairo_translate(cr, s.neck.x, s.neck.y);
    cairo_rotate(cr, p.lean * pi / 180);
    roundedRectPath(cr, -5.5, -1.5, 11, 4.5, 2);
    inkFill(cr, scarf, 1.5);
    cairo_move_to(cr, -4, 0.2);
    cairo_line_to(cr, 3.5, 0.2);
    setColour(cr, scarfLight);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawExtraBehind(cairo_t* cr, const Pose& p, const Skeleton& s) {
    if (p.extra == ExtraWing) {
        // Third jump: two swept teal wings of light from the shoulders.
        for (int side = 0; side < 2; ++side) {
            cairo_save(cr);
            cairo_translate(cr, s.shoulder.x - 2, s.shoulder.y + 2);
            cairo_rotate(cr, (side == 0 ? -40 : -10) * pi / 180);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, -8, -14, -20, -16, -24 * p.extraAmount, -8);
            cairo_curve_to(cr, -18, -6, -14, -2, -20 * p.extraAmount, 2);
            cairo_curve_to(cr, -12, 2, -6, 3, 0, 0);
            cairo_close_path(cr);
            setLinear(cr, 0, 0, -22, -8, {{0, tealLight, 0.95}, {1, teal, 0.85}});
            cairo_fill_preserve(cr);
            setColour(cr, tealDeep);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
    if (p.extra == ExtraSpeed) {
        // Run: short cream speed lines behind the body.
        for (int i = 0; i < 3; ++i) {
            const double y = 26 + i * 9 + std::fmod(p.scarfWave * 3, 3.0);
            cairo_move_to(cr, 3 + i * 2, y);
            cairo_line_to(cr, 12 + i * 2, y);
            setColour(cr, creamWhite, 0.9);
            cairo_set_line_width(cr, 1.6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
}

void drawExtraFront(cairo_t* cr, const Pose& p, const Skeleton& s) {
    if (p.extra == ExtraReflect) {
        // A teal crescent of the reflect move sweeping before the open palm.
        const double r = 8 + 10 * p.extraAmount;
        cairo_save(cr);
        cairo_translate(cr, s.handF.x, s.handF.y);
        cairo_arc(cr, -r * 0.55, 0, r, -0.9, 0.9);
        cairo_arc_negative(cr, -r * 0.55 - 3.5, 0, r - 1, 0.8, -0.8);
        cairo_close_path(cr);
        setColour(cr, tealLight, 0.95);
        cairo_fill_preserve(cr);
        setColour(cr, tealDeep);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        glint(cr, 1.5, 0, 5 + 3 * p.extraAmount, creamWhite, 1);
        cairo_restore(cr);
    }
    if (p.extra == ExtraCall) {
        // The item call: a gold star above the raised hand.
        const Point c = along(s.handF, 180, 3);
        starPath(cr, c.x, c.y, 4, 4 + 3 * p.extraAmount, 1.8, p.extraAmount * 0.125);
        inkFill(cr, goldLight, 1.2);
        glint(cr, c.x, c.y, 3, creamWhite, 1);
    }
    if (p.extra == ExtraStars) {
        // Dazed: three small gold stars circling the head.
        for (int i = 0; i < 3; ++i) {
            const double a = p.extraAmount + i * 2 * pi / 3;
            const double x = s.head.x + std::cos(a) * 9, y = s.head.y - 9 + std::sin(a) * 3;
            starPath(cr, x, y, 5, 2.8, 1.2, 0);
            inkFill(cr, gold, 0.9);
        }
    }
}

void drawHero(cairo_t* cr, const Pose& p) {
    const Skeleton s = skeletonOf(p);
    cairo_save(cr);
    const double pivotX = 31, pivotY = p.pivotY;
    cairo_translate(cr, pivotX, pivotY);
    cairo_rotate(cr, p.spin * pi / 180);
    cairo_translate(cr, -pivotX, -pivotY);
    drawExtraBehind(cr, p, s);
    drawArm(cr, s.shoulder, s.elbowB, s.handB, true, 0);
    drawLeg(cr, s.hip, s.kneeB, s.footB, s.shinB, true);
    drawScarfTail(cr, s, p);
    drawTorso(cr, s, p);
    drawLeg(cr, s.hip, s.kneeF, s.footF, s.shinF, false);
    drawHead(cr, s, p);
    drawArm(cr, s.shoulder, s.elbowF, s.handF, false, p.frontHandOpen);
    drawExtraFront(cr, p, s);
    cairo_restore(cr);
}

void drawBeam(cairo_t* cr, double strength) {
    if (strength <= 0) return;
    const double w = 4 + 10 * strength;
    setLinear(cr, 31 - w, 0, 31 + w, 0,
              {{0, teal, 0}, {0.3, teal, 0.7 * strength + 0.2}, {0.5, tealLight, 1}, {0.7, teal, 0.7 * strength + 0.2},
               {1, teal, 0}});
    cairo_rectangle(cr, 31 - w, 0, 2 * w, 64);
    cairo_fill(cr);
    setColour(cr, creamWhite, 0.95);
    cairo_rectangle(cr, 30, 0, 2, 64);
    cairo_fill(cr);
    // A glowing ring on the ground where the hero will stand.
    cairo_save(cr);
    cairo_translate(cr, 31, 61);
    cairo_scale(cr, 1, 0.3);
    circlePath(cr, 0, 0, 6 + 8 * strength);
    cairo_restore(cr);
    setColour(cr, tealLight, 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void drawCell(cairo_t* cr, int c) {
    const Pose p = playerCellPose(c);
    drawBeam(cr, p.beam);
    if (p.reveal >= 1) {
        drawHero(cr, p);
    } else if (p.reveal > 0) {
        // Formed from the feet up: the body below the line, a bright seam at the line.
        const double line = 64 - 60 * p.reveal;
        cairo_save(cr);
        cairo_rectangle(cr, 0, line, 64, 64 - line);
        cairo_clip(cr);
        drawHero(cr, p);
        cairo_restore(cr);
        cairo_rectangle(cr, 18, line - 1, 27, 2);
        setColour(cr, tealLight);
        cairo_fill(cr);
    }
}

} // namespace

int buildPlayerBody(BuildContext& context) {
    Picture sheet = pictureBlank(1024, 640);
    for (int c = 0; c < 80; ++c) {
        for (int mirrored = 0; mirrored < 2; ++mirrored) {
            Canvas canvas(cell, cell);
            if (mirrored) {
                cairo_translate(canvas.cr, cell, 0);
                cairo_scale(canvas.cr, -1, 1);
            }
            drawCell(canvas.cr, c);
            FinishOptions keyed;
            keyed.dither = false;
            const int n = c + 80 * mirrored;
            pictureBlit(sheet, finishCanvas(canvas, keyed), (n % 16) * cell, (n / 16) * cell);
        }
    }
    return writePicture(context, "2/action/player/player.gif", sheet, true);
}
