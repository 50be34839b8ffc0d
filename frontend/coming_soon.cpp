// The coming-soon card.
#include "frontend/coming_soon.h"

#include "frontend/title.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/blit_stretch.h"
#include "graphics/effects.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "shell/game_init.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "shell/scene_frame.h"
#include "sound/menu_sounds.h"

#include <cstdio>
#include <cstring>

// Set by each start procedure.
int32_t comingSoonKind;
// Zeroed by comingSoonStart and raised once a frame after loading has ended; the twinkle of the
// stars and the blink of the hint are both timed from it.
uint32_t comingSoonFrames;

namespace {

// Colours of the card, RGB 5-6-5.
constexpr uint16_t skyTop = 0x0886, skyBottom = 0x3109; // deep night to dusk violet
constexpr uint16_t panelFill = 0x18C6, panelRim = 0x4A69;
constexpr uint16_t gold = 0xFDA7, goldLight = 0xFF11, cream = 0xFFBC, teal = 0x2E57, ink = 0x0841;

// The heading: what the title asked for.
void heading(char* out, size_t size) {
    switch (comingSoonKind) {
    case ComingSoonDataRoom:
        std::snprintf(out, size, "DATA ROOM");
        break;
    case ComingSoonReplay:
        std::snprintf(out, size, "REPLAY");
        break;
    case ComingSoonMusicRoom:
        std::snprintf(out, size, "MUSIC ROOM");
        break;
    // ComingSoonOption lands here, as would a value outside the enum, so the buffer is filled
    // whatever the kind.
    default:
        std::snprintf(out, size, "OPTION");
        break;
    }
}

const char* notice() {
    switch (comingSoonKind) {
    case ComingSoonDataRoom:
    case ComingSoonMusicRoom:
        return "THIS ROOM IS NOT BUILT YET";
    default:
        return "THIS SCREEN IS NOT BUILT YET";
    }
}

// Text in the system font's cells (8×16, from the space on), tinted, `scale` times the size,
// centred on cx; each glyph first in ink one pixel down and right, as a shadow.
void text(uint16_t* dst, int32_t pitch, int32_t cx, int32_t y, const char* s, int32_t scale,
          uint16_t colour) {
    uint16_t* font;
    int fontPitch;
    if (!surfaceLock(systemFont, &font, &fontPitch)) return;
    // Enlarged text gets two more pixels between letters: 8 a character at scale 1, 18 at scale 2.
    // "REPLAY" at scale 2 is 6 × 18 = 108 wide, so centred on 320 it starts at 266.
    int32_t advance = 8 * scale + (scale > 1 ? 2 : 0);
    int32_t x = cx - (int32_t)std::strlen(s) * advance / 2;
    for (; *s != '\0'; s++, x += advance) {
        int c = (unsigned char)*s - 32;
        // Spaces and characters without a glyph are not drawn, but continue still runs the loop's
        // increment, so x moves on and leaves a blank cell.
        if (c <= 0 || c >= 95) continue;
        // The sheet holds 16 glyphs a row. 'A' is 65 − 32 = 33, which gives row 2, column 1: 32
        // pixel rows down and 8 pixels across.
        const uint16_t* cell = font + (c >> 4) * 16 * fontPitch + (c & 15) * 8;
        for (int shadow = 1; shadow >= 0; shadow--)
            blitStretchTint(dst, pitch, x + shadow * scale, y + shadow * scale, 8 * scale, 16 * scale, cell,
                            fontPitch, 8, 16, shadow ? ink : colour);
    }
    surfaceUnlock(systemFont);
}

// A night sky in 48 bands with a fixed scatter of stars.
void drawSky(uint16_t* dst, int32_t pitch) {
    for (int band = 0; band < 48; band++) {
        // Dividing by 47 gives t = 0 in band 0 and t = 256 in band 47, so the outer bands are
        // exactly skyTop and skyBottom.
        int32_t t = band * 256 / 47;
        // The channels are mixed apart, since mixing packed values would carry from one into the
        // next. In band 24 t is 130, and red is (1 × 126 + 6 × 130) >> 8 = 3.
        uint16_t r = (uint16_t)(((skyTop >> 11) * (256 - t) + (skyBottom >> 11) * t) >> 8);
        uint16_t g = (uint16_t)((((skyTop >> 5) & 63) * (256 - t) + ((skyBottom >> 5) & 63) * t) >> 8);
        uint16_t b = (uint16_t)(((skyTop & 31) * (256 - t) + (skyBottom & 31) * t) >> 8);
        fillRectExact(dst, pitch, 0, band * 10, 639, band * 10 + 9, (uint16_t)(r << 11 | g << 5 | b));
    }
    // Starting from the same seed on each call keeps the stars in place from frame to frame.
    uint32_t seed = 0x2545F491u;
    for (int star = 0; star < 90; star++) {
        seed = seed * 1664525u + 1013904223u;
        int32_t x = (int32_t)(seed >> 8) % 640, y = (int32_t)(seed >> 20) % 300;
        // Each seventh star twinkles: a 2×2 cream dot for three periods of 24 frames, then a
        // single grey pixel for one. Adding the star number shifts the phase, so star 0 is dim in
        // frames 0 to 23 and star 7 in frames 24 to 47.
        bool bright = (star % 7) == 0 && ((comingSoonFrames / 24 + (uint32_t)star) & 3) != 0;
        fillRectExact(dst, pitch, x, y, x + (bright ? 1 : 0), y + (bright ? 1 : 0), bright ? cream : 0x8C71);
    }
}

// The card: a framed panel with the heading, a rule, the notice and the way back.
void drawCard(uint16_t* dst, int32_t pitch) {
    fillRectBlend(dst, pitch, 96, 148, 543, 331, ink, 0x9000);
    fillRectExact(dst, pitch, 100, 152, 539, 327, panelRim);
    fillRectExact(dst, pitch, 103, 155, 536, 324, panelFill);
    fillRectExact(dst, pitch, 106, 158, 533, 159, gold);
    fillRectExact(dst, pitch, 106, 320, 533, 321, gold);
    char title[32];
    heading(title, sizeof title);
    text(dst, pitch, 320, 176, title, 2, goldLight);
    fillRectExact(dst, pitch, 220, 236, 419, 236, gold);
    text(dst, pitch, 320, 248, notice(), 1, cream);
    if ((comingSoonFrames / 30) % 2 == 0) text(dst, pitch, 320, 290, "Z OR X: BACK TO THE TITLE", 1, teal);
}

int comingSoonStart(int32_t kind) {
    sceneRelease = comingSoonRelease;
    comingSoonKind = kind;
    comingSoonFrames = 0;
    effectsClear();
    previousScene = SceneProc;
    transitionColour = 0x0000;
    transitionLevel = 0x10000;
    transitionProc = fadeIn;
    SceneProc = comingSoonFrame;
    return 0;
}

} // namespace

