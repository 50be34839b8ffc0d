// The stage clear: the veil, the banners, the bonus tally written into the snapshot, and the
// hand-over to the replay save dialog.
#include "stage/stage_clear.h"

#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/effects.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "objects/player.h"
#include "objects/status_frame.h"
#include "records/replay_scene.h"
#include "resources/archive.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene.h"
#include "stage/stage_sounds.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

// Runs the stage clear as a timeline driven by clearCounter, which moves one frame per clearStep.
// startStageClear freezes the playfield into a snapshot and switches the phase; from then on
// phaseStageClear steps the timeline and redraws. Tally lines are drawn once into the snapshot and
// so stay visible, while the banners are worked out afresh from the counter on each draw. When
// clearStep reports the end, a fade to black starts, and its completion hands the scene to
// StageExit.
int16_t clearCounter;
Surface* clearSheet;

namespace {

// A live run stops counting at 599 and stays there while the dialog is open; a playback has no
// dialog and ends one frame later, at 600.
constexpr int32_t saveFrame = 599, replayEndFrame = 600;
constexpr int ctrlSteps = 10;
constexpr uint16_t sparkleColour = 0x64D9;

bool liveRun() {
    return replayPlayback == 0;
}

// The frame at which a live run waits in the save dialog.
bool savingNow() {
    return liveRun() && clearCounter >= saveFrame && !recordingOverflow;
}

// Spark positions are in 16.16 fixed point. Sparks sit two pixels apart, so 32 of them span one
// banner row of 64 pixels and 64 of them span two.
void sparkleColumn(int32_t x, int32_t y0, int32_t count) {
    for (int32_t i = 0; i < count; i++) effectSpawnSpark(x * 65536, (y0 + 2 * i) * 65536, 0, sparkleColour);
}

// Each column follows a moving banner edge of clearDraw. At t = 300 the second gives x = (432 -
// 300) * 4 = 528, which is 608 - a there; the third follows 608 - b while the lower banner is
// wiped away. Change the banner timing and these formulas together.
void clearSparkles(int32_t t) {
    if (t < 1024) sparkleColumn((80 - t) * 4, 32, 32);
    if (t >= 281 && t <= 367) sparkleColumn((432 - t) * 4, 320, 64);
    if (t >= 451 && t <= 537) sparkleColumn((602 - t) * 4, 320, 64);
}

void blitLabel(uint16_t* shot, int32_t shotPitch, int32_t sx, int32_t sy, int32_t w, int32_t x, int32_t y) {
    uint16_t* sheet;
    int sheetPitch;
    if (!surfaceLock(clearSheet, &sheet, &sheetPitch)) return;
    blitKeyed(shot, shotPitch, x, y, w, 32, sheet, sheetPitch, sx, sy);
    surfaceUnlock(clearSheet);
}

const char* const factorTexts[4] = {"*0.8", "*1.0", "*1.2", "*1.5"};

// The tally line of frame t, drawn into the locked snapshot, and its bonus.
void tallyEvent(uint16_t* shot, int32_t pitch, int32_t t) {
    // Every bonus is added in the frame that prints it, so a frame must be visited exactly once.
    // The factor comes last, at 250, because it has to multiply the score with all four bonuses
    // already in it.
    switch (t) {
    case 60: blitLabel(shot, pitch, 0, 256, 192, 0, 64); break;
    case 120: blitLabel(shot, pitch, 0, 288, 128, 0, 96); break;
    case 130:
        drawClearText(shot, pitch, 128, 96, "%d*100=%d", player.grazeCount, player.grazeCount * 100);
        player.score += player.grazeCount * 100;
        break;
    case 150: blitLabel(shot, pitch, 128, 288, 128, 0, 128); break;
    case 160:
        drawClearText(shot, pitch, 128, 128, "%d*50=%d", player.hp, player.hp * 50);
        player.score += player.hp * 50;
        break;
    case 180: blitLabel(shot, pitch, 256, 288, 128, 0, 160); break;
    case 190:
        drawClearText(shot, pitch, 128, 160, "%d*1=%d", player.timeLeft, player.timeLeft);
        player.score += player.timeLeft;
        break;
    case 210: blitLabel(shot, pitch, 384, 288, 128, 0, 192); break;
    case 220:
        drawClearText(shot, pitch, 128, 192, "%d*50=%d", player.reflectStock, player.reflectStock * 50);
        player.score += player.reflectStock * 50;
        break;
    case 240:
        blitLabel(shot, pitch, 256, 352, 160, 0, 224);
        // The difficulty names are rows of 32 pixels from 384 (Easy) to 480 (Impossible), which
        // ends exactly at the sheet's height of 512.
        blitLabel(shot, pitch, 256, (difficulty + 12) * 32, 160, 192, 224);
        break;
    case 250:
        drawClearText(shot, pitch, 190, 256, "%s", factorTexts[difficulty & 3]);
        player.score = clearScaledScore(player.score, difficulty);
        break;
    default: break;
    }
}

bool tallyFrame(int32_t t) {
    // Must list the same frames as the cases of tallyEvent: a case left out here would never run.
    // The test spares the snapshot a lock on all other frames.
    return t == 60 || t == 120 || t == 130 || t == 150 || t == 160 || t == 180 || t == 190 || t == 210 ||
           t == 220 || t == 240 || t == 250;
}

// Effects are drawn last so that the sparks lie over the banners.
void clearPhaseDraw(uint16_t* bits, int32_t pitch) {
    frameDraw(bits, pitch);
    clearDraw(bits, pitch);
    effectsDraw(bits, pitch);
}

} // namespace

