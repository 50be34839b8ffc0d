// Surface creation, locking and release.
#include "graphics/surface.h"

#include "graphics/clip.h"

#include <algorithm>
#include <new>

// Makes and frees 16-bit pixel surfaces, lends out their pixels under a simple held flag, and
// clears the shared back buffer. Drawing code gets pixels and pitch from surfaceLock, and the
// surface refuses a second lock until surfaceUnlock; backBufferDraw wraps that pair round a
// callback.
Surface* backBuffer;

// Rows are padded so that the pitch is a multiple of 16 pixels and never equal to a
// width that is not one: code that confuses width and pitch shows it at once.
static int pitchFor(int width) {
    // Width 640 gives 640 + 16 = 656, and width 100 gives 112 + 16 = 128.
    return ((width + 15) & ~15) + 16;
}

int surfaceCreate(Surface** surface, int width, int height) {
    if (width < 1 || height < 1 || width > 16384 || height > 16384) return 1;
    int pitch = pitchFor(width);
    // The trailing parentheses zero every pixel; nothrow turns a failed allocation into null.
    uint16_t* pixels = new (std::nothrow) uint16_t[(size_t)pitch * (size_t)height]();
    if (pixels == nullptr) return 1;
    Surface* created = new (std::nothrow) Surface{width, height, pitch, pixels, false};
    if (created == nullptr) {
        delete[] pixels;
        return 1;
    }
    // Released only once both allocations have succeeded, so a failure leaves the caller's old
    // surface intact. *surface must therefore be null or a live surface on entry.
    surfaceRelease(surface);
    *surface = created;
    return 0;
}

void surfaceRelease(Surface** surface) {
    if (*surface == nullptr) return;
    delete[](*surface)->pixels;
    delete *surface;
    *surface = nullptr;
}

int surfaceLock(Surface* surface, uint16_t** bits, int* pitch) {
    // On failure bits and pitch stay unwritten, so callers must test the result first.
    if (surface == nullptr || surface->locked) return 0;
    surface->locked = true;
    *bits = surface->pixels;
    *pitch = surface->pitch;
    return 1;
}

void surfaceUnlock(Surface* surface) {
    if (surface != nullptr) surface->locked = false;
}

void backBufferDraw(void (*draw)(uint16_t* bits, int32_t pitch)) {
    uint16_t* bits;
    int pitch;
    if (!surfaceLock(backBuffer, &bits, &pitch)) return;
    // The lock is held here, so a surfaceLock of backBuffer inside draw returns 0.
    draw(bits, pitch);
    surfaceUnlock(backBuffer);
}

static void fillBackBuffer(int left, int top, int right, int bottom) {
    if (backBuffer == nullptr) return;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, 640);
    bottom = std::min(bottom, 480);
    for (int y = top; y < bottom; y++) {
        uint16_t* row = backBuffer->pixels + (size_t)y * backBuffer->pitch;
        // With left 700 and right cut to 640, the max makes the range empty instead of running
        // backwards.
        std::fill(row + left, row + std::max(left, right), (uint16_t)0x10A2);
    }
}

void clearBackBuffer() {
    fillBackBuffer(clipLeft, clipTop, clipRight, clipBottom);
}

void clearBackBufferWhole() {
    fillBackBuffer(0, 0, 640, 480);
}
