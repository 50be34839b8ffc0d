// The replay save dialog of the stage clear and the slot list it shares with the replay list.
#include "records/replay_scene.h"

#include "graphics/blit_fill.h"
#include "graphics/glyph_text.h"
#include "graphics/surface.h"
#include "records/replay_file.h"
#include "shell/input.h"
#include "sound/menu_sounds.h"
#include "stage/stage_scene_replay.h"

// Asks after a run whether to keep it and in which slot, then writes it. replaySaveStep passes
// each frame's input to the step of the current savePage until one returns 1, and replaySaveDraw
// shows the same state. Nothing here resets that state, so savePage and saveChoice must be 0 when
// the dialog opens. The list drawing takes its file as a parameter, which lets the replay list use
// it too.
int32_t savePage;
int32_t saveChoice;
int32_t saveSlot;

namespace {

// Built from bytes, so alignment and host byte order do not matter: E8 07 gives 0x07E8, 2024.
int32_t le16(const uint8_t* p) {
    return p[0] | p[1] << 8;
}
// The unsigned casts keep a top byte of 128 or more from overflowing int in the shift; FF FF FF FF
// comes out as -1.
int32_t le32(const uint8_t* p) {
    return (int32_t)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
}

const char* difficultyLetter(int32_t d) {
    static const char* const letters[4] = {"E", "N", "H", "I"};
    // The value comes straight from the file, so one outside the table must not index it.
    return d >= 0 && d <= 3 ? letters[d] : "?";
}

int questionStep() {
    if (padPressed & PAD_UP) {
        if (saveChoice == 1) {
            menuSoundPlay(MenuSoundCursor);
            saveChoice = 0;
        }
    } else if ((padPressed & PAD_DOWN) && saveChoice == 0) {
        menuSoundPlay(MenuSoundCursor);
        saveChoice = 1;
    }
    if (padPressed & PAD_Z) {
        if (saveChoice == 1) return 1;
        // The slot page gets its first input on the next call, so this Z does not also choose a
        // slot.
        savePage = 1;
        return 0;
    }
    if (padPressed & PAD_X) {
        menuSoundPlay(MenuSoundCancel);
        return 1;
    }
    return 0;
}

// Returns 1 after a write or a cancel; X does not lead back to the question. Moves come first, so
// Z saves to the row just reached, replacing what that slot held.
int slotStep(int32_t score) {
    if (padPressed & PAD_UP) {
        if (saveSlot >= 1) {
            menuSoundPlay(MenuSoundCursor);
            saveSlot--;
        }
    } else if ((padPressed & PAD_DOWN) && saveSlot < 4) {
        menuSoundPlay(MenuSoundCursor);
        saveSlot++;
    }
    if (padPressed & PAD_Z) {
        menuSoundPlay(MenuSoundDecision);
        replaySlotWrite(saveSlot, score); // a failure was shown; the stage clear goes on
        return 1;
    }
    if (padPressed & PAD_X) {
        menuSoundPlay(MenuSoundCancel);
        return 1;
    }
    return 0;
}

} // namespace

int replaySlotWrite(int32_t slot, int32_t score) {
    // The score has to be in replayRecord before the write, which copies the whole slot from it.
    replayRecordSetScore(score);
    return replayFileSlotWrite(slot, replayRecord);
}

int replaySaveStep(int32_t score) {
    return savePage == 0 ? questionStep() : slotStep(score);
}

void replaySlotListDraw(uint16_t* bits, int32_t pitch, const uint8_t* file, const uint16_t* font,
                        int32_t fontPitch) {
    // Without a loaded file no rows are drawn, and the caller's other text stays.
    if (file == nullptr) return;
    for (int32_t k = 0; k < replaySlotCount; k++) {
        const uint8_t* slot = file + (size_t)k * replaySlotBytes;
        int32_t y = 80 + 16 * k;
        drawText(bits, pitch, 64, y, font, fontPitch, "No%02d.", k + 1);
        drawText(bits, pitch, 208, y, font, fontPitch, "%04d", le16(slot));
        drawText(bits, pitch, 272, y, font, fontPitch, "%02d", le16(slot + 2));
        // The day sits at 6 because the day of the week takes bytes 4 and 5. An empty slot prints
        // as 0000 00 00.
        drawText(bits, pitch, 304, y, font, fontPitch, "%02d", le16(slot + 6));
        drawText(bits, pitch, 336, y, font, fontPitch, "E%d", le32(slot + 16));
        drawText(bits, pitch, 368, y, font, fontPitch, "%s", difficultyLetter(le32(slot + 20)));
        drawText(bits, pitch, 384, y, font, fontPitch, "%10d", le32(slot + 24));
    }
}

void replaySaveDraw(uint16_t* bits, int32_t pitch) {
    // Blended first, so it covers the picture already in bits but not the dialog's text.
    fillRectBlend(bits, pitch, 0, 0, 639, 479, 0x0000, 0xB000);
    uint16_t* font;
    int fontPitch;
    if (!surfaceLock(replayFont, &font, &fontPitch)) return;
    drawText(bits, pitch, 128, 176, font, fontPitch, "Replay Save OK?");
    drawText(bits, pitch, 256, 192, font, fontPitch, "OK");
    drawText(bits, pitch, 256, 208, font, fontPitch, "No!!");
    if (savePage == 1) {
        drawText(bits, pitch, 128, 48, font, fontPitch, "Where Save?");
        replaySlotListDraw(bits, pitch, replayFileCopy, font, fontPitch);
    }
    surfaceUnlock(replayFont);
    // Page 1 is entered with saveChoice 0, so this bar then stays on OK, y 192 to 207.
    int32_t y = 192 + 16 * saveChoice;
    fillRectBlend(bits, pitch, 0, y, 639, y + 15, 0xF800, 0xA000);
    if (savePage == 1) {
        // Same row formula as the list: slot 4 gives y 144 to 159, above the question at 176.
        int32_t s = 80 + 16 * saveSlot;
        fillRectBlend(bits, pitch, 0, s, 639, s + 15, 0xF800, 0x9000);
    }
}
