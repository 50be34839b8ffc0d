// The game-over menu: its opening, the letters and sparks of its picture, the menu and drawing.
#include "stage/game_over.h"

#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/blit_rotate.h"
#include "graphics/clip.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "objects/player.h"
#include "objects/status_frame.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "shell/sine.h"
#include "sound/menu_sounds.h"
#include "sound/music.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene.h"

#include <cstdio>

// Runs the game-over state of a stage, from the player's defeat to leaving the scene.
// checkGameOver takes a red snapshot of the playfield, resets the menu, lays out the letters and
// hands the stage to phaseGameOver. Each frame that routine passes the pad to overStep, advances
// the pieces in overPieces while nothing is decided, then paints snapshot, pieces and menu in that
// order. Sparks that burn out are drawn into the snapshot itself, so their marks stay. overLoad
// has to come first, for the sheet and the music.
Surface* overSheet;
SoundClip overMusic;
int8_t overChoice;
uint8_t overConfirm;
int8_t overNo;
int16_t overClock;
ObjectList overPieces;

namespace {

const char* const overMusicPath = "data/3/skovb15.oto";
constexpr int32_t knockBackLeft = 24; // the screen turns red once the knock-back is this weak
constexpr int32_t redVeil = 0xC000;

int32_t clampInt(int32_t v, int32_t lo, int32_t hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

// Two draws, r1 mod m − r2 mod m: a spread around 0.
int32_t spread(int32_t m) {
    // Two statements fix which draw comes first; inside one expression C++ leaves the order open.
    // With non-negative draws, spread(33) lies between -32 and 32, and values near 0 are the
    // likeliest.
    int32_t a = gameRandomNext() % m;
    return a - gameRandomNext() % m;
}

void overLetters() {
    // One draw serves all eight letters: 0 or 1 becomes their style and each then draws its own
    // motion, while 2 to 7 becomes the motion they share as OverScaled.
    int32_t style = gameRandomNext() & 7;
    for (int8_t i = 0; i < 8; i++) {
        OverPiece p{};
        p.x = (96 + 64 * i) << 16;
        p.y = 96 << 16;
        p.index = i;
        if (style <= 1) {
            p.style = (uint8_t)style;
            p.motion = (uint8_t)(gameRandomNext() & 7);
            p.timer = (int16_t)(gameRandomNext() & 63);
            p.angle = gameRandomNext() & 511;
        } else {
            p.style = OverScaled;
            p.motion = (uint8_t)style;
        }
        p.alpha = 0x10000 + spread(16385);
        p.scale = 0x10000 + spread(16385);
        listPushFront(&overPieces, p);
    }
}

void overSpark() {
    OverPiece p{};
    p.style = OverSpark;
    // Spark positions are whole pixels, unlike the 16.16 positions of letters; drawPiece and
    // overStamp pass them on unshifted.
    p.x = gameRandomNext() % 640;
    p.y = gameRandomNext() % 480;
    p.angle = gameRandomNext() & 511;
    p.alpha = gameRandomNext() & 0x7FFF;
    p.timer = (int16_t)(gameRandomNext() & 255);
    // Going in at the front puts sparks ahead of the letters in the walk of overDraw, so letters
    // are painted over them.
    listPushFront(&overPieces, p);
}

// A spark whose time ran out burns into the red snapshot at its place on the screen.
void overStamp(const OverPiece& p) {
    // The target is the snapshot, not the screen, so the clip shrinks to its size and the spark's
    // screen position is shifted by the playfield's corner. The 640×480 clip must be back before
    // other drawing.
    setClipRect(playfieldWidth, playfieldHeight);
    uint16_t *shot, *sheet;
    int shotPitch, sheetPitch;
    if (surfaceLock(playfieldSnapshot, &shot, &shotPitch)) {
        if (surfaceLock(overSheet, &sheet, &sheetPitch)) {
            blitRotateScaleAlpha(shot, shotPitch, p.x - playfieldLeft, p.y - playfieldTop, sheet, sheetPitch, 0, 384,
                                 128, p.scale, p.angle, p.alpha);
            surfaceUnlock(overSheet);
        }
        surfaceUnlock(playfieldSnapshot);
    }
    setClipRect(640, 480);
}

// Letters of styles 1 and 2 move by their motion; t is the timer before this frame.
void overMove(OverPiece& p) {
    int32_t t = p.timer;
    switch (p.motion) {
    case 1:
        // The added cosine is at most half a pixel a frame: from t = 0 the letter drifts about 41
        // pixels right by 128, as far left of its start by 384, and is back at 512.
        p.x += sinTable[(t + 128) & 511] >> 1;
        if (t >= 65 && t <= 319) p.angle += 2;
        else if (t == 512) p.timer = 0;
        break;
    case 2:
        // From t = 0, 256 frames of 8 units make 2048, four turns back; the next 256 frames make
        // half a turn forward.
        if (t < 256) p.angle -= 8;
        else if (t < 512) p.angle += 1;
        else if (t == 512) p.timer = 0;
        break;
    case 3: {
        int32_t dx = spread(2); // r mod 2 is r AND 1
        int32_t dy = spread(2);
        p.x += dx * 65536;
        p.y += dy * 65536;
        if ((p.x >> 16) < 0) p.x = 0;
        else if ((p.x >> 16) > 576) p.x = 576 * 65536;
        if ((p.y >> 16) < 0) p.y = 0;
        else if ((p.y >> 16) > 416) p.y = 416 * 65536;
        break;
    }
    case 4:
        // Scale wanders by up to 4096 a frame from its last value; alpha is drawn afresh each
        // frame between 0 and 0x10000.
        p.scale = clampInt(p.scale + spread(4097), 0, 0x20000);
        p.alpha = 0x8000 + spread(32769);
        break;
    case 5:
        p.y += 1 << 16;
        if ((p.y >> 16) - 32 > 480) p.y = -32 * 65536;
        break;
    case 6:
        if (t < 64) {
            p.alpha -= 1024;
        } else if (t == 64) {
            p.x += spread(33) * 65536;
            p.alpha = 0x10000;
            p.y += spread(33) * 65536;
        } else if (t == 128) {
            p.timer = 0;
        }
        break;
    case 7:
        // After the shaking, the angle unwinds one unit a frame, so the cycle length varies: an
        // angle of 40 at t = 256 reaches 0 at t = 295, and only then does the timer restart.
        if (t < 256) p.angle += spread(33);
        else if (p.angle > 0) p.angle--;
        else if (p.angle < 0) p.angle++;
        if (t >= 256 && p.angle == 0) p.timer = 0;
        break;
    default:
        break;
    }
    // Runs after the resets above, so a restarted cycle goes on from 1, not 0.
    p.timer = (int16_t)(p.timer + 1);
}

void overCancel() {
    menuSoundPlay(MenuSoundCancel);
    overConfirm = 0;
}

void drawPiece(uint16_t* bits, int32_t pitch, const OverPiece& p, const uint16_t* sheet, int sheetPitch) {
    switch (p.style) {
    case OverStill:
        blitKeyed(bits, pitch, p.x >> 16, p.y >> 16, 64, 64, sheet, sheetPitch, 64 * p.index, 64);
        break;
    case OverTurning:
        blitRotateScaleAlpha(bits, pitch, p.x >> 16, p.y >> 16, sheet, sheetPitch, 64 * p.index, 0, 64, p.scale,
                             p.angle, p.alpha);
        break;
    case OverScaled:
        blitScaleAlpha(bits, pitch, p.x >> 16, p.y >> 16, sheet, sheetPitch, 64 * p.index, 128, 64, p.scale, p.alpha);
        break;
    default:
        blitRotateScaleAlpha(bits, pitch, p.x, p.y, sheet, sheetPitch, 0, 384, 128, p.scale, p.angle, p.alpha);
        break;
    }
}

// The two columns: the one in use and the highlighted entry of each under red, then the labels.
void drawMenu(uint16_t* bits, int32_t pitch, const uint16_t* sheet, int sheetPitch) {
    if (overConfirm == 0) fillRectBlend(bits, pitch, 96, 288, 352, 432, 0xF800, 0x6000);
    else fillRectBlend(bits, pitch, 352, 288, 608, 432, 0xF800, 0x6000);
    // Both are top edges, of the bar in the left and in the right column: entry 0 gives 352, entry
    // 1 gives 400.
    int32_t left = 352 + 48 * overChoice, right = 352 + 48 * overNo;
    fillRectBlend(bits, pitch, 96, left, 352, left + 31, 0xF800, 0xE000);
    fillRectBlend(bits, pitch, 352, right, 608, right + 31, 0xF800, 0xE000);
    const int32_t cells[6][3] = {{96, 288, 192},  {352, 288, 224}, {96, 352, 256},
                                 {96, 400, 288},  {352, 352, 320}, {352, 400, 352}};
    for (const auto& c : cells) blitKeyed(bits, pitch, c[0], c[1], 256, 32, sheet, sheetPitch, 0, c[2]);
}

void overPhaseDraw(uint16_t* bits, int32_t pitch) {
    frameDraw(bits, pitch);
    overDraw(bits, pitch);
}

} // namespace

int overLoad() {
    if (pictureLoad(&gameArchive, "2/action/subscene/gameovertool.gif", &overSheet, 512, 512) != 0) return 1;
    if (soundLoadFile(overMusicPath, &overMusic) != 0) {
        std::fprintf(stderr, "vantor: cannot play %s; the data folder is incomplete\n", overMusicPath);
        return 1;
    }
    soundSetVolume(overMusic, bgmVolume);
    return 0;
}

void overRelease() {
    surfaceRelease(&overSheet);
    soundClipRelease(&overMusic);
    listFreeAll(&overPieces);
}

void checkGameOver() {
    if (player.hp > 0 || player.stunFrames >= knockBackLeft) return;
    soundStop(stageMusic);
    soundRewind(stageMusic);
    soundStop(secondMusic);
    soundRewind(secondMusic);
    soundRestart(overMusic);
    playfieldSnapshotTake(0xF800, redVeil);
    // Pieces of an earlier game over can still be here, since phaseGameOver leaves without freeing
    // them.
    listFreeAll(&overPieces);
    overClock = 0;
    overConfirm = 0;
    overChoice = 0;
    overNo = 0;
    overLetters();
    stagePhase = PhaseGameOver;
}

int overStep() {
    if (overConfirm == 0) {
        if ((padPressed & PAD_UP) && overChoice == 1) {
            menuSoundPlay(MenuSoundCursor);
            overChoice = 0;
        }
        if ((padPressed & PAD_DOWN) && overChoice == 0) {
            menuSoundPlay(MenuSoundCursor);
            overChoice = 1;
        }
        if (padPressed & PAD_Z) {
            menuSoundPlay(MenuSoundDecision);
            overConfirm = 1;
        }
        // Leaving here keeps the Z press that opens the second column from also accepting its
        // first entry in the same frame.
        return 0;
    }
    if ((padPressed & PAD_UP) && overNo == 1) {
        menuSoundPlay(MenuSoundCursor);
        overNo = 0;
    }
    if ((padPressed & PAD_DOWN) && overNo == 0) {
        menuSoundPlay(MenuSoundCursor);
        overNo = 1;
    }
    if (padPressed & PAD_Z) {
        if (overNo == 0) {
            menuSoundPlay(MenuSoundDecision);
            return 1;
        }
        overCancel();
    } else if (padPressed & PAD_X) {
        overCancel();
    }
    return 0;
}

void overAnimate() {
    for (ObjectNode* n = overPieces.first(); n != nullptr;) {
        OverPiece& p = *listPayload<OverPiece>(n);
        if (p.style == OverSpark) {
            p.timer = (int16_t)(p.timer - 1);
            p.scale += 655;
            if (p.timer < 0) {
                // The stamp comes first because p refers into the payload that listNodeUnlink
                // frees. The node returned is already the next one, hence the continue.
                overStamp(p);
                n = listNodeUnlink(n);
                continue;
            }
        } else if (p.style != OverStill) {
            overMove(p);
        }
        n = n->next;
    }
}

void overDraw(uint16_t* bits, int32_t pitch) {
    playfieldSnapshotDraw(bits, pitch);
    uint16_t* sheet;
    int sheetPitch;
    if (!surfaceLock(overSheet, &sheet, &sheetPitch)) return;
    for (ObjectNode* n = overPieces.first(); n != nullptr; n = n->next)
        drawPiece(bits, pitch, *listPayload<OverPiece>(n), sheet, sheetPitch);
    drawMenu(bits, pitch, sheet, sheetPitch);
    surfaceUnlock(overSheet);
}

int phaseGameOver() {
    // A running transition shuts out the pad and halts the pieces, so the choice cannot change
    // while the picture leaves.
    if (transitionProc == nullptr) {
        if (overStep() == 1) {
            if (overChoice == 0) {
                stageExitRequest = ExitContinue;
                transitionCounter = 0;
                transitionProc = frameLines;
            } else {
                stageExitRequest = ExitToTitle;
                transitionColour = 0x0000;
                transitionLevel = 0;
                transitionProc = fadeOut;
            }
        } else {
            overAnimate();
            overClock = (int16_t)(overClock + 1);
            // One spark every 32 frames, the first at clock 32. The 16-bit wrap does not disturb
            // the spacing, as 65536 is a multiple of 32.
            if ((overClock & 31) == 0) overSpark();
        }
    }
    backBufferDraw(overPhaseDraw);
    // A transition installed above takes its first step in this same frame, after the picture is
    // drawn.
    if (transitionProc != nullptr && transitionProc() == 2) {
        // The track plays once; a continue must not carry it into the next attempt.
        soundStop(overMusic);
        soundRewind(overMusic);
        SceneProc = StageExit;
    }
    return 0;
}
