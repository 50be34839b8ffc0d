// Presenting RGB 5-6-5 frames on SDL2: widened exactly to XRGB8888 into a streaming texture.
#include "platform/codec/xrgb.h"
#include "platform/display.h"
#include "platform/sdl/sdl_state.h"

#include <cstdio>
#include <cstring>

// Each present fills one streaming texture from the caller's pixels, clears the window, draws the
// texture scaled and presents it. The two present calls share the renderer, texture and vsync
// state and differ in the source format: 16-bit pixels are converted, 32-bit rows are copied. Both
// need platformDisplayOpen to have succeeded, and both rebuild the texture when the frame size
// changes or a renderer reset is flagged.
static SDL_Renderer* renderer;
static SDL_Texture* frameTexture;
static int textureWidth, textureHeight;
// -1 matches neither 0 nor 1, so the first present after an open sets vsync on the new renderer.
static int currentVsync = -1;

static bool makeTexture(int width, int height) {
    if (frameTexture != nullptr) SDL_DestroyTexture(frameTexture);
    frameTexture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    textureWidth = width;
    textureHeight = height;
    return frameTexture != nullptr;
}

int platformDisplayOpen(int windowed) {
    if (sdlWindow == nullptr) return 1;
    renderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        std::fprintf(stderr, "vantor: no renderer for the window (%s)\n", SDL_GetError());
        return 1;
    }
    // Full screen keeps the 4:3 picture at the largest whole scale that fits, centred on black;
    // the display mode itself is never changed.
    SDL_RenderSetLogicalSize(renderer, 640, 480);
    // On 1920×1080 the height allows 1080 / 480 = 2.25, rounded down to 2: a 1280×960 picture.
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    if (!windowed) SDL_ShowCursor(SDL_DISABLE);
    if (!makeTexture(640, 480)) return 4;
    currentVsync = -1;
    sdlRenderReset = false;
    return 0;
}

static void applyVsync(int vsync) {
    int wantVsync = vsync != 0;
    if (wantVsync != currentVsync) {
        SDL_RenderSetVSync(renderer, wantVsync);
        currentVsync = wantVsync;
    }
}

// Shows the filled frame texture.
static int showFrame() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Clears the whole window, which keeps the bars outside the scaled picture black.
    SDL_RenderClear(renderer);
    if (SDL_RenderCopy(renderer, frameTexture, nullptr, nullptr) != 0) return 1;
    SDL_RenderPresent(renderer);
    return 0;
}

int platformDisplayPresent(const uint16_t* pixels, int pitch, int width, int height, int vsync) {
    if (renderer == nullptr) return 1;
    // The texture is remade at its old size and 2 returned without showing this frame; the pixels
    // passed in are not used.
    if (sdlRenderReset) {
        sdlRenderReset = false;
        return makeTexture(textureWidth, textureHeight) ? 2 : 1;
    }
    if (width != textureWidth || height != textureHeight) {
        if (!makeTexture(width, height)) return 1;
        SDL_RenderSetLogicalSize(renderer, width, height);
    }
    applyVsync(vsync);
    void* target;
    int targetPitch;
    if (SDL_LockTexture(frameTexture, nullptr, &target, &targetPitch) != 0) return 1;
    // SDL gives the pitch in bytes; dividing by 4 makes it 32-bit pixels, 2560 becoming 640.
    convert565ToXrgb(pixels, pitch, (uint32_t*)target, targetPitch / 4, width, height);
    SDL_UnlockTexture(frameTexture);
    return showFrame();
}

int platformDisplayPresentXrgb(const uint32_t* pixels, int pitch, int width, int height, int vsync) {
    if (renderer == nullptr) return 1;
    if (sdlRenderReset) {
        sdlRenderReset = false;
        return makeTexture(textureWidth, textureHeight) ? 2 : 1;
    }
    if (width != textureWidth || height != textureHeight) {
        if (!makeTexture(width, height)) return 1;
        SDL_RenderSetLogicalSize(renderer, width, height);
    }
    applyVsync(vsync);
    void* target;
    int targetPitch;
    if (SDL_LockTexture(frameTexture, nullptr, &target, &targetPitch) != 0) return 1;
    // Copied row by row since the pitches may differ: the source's counts pixels, the texture's
    // bytes.
    for (int y = 0; y < height; y++)
        std::memcpy((uint8_t*)target + (size_t)y * targetPitch, pixels + (size_t)y * pitch,
                    (size_t)width * sizeof(uint32_t));
    SDL_UnlockTexture(frameTexture);
    return showFrame();
}

void platformDisplayClose() {
    // The texture goes first, since destroying the renderer frees its textures and would leave
    // this pointer dangling.
    if (frameTexture != nullptr) SDL_DestroyTexture(frameTexture);
    frameTexture = nullptr;
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    SDL_ShowCursor(SDL_ENABLE);
}
