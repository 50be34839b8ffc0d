// Program entry: settings, the full-screen question, the window, the loop and shutdown.
#include "shell/entry.h"

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "shell/game_init.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"

#include <cstdio>

// Outer rectangle of the window centred on the primary screen (arithmetic shifts).
static void centreWindow() {
    int screenWidth = 0, screenHeight = 0, outerWidth = 0, outerHeight = 0;
    platformScreenSize(&screenWidth, &screenHeight);
    platformWindowOuterSize(&outerWidth, &outerHeight);
    // Each half is rounded down on its own: a screen 1920 wide and an outer width of 646 give 960
    // − 323 = 637. A window larger than the screen gets a negative position.
    platformWindowMove((screenWidth >> 1) - (outerWidth >> 1), (screenHeight >> 1) - (outerHeight >> 1));
}

bool gameFailed;

int gameMain() {
    gameFailed = false;
    if (settingsRead() != 0) {
        gameFailed = true;
        std::fprintf(stderr, "vantor: cannot read data/5.bzo (the settings file); "
                             "run scripts/play to generate the data folder\n");
        return 0;
    }
    int answer = platformMessageBox("フルスクリーンで遊びますか", "選んでね", PLATFORM_MESSAGE_YES_NO);
    if (answer != PLATFORM_ANSWER_YES) {
        // Only the windowed choice depends on the desktop's depth. Turning the player away here
        // leaves gameFailed false, so the program exits with status 0, as after a quit.
        if (platformDesktopBits() != 16) {
            platformMessageBox("このゲームはパソコンの画面モード16bpp専用なので　変更して下さい", "ごめんね",
                               PLATFORM_MESSAGE_OK);
            return 0;
        }
        windowedMode = 1;
    } else {
        windowedMode = 0;
    }
    inputReset();
    // Has to come before gameInit: a failed start-up posts the quit through destroyMainWindow, and
    // a later reset would wipe it out and leave the loop waiting.
    messageLoopReset();
    if (platformWindowCreate("vantor", 100, 100, 640, 480, windowedMode) != 0) {
        platformMessageBox("ウィンドウ作成に失敗", "ERROR", PLATFORM_MESSAGE_OK);
        gameFailed = true;
        return 0;
    }
    // destroyMainWindow does nothing while this is false, so it must be set before any step that
    // may need to close the window.
    mainWindowOpen = true;
    if (windowedMode) centreWindow();
    if (gameInit(windowedMode) != 0) {
        gameFailed = true;
        destroyMainWindow();
    } else {
        platformTimerResolutionBegin();
        platformWindowShow();
    }
    messageLoop();
    platformTimerResolutionEnd();
    gameShutdown();
    return 0;
}
