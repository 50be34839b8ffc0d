// The placeholder scene.
#include "frontend/placeholder.h"

#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "platform/clock.h"
#include "resources/archive.h"
#include "shell/game_init.h"
#include "shell/input.h"
#include "shell/loader.h"
#include "shell/scene.h"
#include "shell/scene_frame.h"
#include "shell/sine.h"
#include "sound/menu_sounds.h"
#include "stage/popup.h"
#include "stage/popup_texts.h"

#include <bit>
#include <cstdio>

uint32_t placeholderFrames;
uint32_t placeholderPadSeen;
uint32_t placeholderPresses;
uint32_t placeholderVisit;
Surface* placeholderPicture;

// Pop-up messages from the game archive: a standing greeting at the start, one sliding message
// a Z press (from the right) or an X press (from the left), walking through the program's texts.
static bool placeholderPopups;
static int placeholderNextText;

static void startPopups() {
    placeholderPopups = false;
    placeholderNextText = 0;
    if (gameArchive.image == nullptr && archiveOpen(&gameArchive, "data/2.bzo") != 0) {
        std::fprintf(stderr,
                     "vantor: cannot open data/2.bzo; the placeholder runs without pop-up messages\n");
        return;
    }
    if (popupLoad() != 0) {
        std::fprintf(stderr, "vantor: the talk font in data/2.bzo is missing; no pop-up messages\n");
        return;
    }
    placeholderPopups = true;
    popupClear();
    // Nine glyphs, centred, above the first lane (y = 32) so that no sliding message crosses it.
    popupAdd(popupText(PopupNormal), 0xFFE0, PopupStill, 0, 176, 0);
}

static void addSlidingPopup(bool fromRight) {
    static const uint16_t colours[] = {0xF800, 0xFFE0, 0x07E0, 0x07FF, 0x001F, 0xF81F, 0xFFFF};
    int i = placeholderNextText++;
    PopupText text = (PopupText)(i % PopupTextCount);
    popupAdd(popupText(text), colours[i % 7], fromRight ? PopupFromRight : PopupFromLeft, fromRight ? -3 : 3,
             0, 0);
}

// The loader takes a noticeable time on purpose, so the loading screen can be seen.
static int placeholderLoader() {
    if (loaderPicture(&systemArchive, "1/changebg.ehf", &placeholderPicture)) return 0;
    for (int waited = 0; waited < 1500 && !loaderStopped(); waited += 50)
        platformSleep(50);
    return 0;
}

// Opening transitions, one a visit in turn.
static void setOpeningTransition() {
    transitionColour = 0x0841;
    switch (placeholderVisit % 4) {
    case 0:
        transitionLevel = 0x10000;
        transitionProc = fadeIn;
        break;
    case 1:
        transitionCounter = 92;
        transitionProc = doorsOpen;
        break;
    case 2:
        transitionCounter = 0;
        transitionProc = squaresOut;
        break;
    default:
        transitionCounter = 640;
        transitionProc = slideOut;
        break;
    }
}

// Closing transitions, one a visit in turn.
static void setClosingTransition() {
    transitionColour = 0x0841;
    transitionRow = 480 * (int32_t)(placeholderVisit % 4);
    switch (placeholderVisit % 4) {
    case 0:
        transitionCounter = 0;
        transitionProc = doorsClose;
        break;
    case 1:
        transitionCounter = 0;
        transitionProc = squaresIn;
        break;
    case 2:
        transitionCounter = 640;
        transitionProc = slideIn;
        break;
    default:
        transitionLevel = 0;
        transitionProc = fadeOut;
        break;
    }
}

int placeholderStart() {
    sceneRelease = placeholderRelease;
    placeholderFrames = 0;
    placeholderPadSeen = 0;
    placeholderPresses = 0;
    if (placeholderVisit > 0 &&
        sceneStartLoader(placeholderVisit % 2 ? 1 : 2, placeholderVisit % 3 == 0, placeholderLoader) != 0)
        return 1;
    previousScene = SceneProc;
    startPopups();
    setOpeningTransition();
    SceneProc = placeholderFrame;
    return 0;
}

