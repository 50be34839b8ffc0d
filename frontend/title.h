// The title scene: the hub of the game. A menu of eight choices leads to every other front-end
// scene, to the stages and out of the program; behind it floats the tile toy.
#pragma once
#include "shell/scene.h"

#include <cstdint>

struct Surface;

// Pictures of the game archive, loaded by titleStart and released by titleRelease.
extern Surface* titleBg;   // "2/titlebg.jpg", 640×480, copied opaquely
extern Surface* titleTool; // "2/titletool.gif", the menu labels, cursor icon and tiles (title_draw.h)

// Reset by titleStart.
extern uint8_t titleMenuPage;        // TitlePage (title_menu.h)
extern int8_t titleCursor;           // main-menu entry under the cursor, 0 … 7
extern int8_t titleStageChoice;      // stage under the cursor on the stage list, 1 … 8
extern int8_t titleDifficultyChoice; // 0 … 3
extern int8_t titleConfirmChoice;    // 0 yes, 1 no
extern uint16_t titleActionTimer;    // frames since the last choice, read as int16: the cursor bar
extern uint8_t extraUnlocked;        // 1 when the extra stage may be chosen
extern int8_t titleChoice;           // the main entry the title is closing for, −1 while none

// The scene (shell/scene.h protocol). titleStart returns 1, ending the program, when a picture
// or the title music cannot be loaded; titleRelease returns 1 after Quit.
int titleStart();
int titleFrame();
int titleRelease();

// 1 when the title music goes on playing on coming back from `previous` (the start procedure of
// the scene left last): from the data room, the option scene and the replay list. From anywhere
// else the title (re)starts it.
int titleMusicContinues(SceneFunction previous);
// Installs the opening transition for coming back from `previous`: a fade from the opening,
// the stage, the ranking, the data room and the replay list; the shrinking old picture from the
// option scene; the shattering one from the music room; none from anywhere else.
void titleIncomingTransition(SceneFunction previous);
// Reads the 40 score tables and says whether their best scores add up to more than 1,200,000
// (0 as soon as a table cannot be read). Leaves stageNo and difficulty at 0.
uint8_t titleExtraUnlockCheck();
// The start procedure the title hands over to for a main-menu entry (null for Quit).
SceneFunction titleNextScene(int8_t entry);
