// The display device on the platform layer.
#include "graphics/display.h"

#include "graphics/surface.h"
#include "platform/display.h"
#include "platform/window.h"

// Opens, feeds and closes the display through the platform layer. displayOpen ties the calls
// together: until displayInit succeeds, presentFrame returns 1 and displayShutdown does nothing.
int displayWindowed;
int displayBits;

static bool displayOpen;

int displayInit(int windowed) {
    // Only windowed mode depends on the desktop's depth.
    if (windowed && platformDesktopBits() != 16) return 3;
    int result = platformDisplayOpen(windowed);
    if (result != 0) return result;
    displayOpen = true;
    displayWindowed = windowed;
    displayBits = 16;
    return 0;
}

int presentFrame(Surface* source, int vsync) {
    if (!displayOpen || source == nullptr) return 1;
    return platformDisplayPresent(source->pixels, source->pitch, source->width, source->height, vsync);
}

void displayShutdown() {
    if (!displayOpen) return;
    platformDisplayClose();
    displayOpen = false;
}