int clearLoad() {
    return pictureLoad(&gameArchive, "2/action/subscene/stagecleartool.gif", &clearSheet, 512, 512);
}

void clearRelease() {
    surfaceRelease(&clearSheet);
}

void startStageClear() {
    // Black at 0x6000 of 0x10000 darkens the playfield by 37.5 percent. This must happen before
    // the first tally line, which is drawn into the same snapshot.
    playfieldSnapshotTake(0x0000, 0x6000);
    clearCounter = 0;
    // The dialog opens on its question with "OK" and the first slot under the cursor.
    savePage = saveChoice = saveSlot = 0;
    stagePhase = PhaseStageClear;
}

int32_t clearScaledScore(int32_t score, int32_t level) {
    double factor;
    switch (level) {
    // The single-precision factors are slightly off the decimal ones, and that shows in large
    // scores: on Hard, 100000000 becomes 120000004, not 120000000.
    case DifficultyEasy: factor = (double)0.8f; break;
    case DifficultyHard: factor = (double)1.2f; break;
    case DifficultyImpossible: factor = 1.5; break;
    default: return score;
    }
    double scaled = (double)score * factor;
    // Clamps before the cast, since converting a double outside the int32_t range is undefined. On
    // Impossible, scores from 1431655765 upwards end at INT32_MAX.
    if (scaled >= 2147483647.0) return INT32_MAX;
    if (scaled <= -2147483648.0) return INT32_MIN;
    return (int32_t)scaled;
}

int clearStep() {
    // Holding the counter at 599 makes each later step of a live run come back to replaySaveStep
    // until the dialog is finished.
    if (!(liveRun() && clearCounter >= saveFrame)) clearCounter = (int16_t)(clearCounter + 1);
    int32_t t = clearCounter;
    clearSparkles(t);
    // The restarts fall at the start of the upper banner, of the lower banner and of the lower
    // banner's removal; a sound that is still playing is left to run on.
    if ((t == 1 || t == 280 || t == 450) && !soundIsPlaying(stageSounds[StageSoundKirakira]))
        soundRestart(stageSounds[StageSoundKirakira]);
    if (liveRun() && t == saveFrame) {
        // An overflowed recording is not offered for saving, so the clear ends here without a
        // dialog.
        if (recordingOverflow) return 1;
        if (replaySaveStep(player.score) != 0) return 1;
    } else if (t == replayEndFrame) {
        return 1;
    } else if (tallyFrame(t)) {
        uint16_t* shot;
        int pitch;
        if (surfaceLock(playfieldSnapshot, &shot, &pitch)) {
            tallyEvent(shot, pitch, t);
            surfaceUnlock(playfieldSnapshot);
        }
    }
    frameRefreshChanged();
    effectsUpdate();
    return 0;
}

