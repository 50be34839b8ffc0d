// Stage effects: loading, the per-stage dispatch, petals, the veil and the rises.
#include "objects/stage_effects.h"

#include "graphics/blit_blend.h"
#include "graphics/blit_rotate.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "objects/stage_effects_internal.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "stage/stage_globals.h"

// Runs the background effects that belong to particular stages: meteors, traps, petals, a veil and
// rising motes. effectsLoad fetches the pictures stageNo calls for, effectsSetup empties the lists
// and restarts the clock, and after that stageEffectsUpdate and stageEffectsDraw pick their work
// by stageNo. Moving effects live in lists of 16.16 map positions, and effectClock times the
// petals and motes. The stage tests in loading, updating and drawing have to agree, or an effect
// would be drawn without its picture.
int32_t effectClock;
Surface* meteorPicture;
Surface* trapPicture;
Surface* petalPicture;
Surface* veilPicture;
Surface* risePicture;
ObjectList petalList, riseList, meteorList, trapList;

namespace {

int loadPicture(const char* name, Surface** target, int w, int h) {
    return pictureLoad(&gameArchive, name, target, w, h);
}

// Must name the same stages as the meteor cases in stageEffectsUpdate and stageEffectsDraw.
bool usesMeteors() {
    return stageNo == 0 || stageNo == 6;
}
bool usesTraps() {
    return stageNo == 0 || stageNo == 8;
}

} // namespace

int effectsLoad() {
    if (usesMeteors()) {
        if (loadPicture("2/action/more/innseki.gif", &meteorPicture, 256, 256) != 0) return 1;
    }
    if (usesTraps()) {
        if (loadPicture("2/action/more/nirennho.gif", &trapPicture, 256, 256) != 0) return 1;
    }
    // The stage test comes first, so other stages do not touch the file.
    if (stageNo == 2 && loadPicture("2/action/more/sakura.gif", &petalPicture, 256, 256) != 0) return 1;
    if (stageNo == 4 && loadPicture("2/action/more/shinnrei.jpg", &veilPicture, 640, 480) != 0) return 1;
    if (stageNo == 5 && loadPicture("2/action/more/front_5.gif", &risePicture, 32, 32) != 0) return 1;
    return 0;
}

void effectsSetup() {
    listFreeAll(&petalList);
    listFreeAll(&riseList);
    listFreeAll(&meteorList);
    listFreeAll(&trapList);
    effectClock = 0;
}

void effectsRelease() {
    // Empties the lists and resets the clock before the pictures go.
    effectsSetup();
    surfaceRelease(&meteorPicture);
    surfaceRelease(&trapPicture);
    surfaceRelease(&petalPicture);
    surfaceRelease(&veilPicture);
    surfaceRelease(&risePicture);
}

