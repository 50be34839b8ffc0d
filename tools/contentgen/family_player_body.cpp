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
// The hero is drawn from a pose (joint angles) by one skeleton, so that every cell agrees.
#include <cmath>

#include "tools/contentgen/families.h"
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

enum Face { FaceCalm, FaceBlink, FaceHurt, FaceShout, FaceHappy, FaceFirm };
enum Extra { ExtraNone, ExtraReflect, ExtraCall, ExtraWing, ExtraSpeed, ExtraStars };

// Angles in degrees. Limbs: 0 hangs straight down, positive swings forward (+x). Bends: the
// knee folds the shin backward, the elbow folds the forearm forward.
struct Pose {
    double hipX = 31, hipY = 40;
    double lean = 0; // torso, positive forward
    double headTilt = 0;
    double armBack = -10, elbowBack = 20, armFront = 10, elbowFront = 20;
    double thighBack = -4, kneeBack = 4, thighFront = 4, kneeFront = 4;
    double spin = 0;     // whole body, positive turns forward (clockwise facing right)
    double pivotY = 33;  // the row the spin turns about
    double scarfFlow = 20; // the tail's angle from hanging down toward the back
    double scarfWave = 0;
    Face face = FaceCalm;
    Extra extra = ExtraNone;
    double extraAmount = 1;
    double frontHandOpen = 0; // 1: palm out (reflect, wave)
    double reveal = 1;        // entrance: the part of the body shown, from the feet up
    double beam = 0;          // entrance: the beam of light's strength
};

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

// --- The poses of the 80 cells ---

Pose idle(int i) {
    Pose p;
    const double breath = (i == 1 || i == 3) ? 0.6 : (i == 2 ? 1.0 : 0);
    p.hipY = 40 + breath * 0.5;
    p.armBack = -8 - breath * 3;
    p.armFront = 8 + breath * 3;
    p.headTilt = breath * 3;
    p.face = i == 3 ? FaceBlink : FaceCalm;
    p.scarfFlow = 12 + breath * 6;
    p.scarfWave = i * 1.3;
    return p;
}

Pose walk(int i) {
    Pose p;
    const double t = i / 8.0 * 2 * pi;
    const double swing = std::sin(t);
    p.thighFront = 24 * swing;
    p.thighBack = -24 * swing;
    p.kneeFront = 6 + (swing < 0 ? -swing * 26 : 0);
    p.kneeBack = 6 + (swing > 0 ? swing * 26 : 0);
    p.armFront = -22 * swing;
    p.armBack = 22 * swing;
    p.elbowFront = p.elbowBack = 24;
    p.hipY = 39.5 + std::abs(std::cos(t)) * -0.8 + 0.8;
    p.lean = 4;
    p.scarfFlow = 30 + 6 * std::cos(t);
    p.scarfWave = t;
    return p;
}

Pose run(int i) {
    Pose p;
    const double t = i / 4.0 * 2 * pi + 0.6;
    const double swing = std::sin(t);
    p.lean = 16;
    p.thighFront = 10 + 42 * swing;
    p.thighBack = 10 - 42 * swing;
    p.kneeFront = 14 + (swing < 0.2 ? 70 * (0.2 - swing) / 1.2 + 20 : 0);
    p.kneeBack = 14 + (swing > -0.2 ? 70 * (swing + 0.2) / 1.2 + 20 : 0);
    p.armFront = -45 * swing + 10;
    p.armBack = 45 * swing + 10;
    p.elbowFront = p.elbowBack = 70;
    p.hipY = 39 + std::abs(std::cos(t)) * 1.5;
    p.scarfFlow = 80;
    p.scarfWave = t * 2;
    p.extra = ExtraSpeed;
    return p;
}

Pose rising(int i) {
    Pose p;
    p.hipY = 39;
    p.thighFront = 50;
    p.kneeFront = 80;
    p.thighBack = -6;
    p.kneeBack = 18;
    p.armFront = 150 + i * 10;
    p.elbowFront = 10;
    p.armBack = -40;
    p.elbowBack = 30;
    p.lean = 4;
    p.scarfFlow = 10 - i * 6;
    p.scarfWave = i * 2;
    return p;
}

Pose somersault(int i) {
    Pose p;
    p.hipY = 36;
    p.thighFront = p.thighBack = 95;
    p.kneeFront = p.kneeBack = 140;
    p.armFront = 70;
    p.elbowFront = 60;
    p.armBack = 60;
    p.elbowBack = 60;
    p.lean = 30;
    p.headTilt = 20;
    p.spin = i == 0 ? 150 : 300;
    p.pivotY = 30;
    p.scarfFlow = 100;
    p.scarfWave = i * 2.5;
    return p;
}

