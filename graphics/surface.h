// Surfaces: off-screen 16-bit RGB 5-6-5 pictures in memory, drawn through (pixels, pitch) pairs.
#pragma once
#include <cstdint>

struct Surface {
    int width;
    int height;
    int pitch; // pixels from one row to the next; may exceed width
    uint16_t* pixels;
    bool locked;
};

// The 640×480 picture every scene draws into; lives for the whole run.
extern Surface* backBuffer;

// Makes a width×height surface, every pixel 0. Only after success does it release the surface
// *surface held and store the new one. Returns 0 on success, 1 on failure.
int surfaceCreate(Surface** surface, int width, int height);
// Releases *surface when it is not null and sets it to null.
void surfaceRelease(Surface** surface);
// Hands out the pixels and the pitch in pixels. Returns 1 on success, 0 on failure (no surface,
// or already locked: a surface is used by one thread at a time).
int surfaceLock(Surface* surface, uint16_t** bits, int* pitch);
void surfaceUnlock(Surface* surface);
// Locks the back buffer, runs draw over its pixels and unlocks it; draws nothing when it cannot be
// locked. The scenes' frame procedures draw their frame through it.
void backBufferDraw(void (*draw)(uint16_t* bits, int32_t pitch));
// Fills the back buffer with 0x10A2 over the clip rectangle limited to 640×480.
void clearBackBuffer();
// Fills all of the back buffer with 0x10A2, as at start-up.
void clearBackBufferWhole();
