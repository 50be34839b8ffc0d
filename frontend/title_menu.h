// The title's menu: its 22 entries on four pages, the input of each page, and the choices that
// close the title.
#pragma once
#include "shell/object_list.h"

#include <cstdint>

// One drawable entry, the payload of a node of titleMenuItems.
struct TitleMenuItem {
    int32_t x;     // screen x of the left edge; slides in from the left
    int32_t y;     // screen y of the top edge
    int8_t index;  // position within its page
    int8_t page;   // TitlePage
    uint8_t value; // main menu, difficulty, confirmation: = index; stage list: the stage, index + 1
};

enum TitlePage : uint8_t {
    TitlePageMain = 0,
    TitlePageStage = 1,      // stages 1 … 8
    TitlePageDifficulty = 2, // Easy … Impossible
    TitlePageConfirm = 3,    // yes / no before the extra stage or the tutorial
};

// The main menu's entries, by index.
enum TitleEntry : int8_t {
    TitleEntryStart = 0,
    TitleEntryExtra = 1, // selectable only while extraUnlocked
    TitleEntryDataRoom = 2,
    TitleEntryReplay = 3,
    TitleEntryTutorial = 4,
    TitleEntryMusicRoom = 5,
    TitleEntryOption = 6,
    TitleEntryQuit = 7,
};

// Built by titleStart, freed by titleRelease.
extern ObjectList titleMenuItems;

// Frees the old entries and makes the 22 of the four pages, all off screen to the left.
void titleMenuBuild();
void titleMenuFree();
// One frame: the entries of the current page move 8 pixels right until they stand at x = 16;
// those of the other pages go back off screen, so a page slides in each time it is shown.
void titleMenuSlide();
// One frame of menu input on the current page (padPressed): cursor steps, decide and cancel,
// with the menu sounds; a final choice records titleChoice and starts the closing transition.
void titleMenuInput();