Pose starLeap(int i) {
    Pose p;
    p.hipY = 38;
    p.armFront = 130 + i * 8;
    p.armBack = -130 - i * 8;
    p.elbowFront = p.elbowBack = 0;
    p.thighFront = 30;
    p.kneeFront = 10;
    p.thighBack = -30;
    p.kneeBack = 10;
    p.headTilt = -10;
    p.face = FaceShout;
    p.extra = ExtraWing;
    p.extraAmount = i == 0 ? 0.85 : 1.05;
    p.scarfFlow = 0;
    p.scarfWave = i * 2;
    return p;
}

Pose falling(int i) {
    Pose p;
    p.hipY = 38;
    p.armFront = 120 + i * 15;
    p.armBack = -110 - i * 15;
    p.elbowFront = p.elbowBack = 20;
    p.thighFront = 18;
    p.kneeFront = 30;
    p.thighBack = -10;
    p.kneeBack = 6;
    p.scarfFlow = 160 - i * 10;
    p.scarfWave = i * 2;
    return p;
}

Pose reflect(int i, bool air) {
    Pose p = air ? rising(0) : Pose();
    if (!air) {
        p.thighFront = 26;
        p.kneeFront = 20;
        p.thighBack = -22;
        p.kneeBack = 10;
        p.hipY = 41;
    } else {
        p.hipY = 38;
        p.thighFront = 40;
        p.kneeFront = 70;
        p.thighBack = -10;
        p.kneeBack = 40;
    }
    static const double reach[4] = {20, 95, 88, 60};
    static const double bend[4] = {90, 0, 8, 40};
    static const double amount[4] = {0.3, 1.0, 0.75, 0.4};
    p.armFront = reach[i];
    p.elbowFront = bend[i];
    p.armBack = -40 - i * 5;
    p.elbowBack = 30;
    p.lean = i == 0 ? -6 : 8;
    p.face = i == 1 ? FaceShout : FaceFirm;
    p.frontHandOpen = i >= 1 ? 1 : 0;
    p.extra = ExtraReflect;
    p.extraAmount = amount[i];
    p.scarfFlow = 40 + i * 15;
    p.scarfWave = i * 1.7;
    return p;
}

Pose thrownAir(int i) {
    Pose p;
    p.hipY = 38;
    p.lean = -30;
    p.headTilt = -20;
    p.armFront = 140 + (i & 1) * 25;
    p.elbowFront = 30;
    p.armBack = 160 - (i & 1) * 25;
    p.elbowBack = 30;
    p.thighFront = 50;
    p.kneeFront = 50 + (i & 1) * 20;
    p.thighBack = 20;
    p.kneeBack = 20;
    p.spin = -i * 14;
    p.face = FaceHurt;
    p.scarfFlow = -40;
    p.scarfWave = i * 2;
    return p;
}

Pose thrownGround() {
    Pose p;
    p.hipY = 45;
    p.lean = -24;
    p.headTilt = -15;
    p.thighFront = 70;
    p.kneeFront = 100;
    p.thighBack = -30;
    p.kneeBack = 60;
    p.armFront = 60;
    p.elbowFront = 40;
    p.armBack = -70;
    p.elbowBack = -20;
    p.face = FaceHurt;
    p.scarfFlow = -60;
    return p;
}

Pose gettingUp(int i) {
    Pose p;
    static const double hip[3] = {47, 44, 41};
    p.hipY = hip[i];
    p.lean = 30 - i * 12;
    p.thighFront = 80 - i * 25;
    p.kneeFront = 120 - i * 40;
    p.thighBack = -10;
    p.kneeBack = 90 - i * 30;
    p.armFront = 40 - i * 10;
    p.elbowFront = 20;
    p.armBack = -20;
    p.elbowBack = 20;
    p.face = i == 0 ? FaceHurt : FaceFirm;
    p.extra = i == 0 ? ExtraStars : ExtraNone;
    p.extraAmount = 0.5;
    p.scarfFlow = 10;
    return p;
}

Pose rightingAir(int i) {
    Pose p = somersault(0);
    p.spin = -90 * (3 - i) * 1.0 + (i == 3 ? 0 : 0);
    if (i == 3) {
        p = rising(1);
        p.face = FaceFirm;
    }
    p.scarfFlow = 60;
    p.scarfWave = i * 1.5;
    return p;
}

