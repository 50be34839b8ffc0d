// The status frame: two pre-composed pictures patched when a shown value changes, copied to the
// screen every frame, and the pickup number effects drawn over them.
#include "objects/status_frame.h"

#include <cstdio>
#include <initializer_list>

#include "graphics/blit_copy.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "objects/status_frame_internal.h"
#include "platform/audio.h"
#include "resources/archive.h"
#include "shell/settings.h"
#include "stage/stage_sounds.h"

// Keeps the border composed in two off-screen surfaces, so that a frame costs four copies and a
// value is redrawn only when it changes. The art surfaces stay untouched as clean background: each
// redraw copies its area back from them, stamps cells from frameTool and stores the value as
// shown. frameLoad comes first, then frameInit, which composes everything; after that
// frameRefreshChanged catches changes and frameDraw copies the result to the screen.
ObjectList frameEffects;

namespace {

Surface* sidePanel = nullptr; // 80×480: the left strip, then the right strip
Surface* topBar = nullptr;    // 560×40: the top strip, then the bottom strip
Surface* sideArt = nullptr;
Surface* barArt = nullptr;
Surface* frameTool = nullptr;
SoundClip plusSound[3];
SoundClip breakSound;
SoundClip healSound;

// Holds a surface lock for the life of a scope. bits is null when the surface is null or cannot be
// locked, so it must be tested before drawing.
struct Locked {
    uint16_t* bits = nullptr;
    int pitch = 0;
    Surface* surface;
    explicit Locked(Surface* s) : surface(s) {
        if (s == nullptr || !surfaceLock(s, &bits, &pitch)) bits = nullptr;
    }
    ~Locked() {
        if (bits != nullptr) surfaceUnlock(surface);
    }
    // A copy would unlock the same surface a second time.
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

// Restores columns x0 … x1 − 1 of dst (all rows up to h) from art.
void restoreColumns(const Locked& dst, Surface* art, int32_t x0, int32_t x1, int32_t h) {
    Locked src(art);
    if (dst.bits == nullptr || src.bits == nullptr) return;
    blitOpaqueExact(dst.bits, dst.pitch, x0, 0, x1 - x0, h, src.bits, src.pitch, x0, 0);
}

// `count` digits of value, least significant first, digit i at x = (right − i) × 16.
void drawDigits(const Locked& bar, const Locked& tool, int64_t value, int count, int right, int row) {
    // The fixed count pads with leading zeros. value must not be negative, as % would then yield
    // negative digits and cells left of the sheet; the callers clamp to 0.
    for (int i = 0; i < count; ++i) {
        const int d = (int)(value % 10);
        value /= 10;
        blitKeyed(bar.bits, bar.pitch, (right - i) * 16, 4, 16, 16, tool.bits, tool.pitch, d * 16, row);
    }
}

} // namespace

int frameLoad() {
    if (surfaceCreate(&sidePanel, 80, 480) != 0 || surfaceCreate(&topBar, 560, 40) != 0) {
        std::fprintf(stderr, "vantor: out of memory for the status frame\n");
        return 1;
    }
    if (pictureLoad(&gameArchive, "2/action/flame/flame00.gif", &sideArt, 80, 480) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/action/flame/flame01.gif", &barArt, 560, 40) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/action/flame/flametool.gif", &frameTool, 224, 128) != 0) return 1;
    if (frameEffectsLoad() != 0) return 1;
    if (stageEffectClipLoad(&plusSound[0], "2/action/flame/plus0.oto") != 0) return 1;
    // Duplicates share the samples but play on their own, so pickup sounds can overlap. A null one
    // is skipped by framePlayPlus.
    plusSound[1] = platformSoundDuplicate(plusSound[0]);
    plusSound[2] = platformSoundDuplicate(plusSound[0]);
    if (stageEffectClipLoad(&breakSound, "2/action/flame/break0.oto") != 0) return 1;
    return stageEffectClipLoad(&healSound, "2/action/flame/heel0.oto");
}

void frameRelease() {
    listFreeAll(&frameEffects);
    frameEffectsRelease();
    for (Surface** s : {&sidePanel, &topBar, &sideArt, &barArt, &frameTool}) surfaceRelease(s);
    for (SoundClip& clip : plusSound) soundClipRelease(&clip);
    soundClipRelease(&breakSound);
    soundClipRelease(&healSound);
}

void framePlayPlus() {
    // With all three copies playing, the request is dropped. The four flyers of one number ask in
    // the same frame, so at most three copies start.
    for (SoundClip clip : plusSound) {
        if (clip != nullptr && !soundIsPlaying(clip)) {
            soundPlay(clip);
            return;
        }
    }
}

