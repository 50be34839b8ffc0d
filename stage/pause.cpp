// The pause menu: its opening over the snapshot, its two states, the resume and the drawing.
#include "stage/pause.h"

#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "objects/status_frame.h"
#include "resources/archive.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "shell/sine.h"
#include "sound/menu_sounds.h"
#include "sound/music.h"
#include "stage/popup.h"
#include "stage/popup_texts.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene.h"
#include "stage/stage_sounds.h"

// Runs the pause as a stage phase. startPause stops the music, takes the darkened snapshot, resets
// the menu state and switches stagePhase. From then on phasePause calls pauseStep for input, draws
// through pausePhaseDraw and runs the closing transition. Resuming hands stagePhase back to the
// action, while a confirmed exit sets stageExitRequest and leaves through SceneProc once the
// transition returns 2. The low bits of cameraX and cameraY pick among picture variants.
Surface* pauseSheet;
int8_t pauseCursor;
uint8_t pauseConfirm;
int8_t pauseNo;
int32_t pauseClock;

namespace {

constexpr uint16_t resumeColour = 0x033F; // a clear blue that reads on every stage
// openVeil goes into the snapshot once, when the pause opens; dimVeil is blended anew over the
// menu rows on each draw.
constexpr int32_t openVeil = 0x9000, dimVeil = 0x6000;

void pauseSoundPlay() {
    // A sound still playing is left to finish, so pausing and resuming quickly does not cut it
    // short.
    if (!soundIsPlaying(stageSounds[StageSoundPause])) soundRestart(stageSounds[StageSoundPause]);
}

SoundClip channelMusic() {
    return musicChannel == 2 ? secondMusic : stageMusic;
}

// Back to the action: the music goes on from where it stopped.
int pauseResume() {
    // Shown for one in four values of cameraX. The speed must be negative: popupStep drops the
    // message only once its right end has passed x = 0.
    if ((cameraX & 3) == 3) popupAdd(popupText(PopupResume), resumeColour, PopupFromRight, -3, 0, 0);
    pauseSoundPlay();
    soundPlayLooping(channelMusic());
    stagePhase = PhaseAction;
    return 0;
}

// Choosing: returns 1 when the choice resumes the run.
bool pauseChoose() {
    // One branch runs a frame, so a direction key wins over Z and X. The cursor stops at 0 and 3
    // without wrapping.
    if (padPressed & (PAD_UP | PAD_LEFT)) {
        if (pauseCursor >= 1) {
            menuSoundPlay(MenuSoundCursor);
            pauseCursor--;
        }
    } else if (padPressed & (PAD_DOWN | PAD_RIGHT)) {
        if (pauseCursor < 3) {
            menuSoundPlay(MenuSoundCursor);
            pauseCursor++;
        }
    } else if (padPressed & PAD_Z) {
        menuSoundPlay(MenuSoundDecision);
        // Resume skips the confirmation, so pauseCursor is 1 to 3 whenever pauseConfirm is set,
        // and pauseConfirmStep can use 0 for "undecided".
        if (pauseCursor == 0) return true;
        pauseConfirm = 1;
    } else if (padPressed & PAD_X) {
        return true;
    }
    return false;
}

// Confirming: the chosen entry once yes is decided, else 0.
int pauseConfirmStep() {
    if (padPressed & PAD_X) {
        menuSoundPlay(MenuSoundCancel);
        pauseConfirm = 0;
    } else if (padPressed & (PAD_LEFT | PAD_RIGHT)) {
        menuSoundPlay(MenuSoundCursor);
        pauseNo ^= 1;
    } else if (padPressed & PAD_Z) {
        if (pauseNo == 0) {
            menuSoundPlay(MenuSoundDecision);
            return pauseCursor;
        }
        menuSoundPlay(MenuSoundCancel);
        pauseConfirm = 0;
    }
    return 0;
}

void pausePhaseDraw(uint16_t* bits, int32_t pitch) {
    pauseDraw(bits, pitch);
    frameDraw(bits, pitch);
}

} // namespace