int comingSoonDataRoomStart() {
    return comingSoonStart(ComingSoonDataRoom);
}
int comingSoonReplayStart() {
    return comingSoonStart(ComingSoonReplay);
}
int comingSoonMusicRoomStart() {
    return comingSoonStart(ComingSoonMusicRoom);
}
int comingSoonOptionStart() {
    return comingSoonStart(ComingSoonOption);
}

int comingSoonFrame() {
    int loading = sceneLoadingFrame();
    if (loading >= 0) return loading;
    comingSoonFrames++;
    // Keys count only while no transition runs, so a second press cannot restart the fade-out.
    // With Z and X pressed together the decision sound plays.
    if (transitionProc == nullptr && (padPressed & (PAD_Z | PAD_X))) {
        menuSoundPlay((padPressed & PAD_Z) ? MenuSoundDecision : MenuSoundCancel);
        transitionColour = 0x0000;
        transitionLevel = 0;
        transitionProc = fadeOut;
    }
    uint16_t* pixels;
    int pitch;
    if (surfaceLock(backBuffer, &pixels, &pitch)) {
        drawSky(pixels, pitch);
        drawCard(pixels, pitch);
        surfaceUnlock(backBuffer);
    }
    sceneTransitionFrame();
    return 0;
}

int comingSoonRelease() {
    effectsClear();
    sceneRelease = nullptr;
    SceneProc = titleStart;
    return 0;
}
