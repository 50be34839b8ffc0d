// Clock, calendar, joystick, message boxes and the program folder on SDL2.
#include "platform/clock.h"
#include "platform/joystick.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "platform/sdl/sdl_state.h"

#include <cstdio>
#include <ctime>

// Answers small system requests directly from SDL and the C library. The timer and joystick
// subsystems are started through sdlEnsure when first needed, so no separate setup call is
// required here. The only state kept between calls is the opened joystick and whether opening was
// tried.
uint32_t platformMilliseconds() {
    sdlEnsure(SDL_INIT_TIMER);
    return SDL_GetTicks();
}

void platformSleep(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

int platformDeterministicThreads() {
    return 0;
}

// Sleeping already has millisecond resolution here.
void platformTimerResolutionBegin() {}
void platformTimerResolutionEnd() {}

uint64_t platformCalendarSeconds() {
    return (uint64_t)std::time(nullptr);
}

void platformLocalDateTime(PlatformDateTime* out) {
    std::time_t now = std::time(nullptr);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become year 2024 and month 1.
    std::tm local{};
    localtime_r(&now, &local);
    *out = PlatformDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday,
                            local.tm_hour,        local.tm_min,     local.tm_sec};
}

static SDL_Joystick* joystick;
// Set before the one attempt to open, so a missing joystick does not cost a new search at every
// read.
static bool joystickTried;

int platformJoystickRead(PlatformJoystickState* state) {
    if (!joystickTried) {
        joystickTried = true;
        if (sdlEnsure(SDL_INIT_JOYSTICK) && SDL_NumJoysticks() > 0) joystick = SDL_JoystickOpen(0);
    }
    if (joystick == nullptr || !SDL_JoystickGetAttached(joystick)) return 1;
    SDL_JoystickUpdate();
    // Shifts the signed axis range −32768 … 32767 to 0 … 65535; a centred axis reads 32768.
    state->x = (uint32_t)(SDL_JoystickGetAxis(joystick, 0) + 32768);
    state->y = (uint32_t)(SDL_JoystickGetAxis(joystick, 1) + 32768);
    state->buttons = 0;
    int buttons = SDL_JoystickNumButtons(joystick);
    // Button i becomes bit i; buttons from 28 on are ignored.
    for (int i = 0; i < buttons && i < 28; i++)
        if (SDL_JoystickGetButton(joystick, i)) state->buttons |= 1u << i;
    return 0;
}

int platformMessageBox(const char* text, const char* caption, int buttons) {
    SDL_MessageBoxButtonData yesNo[2] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, PLATFORM_ANSWER_YES, "はい"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, PLATFORM_ANSWER_NO, "いいえ"},
    };
    // The single button carries both key flags, so Return and Escape give the same answer.
    SDL_MessageBoxButtonData ok[1] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
         PLATFORM_ANSWER_OK, "OK"},
    };
    bool asks = buttons == PLATFORM_MESSAGE_YES_NO;
    SDL_MessageBoxData box{};
    box.flags = asks ? SDL_MESSAGEBOX_INFORMATION : SDL_MESSAGEBOX_WARNING;
    box.window = sdlWindow;
    box.title = caption;
    box.message = text;
    box.numbuttons = asks ? 2 : 1;
    box.buttons = asks ? yesNo : ok;
    int answer = PLATFORM_ANSWER_NONE;
    // A negative answer means no button was chosen; it is returned as PLATFORM_ANSWER_NONE, like a
    // failure to show the box.
    if (SDL_ShowMessageBox(&box, &answer) != 0 || answer < 0) {
        std::fprintf(stderr, "vantor: no message box could be shown: \"%s: %s\"\n", caption, text);
        return PLATFORM_ANSWER_NONE;
    }
    return answer;
}

std::string platformProgramFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return std::string();
    std::string folder(base);
    // SDL hands over ownership of the path, so it is freed once copied.
    SDL_free(base);
    // Drops trailing slashes, "/opt/game/" becoming "/opt/game", but keeps a lone "/" for the
    // root.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}