namespace {

// Two petals every 32 frames drifting from the view's top-left corner towards the lower right.
void petalSpawn() {
    // True when the clock is a multiple of 32, including 0, so the first update of the stage
    // already spawns.
    if ((effectClock & 31) != 0) return;
    int32_t r1 = gameRandomNext(), r2 = gameRandomNext(), r3 = gameRandomNext(), r4 = gameRandomNext(),
            r5 = gameRandomNext();
    // Gives a between 0.8 and 3.2 and the next line b between 0.4 and 1.6, both in 16.16.
    int32_t a = (int32_t)((r1 * (1.0 / 32768.0) * (double)2.4f - (double)1.2f + 2.0) * 65536.0);
    int32_t b = (int32_t)((r2 * (1.0 / 32768.0) * (double)1.2f - (double)0.6f + 1.0) * 65536.0);
    // The difference of two values from 0 to 5 runs from -5 to 5, so petals turn either way or not
    // at all.
    int32_t spin = (r3 % 6) - (r4 % 6);
    int32_t scale = r5 & 0x3FFF;
    int32_t left = cameraX * 65536, top = cameraY * 65536;
    // The two petals swap a and b, which mirrors their paths about the diagonal; one falls steeply
    // while the other drifts sideways.
    listPushFront(&petalList, Petal{left + b, top + a, a, b, 0x10000, scale, spin, spin});
    listPushFront(&petalList, Petal{left + a, top + b, b, a, 0x10000, scale, spin, spin});
}

void petalMotion() {
    for (ObjectNode* n = petalList.first(); n;) {
        Petal* p = listPayload<Petal>(n);
        p->x += p->vx;
        p->y += p->vy;
        p->angle += p->spin;
        // From 0x10000 a petal lasts 300 updates, with 136 left, and goes in the 301st.
        p->alpha -= 218;
        n = p->alpha < 0 ? listNodeUnlink(n) : n->next;
    }
}

void petalsDraw(uint16_t* bits, int32_t pitch) {
    uint16_t* src;
    int srcPitch;
    // The empty list is tested first, so the picture is not locked when there is nothing to draw.
    if (petalList.first() == nullptr || !surfaceLock(petalPicture, &src, &srcPitch)) return;
    for (ObjectNode* n = petalList.first(); n; n = n->next) {
        const Petal* p = listPayload<Petal>(n);
        // The angle is never wrapped while it moves and may be negative; the mask brings it into
        // the 512-step circle.
        blitRotateScaleAlpha(bits, pitch, (p->x >> 16) - cameraX, (p->y >> 16) - cameraY, src, srcPitch, 0, 0,
                             256, p->scale, p->angle & 511, p->alpha);
    }
    surfaceUnlock(petalPicture);
}

void veilDraw(uint16_t* bits, int32_t pitch) {
    uint16_t* src;
    int srcPitch;
    if (!surfaceLock(veilPicture, &src, &srcPitch)) return;
    // Drawn at a fixed screen position without the camera, at 9/16 of full alpha.
    blitAlpha(bits, pitch, 0, 0, 640, 480, src, srcPitch, 0, 0, 0x9000);
    surfaceUnlock(veilPicture);
}

// Two motes every 64 frames rising from below the view, drifting apart.
void riseSpawn() {
    if ((effectClock & 63) != 0) return;
    int32_t r = gameRandomNext(), r2 = gameRandomNext(), r3 = gameRandomNext();
    // Between -0.5 and 0.5 pixels a frame; the second mote gets the opposite sign, so the two part
    // from one point.
    int32_t vx = (int32_t)((r2 / 32768.0 - 0.5) * 65536.0);
    // The start lies up to 1023 pixels right of the view's left edge, beyond its 640 pixels, and
    // level with its bottom edge.
    int32_t x = (cameraX + (r & 1023)) * 65536, y = (cameraY + 480) * 65536;
    listPushFront(&riseList, Rise{x, y, vx, -0xE666, r3 & 0x3FFF});
    listPushFront(&riseList, Rise{x, y, -vx, -0xE666, r3 & 0x3FFF});
}

void riseMotion() {
    for (ObjectNode* n = riseList.first(); n;) {
        Rise* r = listPayload<Rise>(n);
        r->x += r->vx;
        r->y += r->vy;
        // Motes do not fade, so height alone ends them. At 0.9 pixels a frame, the 480 + 256
        // pixels take about 818 updates under a still camera.
        n = (r->y >> 16) < cameraY - 256 ? listNodeUnlink(n) : n->next;
    }
}

void risesDraw(uint16_t* bits, int32_t pitch) {
    uint16_t* src;
    int srcPitch;
    if (riseList.first() == nullptr || !surfaceLock(risePicture, &src, &srcPitch)) return;
    for (ObjectNode* n = riseList.first(); n; n = n->next) {
        const Rise* r = listPayload<Rise>(n);
        blitScaleAlpha(bits, pitch, (r->x >> 16) - cameraX, (r->y >> 16) - cameraY, src, srcPitch, 0, 0, 32,
                       r->scale, 0x7000);
    }
    surfaceUnlock(risePicture);
}

} // namespace

void stageEffectsUpdate() {
    // Spawning and hits of meteors and traps need the action phase, but their motion does not, so
    // those in flight carry on in other phases.
    bool action = stagePhase == PhaseAction;
    switch (stageNo) {
    case 0:
        if (action) meteorSpawn();
        meteorMotion();
        if (action) meteorHits();
        if (action) trapSpawn();
        trapMotion();
        if (action) trapHits();
        break;
    case 2:
        petalSpawn();
        petalMotion();
        break;
    case 5:
        riseSpawn();
        riseMotion();
        break;
    case 6:
        if (action) meteorSpawn();
        meteorMotion();
        if (action) meteorHits();
        break;
    case 8:
        if (action) trapSpawn();
        trapMotion();
        if (action) trapHits();
        break;
    default:
        break;
    }
    // Advanced after the spawners have read it, and in each stage, whether or not it has effects.
    effectClock += 1;
}

void stageEffectsDraw(uint16_t* bits, int32_t pitch) {
    switch (stageNo) {
    case 0:
        meteorsDraw(bits, pitch);
        // Drawn second, so traps cover meteors where they overlap.
        trapsDraw(bits, pitch);
        break;
    case 2:
        petalsDraw(bits, pitch);
        break;
    case 4:
        veilDraw(bits, pitch);
        break;
    case 5:
        risesDraw(bits, pitch);
        break;
    case 6:
        meteorsDraw(bits, pitch);
        break;
    case 8:
        trapsDraw(bits, pitch);
        break;
    default:
        break;
    }
}
