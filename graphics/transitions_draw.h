// Drawing helpers of the transitions, the loading screen and the shared effects: surface locks
// that end with their scope, bounds of source rectangles, and loading a picture at start-up.
#pragma once
#include "graphics/surface.h"
#include "graphics/transitions.h"

#include <cstdint>

// Locks a surface for one drawing step and unlocks it when it goes out of scope. A null or
// already locked surface gives an empty view, and the caller then draws nothing from or into it.
class SurfaceView {
  public:
    explicit SurfaceView(Surface* surface) {
        if (surface != nullptr && surfaceLock(surface, &pixels, &pitch)) held = surface;
    }
    ~SurfaceView() {
        if (held != nullptr) surfaceUnlock(held);
    }
    SurfaceView(const SurfaceView&) = delete;
    SurfaceView& operator=(const SurfaceView&) = delete;

    explicit operator bool() const { return held != nullptr; }
    // Whether the w×h rectangle at (x, y) lies wholly inside the surface, so that a blitter
    // (which never looks at a source's real size) may read it.
    bool holds(int32_t x, int32_t y, int32_t w, int32_t h) const {
        return held != nullptr && x >= 0 && y >= 0 && w >= 0 && h >= 0 && (int64_t)x + w <= held->width &&
               (int64_t)y + h <= held->height;
    }

    uint16_t* pixels = nullptr;
    int pitch = 0;

  private:
    Surface* held = nullptr;
};

// Loads the named picture of the system archive into *target and checks that it is at least
// minWidth×minHeight. Returns 0 on success; 1 with a line on stderr naming the picture.
int presentationPictureLoad(const char* name, Surface** target, int minWidth, int minHeight);

// The end of every transition: it clears transitionProc and hands back 1 (opened) or 2 (closed).
inline int transitionFinish(int result) {
    transitionProc = nullptr;
    return result;
}