// Sixteen bands that sway with the sine table, in the colours of a dusk sky, or the loaded picture.
static void drawBackground(uint16_t* pixels, int pitch) {
    if (placeholderPicture != nullptr) {
        int pictures = placeholderPicture->height / 480;
        int row = 480 * (int)(placeholderVisit % (uint32_t)(pictures > 0 ? pictures : 1));
        blitOpaque(pixels, pitch, 0, 0, 640, 480, placeholderPicture->pixels, placeholderPicture->pitch, 0,
                   row);
        return;
    }
    for (int band = 0; band < 16; band++) {
        int top = band * 30;
        uint16_t colour = (uint16_t)(((4 + band) << 11) | ((8 + band * 2) << 5) | (12 + band));
        fillRectExact(pixels, pitch, 0, top, 639, top + 29, colour);
    }
}

static void drawPattern(uint16_t* pixels, int pitch) {
    for (int band = 0; band < 16; band++) {
        int sway = sinFixed((int)placeholderFrames * 2 + band * 32) * 40 >> 16;
        int x = sway + (int)(placeholderFrames * (uint32_t)(band + 1) % 640);
        fillRectExact(pixels, pitch, x - 20, band * 30 + 8, x + 20, band * 30 + 21, 0xFFDF);
    }
}

// One box a pad bit, lit while held: Up, Down, Left, Right, Shift, Z, X, Ctrl.
static void drawPadBoxes(uint16_t* pixels, int pitch) {
    for (int bit = 0; bit < 8; bit++) {
        int x = 128 + bit * 48;
        bool held = (padHeld >> bit) & 1;
        fillRectExact(pixels, pitch, x, 400, x + 39, 439, 0x0841);
        fillRectExact(pixels, pitch, x + 2, 402, x + 37, 437, held ? 0xFFE0 : 0x39E7);
    }
}

// A line of the system font's ASCII cells, tinted.
static void drawHint(uint16_t* pixels, int pitch, int x, int y, const char* text) {
    uint16_t* font;
    int fontPitch;
    if (!surfaceLock(systemFont, &font, &fontPitch)) return;
    for (; *text != '\0'; text++, x += 8) {
        int c = (unsigned char)*text - 32;
        blitTint(pixels, pitch, x, y, 8, 16, font, fontPitch, (c & 15) * 8, (c >> 4) * 16, 0xFFFF);
    }
    surfaceUnlock(systemFont);
}

// The menu sounds on the menu keys; Shift leaves through a closing transition.
static void handleInput() {
    if (padPressed & (PAD_UP | PAD_DOWN)) menuSoundPlay(MenuSoundCursor);
    if (padPressed & PAD_Z) menuSoundPlay(MenuSoundDecision);
    if (padPressed & PAD_X) menuSoundPlay(MenuSoundCancel);
    if (placeholderPopups && (padPressed & PAD_Z)) addSlidingPopup(true);
    if (placeholderPopups && (padPressed & PAD_X)) addSlidingPopup(false);
    if (padPressed & PAD_SHIFT) setClosingTransition();
}

int placeholderFrame() {
    int loading = sceneLoadingFrame();
    if (loading >= 0) return loading;
    placeholderFrames++;
    placeholderPadSeen |= padHeld;
    placeholderPresses += (uint32_t)std::popcount(padPressed);
    if (transitionProc == nullptr) handleInput();
    popupUpdate();
    uint16_t* pixels;
    int pitch;
    if (surfaceLock(backBuffer, &pixels, &pitch)) {
        drawBackground(pixels, pitch);
        drawPattern(pixels, pitch);
        drawPadBoxes(pixels, pitch);
        drawHint(pixels, pitch, 128, 376, "Z X: POP-UPS   UP DOWN: SOUNDS   SHIFT: NEXT SCENE");
        popupDraw(pixels, pitch);
        surfaceUnlock(backBuffer);
    }
    sceneTransitionFrame();
    return 0;
}

int placeholderRelease() {
    surfaceRelease(&placeholderPicture);
    popupRelease();
    sceneRelease = nullptr;
    placeholderVisit++;
    SceneProc = placeholderStart;
    return 0;
}
