// Drawing of the shared fading effect cells.
#include "bosses/boss_effects.h"

#include "graphics/blit_blend.h"
#include "graphics/surface.h"
#include "stage/stage_globals.h"

// Locks the sheet once for the whole list and takes each record's column from its frame. Cells
// running past the right or bottom edge are skipped: with w 32, sx 0 and a sheet 128 wide, frame 3
// is drawn and frame 4 is not.
void drawFadeCells(uint16_t* bits, int32_t pitch, ObjectList& list, Surface* sheet, int32_t w, int32_t h,
                   int32_t sx, int32_t sy) {
    if (!sheet) return;
    uint16_t* src;
    int srcPitch;
    if (!surfaceLock(sheet, &src, &srcPitch)) return;
    for (ObjectNode* n = list.first(); n; n = n->next) {
        BossFade* f = listPayload<BossFade>(n);
        int32_t cx = sx + f->frame * w;
        if (cx + w > sheet->width || sy + h > sheet->height) continue;
        blitAlphaKeyed(bits, pitch, (f->x >> 16) - cameraX, (f->y >> 16) - cameraY, w, h, src, srcPitch, cx,
                       sy, f->opacity);
    }
    surfaceUnlock(sheet);
}
