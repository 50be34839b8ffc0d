// The replay list scene: the five slots, the start question and the hand-over to the stage.
#include "records/replay_scene.h"

#include "frontend/title.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/effects.h"
#include "graphics/glyph_text.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "records/replay_file.h"
#include "resources/archive.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "shell/scene_frame.h"
#include "sound/menu_sounds.h"
#include "sound/music.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene.h"
#include "stage/stage_scene_replay.h"

#include <cstdio>

// Shows the recorded runs, asks before playing one and picks the scene that follows.
// replaySceneStart reads the whole replay file into replayFileCopy, which both the input steps and
// the drawing consult until replaySceneRelease frees it. replaySceneFrame takes input only while
// no transition runs, then draws and advances the fade. The choice travels in replayMode: release
// reads it last, going to the stage on 2 and to the title otherwise.
int32_t replayMode;
int32_t replayCursor;
int32_t replayConfirm;
int32_t replayScroll;

namespace {

Surface* replayTool; // "2/replaytool.gif", the drifting decoration

constexpr uint16_t listBackground = 0x0841;

// Needs replayFileCopy loaded, as it makes no null check. The year is the slot's first two bytes,
// low byte first; 0 means the slot is empty.
int32_t slotYear(int32_t slot) {
    const uint8_t* p = replayFileCopy + (size_t)slot * replaySlotBytes;
    return p[0] | p[1] << 8;
}

// Setting transitionProc is what ends the input: replaySceneInputStep then returns 1 and later
// frames skip it while the fade runs.
void closeToBlack() {
    transitionColour = 0x0000;
    transitionLevel = 0;
    transitionProc = fadeOut;
}

// The cursor stops at rows 0 and 4 instead of wrapping, and Up wins when both directions are
// pressed.
void listStep() {
    if (padPressed & PAD_UP) {
        if (replayCursor >= 1) {
            menuSoundPlay(MenuSoundCursor);
            replayCursor--;
        }
    } else if ((padPressed & PAD_DOWN) && replayCursor < 4) {
        menuSoundPlay(MenuSoundCursor);
        replayCursor++;
    }
    // Tested after the move, so Down and Z in one frame act on the row just reached.
    if (padPressed & PAD_Z) {
        if (slotYear(replayCursor) != 0) {
            menuSoundPlay(MenuSoundDecision);
            replayMode = 1;
        } else {
            menuSoundPlay(MenuSoundCancel);
        }
    } else if (padPressed & PAD_X) {
        menuSoundPlay(MenuSoundCancel);
        closeToBlack();
    }
}

void questionStep() {
    if (padPressed & PAD_UP) {
        if (replayConfirm == 1) {
            menuSoundPlay(MenuSoundCursor);
            replayConfirm = 0;
        }
    } else if ((padPressed & PAD_DOWN) && replayConfirm == 0) {
        menuSoundPlay(MenuSoundCursor);
        replayConfirm = 1;
    }
    if (padPressed & PAD_Z) {
        if (replayConfirm == 1) {
            menuSoundPlay(MenuSoundCancel);
            replayMode = 0;
        } else {
            // Mode 2 matches neither input step, and it must last until replaySceneRelease, which
            // takes it as the order to start the stage.
            replayMode = 2;
            replaySlot = replayCursor;
            closeToBlack();
        }
    } else if (padPressed & PAD_X) {
        menuSoundPlay(MenuSoundCancel);
        replayMode = 0;
    }
}

void replaySceneDraw(uint16_t* bits, int32_t pitch) {
    fillRectExact(bits, pitch, 0, 0, 639, 479, listBackground);
    uint16_t *tool, *font;
    int toolPitch, fontPitch;
    if (surfaceLock(replayTool, &tool, &toolPitch)) {
        blitKeyed(bits, pitch, replayScroll, 0, 256, 480, tool, toolPitch, 0, 0);
        surfaceUnlock(replayTool);
    }
    if (!surfaceLock(replayFont, &font, &fontPitch)) return;
    replaySlotListDraw(bits, pitch, replayFileCopy, font, fontPitch);
    if (replayMode == 1) {
        drawText(bits, pitch, 128, 176, font, fontPitch, "Replay Start OK?");
        drawText(bits, pitch, 256, 192, font, fontPitch, "OK");
        drawText(bits, pitch, 256, 208, font, fontPitch, "No!!");
    }
    surfaceUnlock(replayFont);
    int32_t y = 80 + 16 * replayCursor;
    // Drawn over the text; cursor 3 covers y 128 to 143. The blend value differs for an empty
    // slot, which Z refuses.
    fillRectBlend(bits, pitch, 0, y, 639, y + 15, 0xF800, slotYear(replayCursor) != 0 ? 0x7000 : 0x2000);
    if (replayMode == 1) {
        int32_t answer = 192 + 16 * replayConfirm;
        fillRectBlend(bits, pitch, 0, answer, 639, answer + 15, 0xF800, 0xA000);
    }
}

} // namespace

int replaySceneInputStep() {
    replayScroll++;
    // At 640 the decoration starts just past the right edge and at -256 it ends just before the
    // left one, so the jump happens off screen.
    if (replayScroll > 640) replayScroll = -256;
    // One step per call: the Z that opens the question in listStep is not also taken as its
    // answer.
    if (replayMode == 0) listStep();
    else if (replayMode == 1) questionStep();
    return transitionProc != nullptr ? 1 : 0;
}

int replaySceneStart() {
    replayFileEnsure();
    sceneRelease = replaySceneRelease;
    replayListScene = replaySceneStart; // a stage started after this scene plays a slot back
    if (pictureLoad(&gameArchive, "2/replaytool.gif", &replayTool, 256, 480) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/replayfont.gif", &replayFont, 256, 96) != 0) return 1;
    if (replayFileCopy == nullptr) replayFileCopy = new uint8_t[replayFileBytes];
    if (replayFileRead(replayFileCopy) != 0) {
        // Back to null, so that a buffer with no file contents is never taken for a loaded one.
        delete[] replayFileCopy;
        replayFileCopy = nullptr;
        return 1;
    }
    replayRecordBlank();
    // A replayMode of 2 left from an earlier playback would block all input and send the release
    // to the stage.
    replayScroll = replayMode = replayCursor = replayConfirm = 0;
    replayFrame = 0;
    savePage = saveChoice = saveSlot = 0;
    effectsClear();
    // Must come before SceneProc is overwritten below.
    previousScene = SceneProc;
    transitionLevel = 0x10000;
    transitionProc = fadeIn;
    SceneProc = replaySceneFrame;
    return 0;
}

int replaySceneFrame() {
    int loading = sceneLoadingFrame();
    if (loading >= 0) return loading;
    // The decoration moves inside this step too, so it stands still during fades.
    if (transitionProc == nullptr) replaySceneInputStep();
    backBufferDraw(replaySceneDraw);
    sceneTransitionFrame();
    return 0;
}

int replaySceneRelease() {
    surfaceRelease(&replayFont);
    surfaceRelease(&replayTool);
    delete[] replayFileCopy;
    replayFileCopy = nullptr;
    replayRecordBlank();
    if (replayMode == 2) {
        stageMusicRelease();
        SceneProc = StageStart;
    } else {
        SceneProc = titleStart;
    }
    sceneRelease = nullptr;
    return 0;
}
