// Screen transitions: the fades, wipes, doors and snapshot effects that open and close scenes.
#pragma once
#include <cstdint>

struct Surface;

// Called each frame after the scene drew: 0 running, 1 an opening transition finished, 2 a
// closing transition finished.
typedef int (*TransitionFunction)();
// The running screen transition, or null; set by the scenes, cleared by the transition at its end.
extern TransitionFunction transitionProc;

// Pictures of the transitions, loaded by transitionsLoad at start-up and released at shutdown.
extern Surface* changeBg;       // "1/changebg.ehf": 640×480 pictures stacked, picture n at y = 480·n
extern Surface* changeDoor;     // "1/changedoor.ehf": the left and right doors as the two halves
extern Surface* changeWait;     // "1/changejustamoment.foi": shown while a scene loads
extern Surface* changeSnapshot; // 640×480 copy of the old picture for shrink, shatter, crumble, switchOff

// State of the running transition. A scene sets the values its transition reads just before it
// stores the procedure in transitionProc; the transition then advances them.
extern int32_t transitionCounter; // frame or position counter
extern int32_t transitionLevel;   // blend level, 16.16
extern uint16_t transitionColour; // fill colour, RGB 5-6-5
extern int32_t transitionRow;     // y of the changeBg picture in use (480·n)

// Loads changeBg, changeDoor and changeWait from the system archive and makes changeSnapshot.
// Returns 0, or 1 at the first picture that is missing or too small (named on stderr).
int transitionsLoad();
void transitionsRelease();

// Transition procedures, for transitionProc. Each is called once a frame after the scene has
// drawn, with the back buffer unlocked (it locks the back buffer itself), draws over it and
// advances its state. It returns 0 while running; when done it clears transitionProc and returns
// 1 (an opening transition: the scene is fully visible) or 2 (a closing one: the scene is
// released next). Counts in brackets are frames from the usual start values, the last included.
int fadeOut();    // closes: colour blended at level, level += 0x666 (41 from 0)
int fadeIn();     // opens: as fadeOut, level −= 0x666 (41 from 0x10000)
int waitFade();   // opens: changeWait over the screen at level, level −= 0x444 (61 from 0x10000)
int squaresIn();  // closes: 32×32 tiles filled from their corners, counter += 2 (43 from 0)
int squaresOut(); // opens: the tiles emptied again, counter += 2 (43 from 0)
int pictureIn();  // closes: changeBg picture faded in; set up by transitionPictureStart (91)
int pictureOut(); // opens: changeBg picture held 31 frames, then faded (91 from counter 90, level 0x10000)
int noiseIn();    // closes: noise in the colour at density counter, counter += 4 (65 from 0)
int noiseOut();   // opens: counter −= 4 (65 from 256)
int slideIn();    // closes: changeBg slides in from the right, counter −= 16 (41 from 640)
int slideOut();   // opens: changeBg slides out to the left, counter −= 16 (41 from 640)
int colourRamp(); // closes: colour at min((level >> 6)·counter, level), counter += 1 (71 from 0)
int shrink();     // opens: the snapshot shrinks to the centre; set up by shrinkStart (161)
int grid();       // closes: white grid lines grow, counter += 8 (141 from 0)
int shatter();    // opens: the snapshot's tiles turn and fade; set up by shatterStart (282)
int doorsClose(); // closes: the doors slide shut, counter += 1 (33 from 0)
int doorsOpen();  // opens: the doors slide open, counter −= 1 (93 from 92: 61 closed, 32 opening)
int frameLines(); // closes: white lines round the play area, counter += 8 (71 from 0)
int crumble();    // opens: the play area's snapshot crumbles into sparks; set up by crumbleStart (110)
int switchOff();  // closes: the picture tube switches off; set up by switchOffStart (61)

// Starters: set up the state, install the procedure in transitionProc and return 0. Those that
// take nothing may themselves be installed in transitionProc, so that the snapshot is taken
// after the scene's next drawing; called directly they take the back buffer as it is.
int transitionPictureStart(int32_t n); // pictureIn of picture n: row 480·n, counter 90, level 0
int shrinkStart();                     // snapshot keyed over 0x0841, counter 0
int shatterStart();                    // snapshot mirrored over 0x0841, level 0x10000, counter 0
int crumbleStart();                    // the 560×440 play area at (64, 32) keyed over 0x0841, counter 440
int switchOffStart();                  // the whole back buffer copied, counter 0
