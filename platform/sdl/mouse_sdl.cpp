// The mouse on SDL2, kept up to date from the events the window's pump takes.
#include "platform/mouse.h"
#include "platform/sdl/sdl_state.h"

// Collects mouse events into a few static variables that the game reads at its own pace.
// sdlMouseEvent updates position, buttons and wheel; platformMouseRead reports the first two and
// platformMouseTakeWheel empties the wheel sum.
static int mouseX, mouseY; // client coordinates of the last motion
static uint32_t buttonsHeld;
static uint32_t buttonsPressedSinceRead; // a press between two reads still counts once
static int wheelSum;                     // 120 a notch since the last take

static uint32_t buttonBit(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return PLATFORM_MOUSE_LEFT;
    case SDL_BUTTON_RIGHT:
        return PLATFORM_MOUSE_RIGHT;
    case SDL_BUTTON_MIDDLE:
        return PLATFORM_MOUSE_MIDDLE;
    default:
        return 0;
    }
}

void sdlMouseEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        mouseX = event.motion.x;
        mouseY = event.motion.y;
        return;
    case SDL_MOUSEBUTTONDOWN:
        mouseX = event.button.x;
        mouseY = event.button.y;
        // A button without a bit of its own maps to 0 and changes neither mask.
        buttonsHeld |= buttonBit(event.button.button);
        buttonsPressedSinceRead |= buttonBit(event.button.button);
        return;
    case SDL_MOUSEBUTTONUP:
        mouseX = event.button.x;
        mouseY = event.button.y;
        buttonsHeld &= ~buttonBit(event.button.button);
        return;
    case SDL_MOUSEWHEEL: {
        int notches = event.wheel.y;
        // A flipped wheel reports its y with the opposite sign; negating it gives both settings
        // the same direction.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        wheelSum += notches * 120;
        return;
    }
    default:
        return;
    }
}

void platformMouseRead(PlatformMouseState* state) {
    int windowX = 0, windowY = 0;
    if (sdlWindow != nullptr) SDL_GetWindowPosition(sdlWindow, &windowX, &windowY);
    state->x = mouseX;
    state->y = mouseY;
    // SDL's window position is that of the client area, so adding client coordinates gives screen
    // coordinates.
    state->screenX = windowX + mouseX;
    state->screenY = windowY + mouseY;
    // A click pressed and released between two reads is gone from buttonsHeld but still reported
    // here, once.
    state->buttons = buttonsHeld | buttonsPressedSinceRead;
    buttonsPressedSinceRead = 0;
}

int platformMouseTakeWheel() {
    int wheel = wheelSum;
    wheelSum = 0;
    return wheel;
}