void drawClearText(uint16_t* bits, int32_t pitch, int32_t x, int32_t y, const char* format, ...) {
    char text[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    uint16_t* sheet;
    int sheetPitch;
    if (!surfaceLock(clearSheet, &sheet, &sheetPitch)) return;
    for (const char* p = text; *p != '\0'; p++, x += 16) {
        // The cast to unsigned char keeps bytes above 127 from turning negative. 'A' gives g = 33,
        // column 1 and row 2, so the glyph is read at (16, 416). The 80 glyphs fill five rows down
        // to 512; a character without one still advances x by 16 and leaves a gap.
        int g = (unsigned char)*p - 32;
        if (g < 0 || g >= 80) continue;
        blitKeyed(bits, pitch, x, y, 16, 32, sheet, sheetPitch, (g & 15) * 16, (g >> 4) * 32 + 352);
    }
    surfaceUnlock(clearSheet);
}

void clearDraw(uint16_t* bits, int32_t pitch) {
    playfieldSnapshotDraw(bits, pitch);
    uint16_t* sheet;
    int sheetPitch;
    int32_t t = clearCounter;
    if (surfaceLock(clearSheet, &sheet, &sheetPitch)) {
        // Source and destination start move together, so the art stands still and is uncovered
        // from right to left. At t = 10, 40 columns from sheet column 216 appear at x = 280.
        int32_t w = t * 4 < 256 ? t * 4 : 256;
        if (w > 0) blitKeyed(bits, pitch, 320 - w, 32, w, 64, sheet, sheetPitch, 256 - w, 0);
        if (t > 280) {
            // a is how much has been uncovered and b how much has been wiped away again from the
            // right. At t = 500, a is 352 and b is 200, leaving 152 columns at x = 256; from t =
            // 538 both are 352 and nothing is drawn.
            int32_t a = t * 4 - 1120 < 352 ? t * 4 - 1120 : 352;
            int32_t b = t * 4 - 1800;
            b = b < 0 ? 0 : b > 352 ? 352 : b;
            int32_t lowerRow = stageNo == 0 || stageNo == 8 ? 192 : 128;
            if (a - b > 0) {
                blitKeyed(bits, pitch, 608 - a, 320, a - b, 64, sheet, sheetPitch, 352 - a, 64);
                blitKeyed(bits, pitch, 608 - a, 384, a - b, 64, sheet, sheetPitch, 352 - a, lowerRow);
            }
        }
        surfaceUnlock(clearSheet);
    }
    if (savingNow()) replaySaveDraw(bits, pitch);
}

int phaseStageClear() {
    // The timeline stands still once a transition runs, so the fade cannot add a bonus or answer
    // the dialog twice.
    if (transitionProc == nullptr) {
        // Ctrl repeats whole steps instead of enlarging the step, so no tally frame is jumped
        // over.
        int steps = (padHeld & PAD_CTRL) ? ctrlSteps : 1;
        for (int i = 0; i < steps; i++) {
            if (clearStep() != 0) {
                transitionColour = 0x0000;
                transitionLevel = 0;
                transitionProc = fadeOut;
                break;
            }
            // The dialog reads each key press once: Ctrl speeds up the tally, never the answers.
            if (savingNow()) break;
        }
    }
    backBufferDraw(clearPhaseDraw);
    // A fade set above already runs in this same frame. stageExitRequest is not touched, so
    // StageRelease sees ExitNone and treats the run as cleared.
    if (transitionProc != nullptr && transitionProc() == 2) SceneProc = StageExit;
    return 0;
}
