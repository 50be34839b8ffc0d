// The title's menu entries and input.
#include "frontend/title_menu.h"

#include "frontend/title.h"
#include "frontend/title_tiles.h"
#include "graphics/transitions.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "sound/menu_sounds.h"

// Title start to title release.
ObjectList titleMenuItems;

namespace {

struct PageLayout {
    int8_t count;
    int32_t top, step; // y of entry k = top + step·k
    uint8_t firstValue;
};
// Indexed by TitlePage. The stage page starts its values at 1, so that an entry's value is the
// stage number itself.
const PageLayout pageLayouts[4] = {{8, 16, 48, 0}, {8, 16, 32, 1}, {4, 16, 96, 0}, {2, 158, 64, 0}};

// Leaves the title: the closing transition of the chosen main entry.
void leaveFor(int8_t entry) {
    // titleRelease reads this to set the stage and the next scene. The transition installed below
    // also stops further input, since titleFrame skips titleMenuInput while transitionProc is set.
    titleChoice = entry;
    switch (entry) {
    case TitleEntryStart:
    case TitleEntryExtra:
    case TitleEntryTutorial:
        transitionPictureStart(gameRandomNext() & 3); // one of the four pictures blends in
        break;
    case TitleEntryDataRoom:
        transitionCounter = 640;
        // The two low bits choose the picture's first row, 0, 480, 960 or 1440: a draw of 6 gives
        // 2 * 480 = 960.
        transitionRow = (gameRandomNext() & 3) * 480; // that picture slides in from the right
        transitionProc = slideIn;
        break;
    case TitleEntryMusicRoom:
        transitionColour = 0x0000;
        transitionCounter = 0;
        transitionProc = squaresIn;
        break;
    case TitleEntryOption:
        transitionColour = 0x0000;
        transitionCounter = 0;
        transitionProc = noiseIn;
        break;
    default: // replay, quit
        transitionColour = 0x0000;
        transitionLevel = 0;
        transitionProc = fadeOut;
        break;
    }
}

void mainPageInput() {
    if ((padPressed & PAD_UP) && titleCursor >= 1) {
        menuSoundPlay(MenuSoundCursor);
        titleCursor--;
        // A locked extra entry is stepped over in the direction of travel: Up from the data room
        // lands on Start, and Down from Start on the data room.
        if (titleCursor == TitleEntryExtra && !extraUnlocked) titleCursor = TitleEntryStart;
    }
    if ((padPressed & PAD_DOWN) && titleCursor < 7) {
        menuSoundPlay(MenuSoundCursor);
        titleCursor++;
        if (titleCursor == TitleEntryExtra && !extraUnlocked) titleCursor = TitleEntryDataRoom;
    }
    if (!(padPressed & PAD_Z)) return;
    menuSoundPlay(MenuSoundDecision);
    titleActionTimer = 0;
    switch (titleCursor) {
    case TitleEntryStart:
        titleMenuPage = TitlePageStage;
        // The tiles are not drawn on the other pages but go on moving there, so after a cancel
        // they show up wherever they have drifted to.
        titleTilesScatter();
        break;
    case TitleEntryExtra:
    case TitleEntryTutorial:
        titleMenuPage = TitlePageConfirm;
        titleTilesScatter();
        break;
    default:
        leaveFor(titleCursor);
        break;
    }
    // titleDraw runs after the input, so the bar restarts at 8 pixels in this same frame.
    titleActionTimer = 1;
}

// A list page's cursor: Up and Down both act in the same frame, each within first … last.
void stepChoice(int8_t* choice, int8_t first, int8_t last) {
    // The ends do not wrap: a press against one neither moves the cursor nor makes a sound.
    if ((padPressed & PAD_UP) && *choice > first) {
        menuSoundPlay(MenuSoundCursor);
        (*choice)--;
    }
    if ((padPressed & PAD_DOWN) && *choice < last) {
        menuSoundPlay(MenuSoundCursor);
        (*choice)++;
    }
}

// Decide goes to `forward` (or, when `leaves`, closes the title); cancel goes back to `back`.
void decideOrCancel(uint8_t forward, bool leaves, uint8_t back) {
    // Decide wins when both keys go down in one frame. A closing page passes titleCursor, not its
    // own choice, to leaveFor: the cursor still stands on the main entry that led here, and
    // titleRelease reads the stage and difficulty choices itself.
    if (padPressed & PAD_Z) {
        menuSoundPlay(MenuSoundDecision);
        if (leaves)
            leaveFor(titleCursor);
        else
            titleMenuPage = forward;
        titleActionTimer = 1;
    } else if (padPressed & PAD_X) {
        menuSoundPlay(MenuSoundCancel);
        titleMenuPage = back;
        titleActionTimer = 1;
    }
}

} // namespace

void titleMenuBuild() {
    titleMenuFree();
    for (int8_t page = 0; page < 4; page++) {
        const PageLayout& layout = pageLayouts[page];
        for (int8_t k = 0; k < layout.count; k++) {
            TitleMenuItem item{};
            // Each entry starts 32 pixels left of the one before and so arrives 4 frames later:
            // the first covers 336 pixels in 42 frames, the eighth 560 in 70.
            item.x = (-10 - k) * 32;
            item.y = layout.top + layout.step * k;
            item.index = k;
            item.page = page;
            item.value = (uint8_t)(layout.firstValue + k);
            listPushFront(&titleMenuItems, item);
        }
    }
}

void titleMenuFree() {
    listFreeAll(&titleMenuItems);
}

void titleMenuSlide() {
    for (ObjectNode* n = titleMenuItems.first(); n != nullptr; n = n->next) {
        TitleMenuItem* item = listPayload<TitleMenuItem>(n);
        if (item->page == titleMenuPage) {
            // Start positions are multiples of 32, so steps of 8 land exactly on 16.
            if (item->x < 16) item->x += 8;
        } else {
            item->x = (-(int32_t)item->value - 10) * 32;
        }
    }
}

// Only the handler of the page current at entry runs, so one press cannot act on two pages.
// titleFrame calls titleMenuSlide first, so a newly chosen page starts sliding in the next frame.
void titleMenuInput() {
    titleActionTimer++;
    switch (titleMenuPage) {
    case TitlePageMain:
        mainPageInput();
        break;
    case TitlePageStage:
        stepChoice(&titleStageChoice, 1, 8);
        decideOrCancel(TitlePageDifficulty, false, TitlePageMain);
        break;
    case TitlePageDifficulty:
        stepChoice(&titleDifficultyChoice, 0, 3);
        decideOrCancel(0, true, TitlePageStage);
        break;
    default: // confirmation: yes starts the stage, no goes back like cancel
        stepChoice(&titleConfirmChoice, 0, 1);
        // No is caught here because decideOrCancel would take any decide press as yes. stepChoice
        // has already run, so Down and decide pressed together on yes count as no.
        if ((padPressed & PAD_Z) && titleConfirmChoice == 1) {
            menuSoundPlay(MenuSoundDecision);
            titleMenuPage = TitlePageMain;
            titleActionTimer = 1;
        } else {
            decideOrCancel(0, true, TitlePageMain);
        }
        break;
    }
}