Pose victory(int i) {
    Pose p;
    p.armFront = 165;
    p.elbowFront = 0;
    p.armBack = -30;
    p.elbowBack = 40;
    p.hipY = 40 - i;
    p.face = FaceHappy;
    p.thighFront = 10;
    p.thighBack = -10;
    p.scarfFlow = 30 + i * 10;
    p.scarfWave = i * 2;
    p.extra = i == 1 ? ExtraCall : ExtraNone;
    p.extraAmount = 0.6;
    return p;
}

Pose wave(int i) {
    Pose p;
    p.armFront = 140 + i * 25;
    p.elbowFront = -30 + i * 40;
    p.frontHandOpen = 1;
    p.face = FaceHappy;
    p.scarfWave = i * 2;
    return p;
}

Pose itemCall(int i, bool air) {
    Pose p = air ? rising(1) : Pose();
    static const double raise[4] = {120, 170, 175, 160};
    p.armFront = raise[i];
    p.elbowFront = i == 0 ? 30 : 0;
    p.armBack = -20;
    p.face = i == 0 ? FaceCalm : FaceShout;
    p.extra = ExtraCall;
    p.extraAmount = 0.4 + 0.2 * i;
    p.headTilt = -12;
    p.scarfWave = i * 1.6;
    return p;
}

Pose talk(int i) {
    Pose p;
    const int pose = i / 2, beat = i & 1;
    p.scarfWave = i;
    switch (pose) {
    case 0: // speaking with an open hand
        p.armFront = 55 + beat * 10;
        p.elbowFront = 50;
        p.frontHandOpen = 1;
        p.face = beat ? FaceShout : FaceCalm;
        break;
    case 1: // surprise
        p.armFront = 110;
        p.armBack = -110;
        p.elbowFront = p.elbowBack = 40;
        p.hipY = 40 - beat * 2;
        p.headTilt = -10;
        p.face = FaceShout;
        break;
    case 2: // laughing
        p.armFront = 20;
        p.elbowFront = 120;
        p.lean = -6 + beat * 4;
        p.face = FaceHappy;
        break;
    default: // resolve: fist raised to the chest
        p.armFront = 60;
        p.elbowFront = 110 + beat * 10;
        p.lean = 6;
        p.face = FaceFirm;
        p.scarfFlow = 50 + beat * 15;
        break;
    }
    return p;
}

// The entrance: the beam narrows in, the hero forms from the feet up, lands and stands.
Pose entrance(int i) {
    Pose p = idle(0);
    if (i < 4) {
        p.reveal = 0;
        p.beam = 0.25 + 0.25 * i;
    } else if (i < 11) {
        p.reveal = (i - 3) / 7.0;
        p.beam = 1.0 - (i - 4) * 0.08;
        p.face = FaceBlink;
    } else if (i < 14) {
        p.beam = 0.3 - (i - 11) * 0.1;
        p.hipY = 44 - (i - 11) * 1.3;
        p.thighFront = 40;
        p.kneeFront = 70 - (i - 11) * 20;
        p.thighBack = -20;
        p.kneeBack = 40 - (i - 11) * 10;
        p.lean = 16 - (i - 11) * 5;
        p.face = FaceFirm;
    } else {
        p = wave(i - 14);
        p.face = FaceHappy;
    }
    return p;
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
    Pose p;
    if (c < 4) p = idle(c);
    else if (c < 12) p = walk(c - 4);
    else if (c < 16) p = run(c - 12);
    else if (c < 18) p = rising(c - 16);
    else if (c < 20) p = somersault(c - 18);
    else if (c < 22) p = starLeap(c - 20);
    else if (c < 24) p = falling(c - 22);
    else if (c < 28) p = reflect(c - 24, false);
    else if (c < 32) p = reflect(c - 28, true);
    else if (c < 36) p = thrownAir(c - 32);
    else if (c < 37) p = thrownGround();
    else if (c < 40) p = gettingUp(c - 37);
    else if (c < 44) p = rightingAir(c - 40);
    else if (c < 46) p = victory(c - 44);
    else if (c < 48) p = wave(c - 46);
    else if (c < 52) p = itemCall(c - 48, false);
    else if (c < 56) p = itemCall(c - 52, true);
    else if (c < 72) p = entrance(c - 56);
    else p = talk(c - 72);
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