void frameInit() {
    listFreeAll(&frameEffects);
    {
        // These locks end with the block, before the redraws below lock the same surfaces again.
        Locked side(sidePanel), bar(topBar), sArt(sideArt), bArt(barArt), tool(frameTool);
        if (side.bits != nullptr && sArt.bits != nullptr)
            blitOpaqueExact(side.bits, side.pitch, 0, 0, 80, 480, sArt.bits, sArt.pitch, 0, 0);
        if (bar.bits != nullptr && bArt.bits != nullptr)
            blitOpaqueExact(bar.bits, bar.pitch, 0, 0, 560, 40, bArt.bits, bArt.pitch, 0, 0);
        if (tool.bits != nullptr) {
            if (side.bits != nullptr) {
                blitKeyed(side.bits, side.pitch, 0, 160, 16, 16, tool.bits, tool.pitch, 192, 80);
                blitKeyed(side.bits, side.pitch, 48, 320, 16, 16, tool.bits, tool.pitch, 208, 80);
            }
            if (bar.bits != nullptr) {
                // This icon and the next end at columns 399 and 223, just left of the areas that
                // the score and item value redraws restore. Further right they would be wiped at
                // the next change.
                blitKeyed(bar.bits, bar.pitch, 384, 4, 16, 16, tool.bits, tool.pitch, 160, 80);
                blitKeyed(bar.bits, bar.pitch, 208, 4, 16, 16, tool.bits, tool.pitch, 176, 80);
            }
        }
    }
    frameScoreRedraw();
    frameItemValueRedraw();
    frameHpRedraw();
}

void frameScoreRedraw() {
    {
        Locked bar(topBar), tool(frameTool);
        restoreColumns(bar, barArt, 400, 560, 40);
        if (bar.bits != nullptr && tool.bits != nullptr) {
            const int32_t score = player.score;
            // Score 1234 shows as 000001234 with its 4 at x = 544, in the even digits of row 0. A
            // tenth digit lands at x = 400, the first restored column.
            drawDigits(bar, tool, score < 0 ? 0 : score, score >= 1000000000 ? 10 : 9, 34, (score & 1) ? 16 : 0);
        }
    }
    player.shownScore = player.score;
}

void frameItemValueRedraw() {
    {
        Locked bar(topBar), tool(frameTool);
        // The last digit stands at x = 320 and a seventh at 224, so this range covers the longest
        // number drawn.
        restoreColumns(bar, barArt, 224, 336, 40);
        if (bar.bits != nullptr && tool.bits != nullptr) {
            const int32_t value = player.itemValue;
            drawDigits(bar, tool, value < 0 ? 0 : value, value >= 1000000 ? 7 : 6, 20, (value & 1) ? 48 : 32);
        }
    }
    player.shownItemValue = player.itemValue;
}

void frameHpRedraw() {
    {
        Locked side(sidePanel), art(sideArt), tool(frameTool);
        if (side.bits != nullptr && art.bits != nullptr && tool.bits != nullptr) {
            blitOpaqueExact(side.bits, side.pitch, 0, 0, 64, 160, art.bits, art.pitch, 0, 0);
            for (int i = 0; i < 4; ++i) {
                // Cells fill from the bottom: hp 2 takes source column 160 at y = 128 and 96, and
                // column 192 at y = 64 and 32.
                const int sx = i < player.hp ? 160 : 192;
                blitKeyed(side.bits, side.pitch, 16, 128 - 32 * i, 32, 32, tool.bits, tool.pitch, sx, 96);
            }
        }
    }
    player.shownHp = player.hp;
}

void frameRefreshChanged() {
    // Any difference counts, so values that fall, as in trapHits, are redrawn too.
    if (player.score != player.shownScore) frameScoreRedraw();
    if (player.itemValue != player.shownItemValue) frameItemValueRedraw();
    if (player.hp != player.shownHp) frameHpRedraw();
}

void frameDraw(uint16_t* bits, int pitch) {
    // The four strips leave columns 64 … 623 and rows 32 … 471 to the playfield. They overwrite
    // what lies beneath, so the playfield must be drawn before them and the frame effects after.
    Locked side(sidePanel), bar(topBar);
    if (side.bits != nullptr) {
        blitOpaqueExact(bits, pitch, 0, 0, 64, 480, side.bits, side.pitch, 0, 0);
        blitOpaqueExact(bits, pitch, 624, 0, 16, 480, side.bits, side.pitch, 64, 0);
    }
    if (bar.bits != nullptr) {
        blitOpaqueExact(bits, pitch, 64, 0, 560, 32, bar.bits, bar.pitch, 0, 0);
        blitOpaqueExact(bits, pitch, 64, 472, 560, 8, bar.bits, bar.pitch, 0, 32);
    }
}