int pauseLoad() {
    return pictureLoad(&gameArchive, "2/action/subscene/pausetool.gif", &pauseSheet, 640, 384);
}

void pauseRelease() {
    surfaceRelease(&pauseSheet);
}

void startPause() {
    if (!(padPressed & PAD_SHIFT)) return;
    pauseSoundPlay();
    // Both clips stop, whichever is current; pauseResume restarts only the one musicChannel
    // selects.
    soundStop(stageMusic);
    soundStop(secondMusic);
    playfieldSnapshotTake(0x0000, openVeil);
    pauseClock = 0;
    pauseConfirm = 0;
    pauseCursor = 0;
    pauseNo = 0;
    stagePhase = PhasePause;
}

int pauseStep() {
    pauseClock++;
    bool resume = false;
    if (pauseConfirm == 0) {
        resume = pauseChoose();
    } else {
        int chosen = pauseConfirmStep();
        if (chosen != 0) return chosen;
    }
    // Shift also resumes from the confirmation, unless Z has just confirmed an entry above.
    if (resume || (padPressed & PAD_SHIFT)) return pauseResume();
    return 0;
}

void pauseDraw(uint16_t* bits, int32_t pitch) {
    playfieldSnapshotDraw(bits, pitch);
    uint16_t* sheet;
    int sheetPitch;
    if (!surfaceLock(pauseSheet, &sheet, &sheetPitch)) return;
    blitKeyed(bits, pitch, 64, 32, 256, 64, sheet, sheetPitch, 0, (cameraX & 3) * 64);
    // Four icon frames of 32 ticks each: at clock 70, (70 & 0x60) >> 5 = 2, giving iconX 320.
    int32_t iconX = 256 + ((pauseClock & 0x60) >> 5) * 32;
    for (int i = 0; i < 4; i++) {
        int32_t y = 288 + 48 * i;
        blitKeyed(bits, pitch, 64, y, 256, 32, sheet, sheetPitch, 0, 256 + 32 * i);
        blitKeyed(bits, pitch, 64, y, 32, 32, sheet, sheetPitch, iconX, 32 * i);
        if (i != pauseCursor) fillRectBlend(bits, pitch, 64, y, 320, y + 32, 0x0000, dimVeil);
    }
    // The index steps by 4 from 0 to 508, so the pointer's swing repeats every 128 frames.
    int32_t swing = sinTable[(pauseClock & 127) * 4] >> 12;
    blitKeyed(bits, pitch, 320 + swing, 288 + 48 * pauseCursor, 64, 32, sheet, sheetPitch,
              ((cameraX & 3) + 12) * 32, ((cameraY & 1) + 2) * 64);
    if (pauseConfirm) {
        // Covers all four rows, the last of which ends at y = 464, including the selected one left
        // bright above.
        fillRectBlend(bits, pitch, 64, 288, 320, 480, 0x0000, dimVeil);
        blitKeyed(bits, pitch, 320, 288, 256, 32, sheet, sheetPitch, 256, 256);
        blitKeyed(bits, pitch, 448, 320, 64, 32, sheet, sheetPitch, 512 + 64 * pauseNo, 256);
    }
    surfaceUnlock(pauseSheet);
}

int phasePause() {
    // Input stops once a transition is set, so a confirmed choice cannot change while the screen
    // closes.
    if (transitionProc == nullptr) {
        switch (pauseStep()) {
        case 1:
            stageExitRequest = ExitRetry;
            transitionCounter = 0;
            transitionProc = doorsClose;
            break;
        case 2:
            stageExitRequest = ExitToTitle;
            transitionRow = 480 * (cameraX & 3);
            transitionCounter = 640;
            transitionProc = slideIn;
            break;
        case 3:
            stageExitRequest = ExitToRanking;
            transitionCounter = 0;
            transitionProc = doorsClose;
            break;
        default:
            break;
        }
    }
    backBufferDraw(pausePhaseDraw);
    // Runs after the drawing, and already in the frame that confirmed the choice.
    if (transitionProc != nullptr && transitionProc() == 2) SceneProc = StageExit;
    return 0;
}
