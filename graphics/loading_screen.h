// The loading screen: drawn on the main thread while a scene's loader thread works, over a copy
// of the last picture: twelve bouncing icons, or a small snake the player can steer.
#pragma once
#include "shell/input.h"
#include "shell/object_list.h"

#include <cstdint>

struct Surface;

// Pictures, loaded by loadingScreenLoad at start-up and released at shutdown.
extern Surface* loadIcons;      // "1/load1.ehf": twelve 32×32 icons, icon i at x = 32·i
extern Surface* loadSnake;      // "1/load2.ehf": heads 32×32 at (0, 0) and (32, 0), body strips 32×8
                                // at (64, 0) and (64, 8), the letter of segment i 16×32 at x = 16·(i + 5)
extern Surface* loadBackground; // 640×480, the picture under the loading screen

// A bouncing icon (kind 1), in screen pixels.
struct LoadBouncer {
    int32_t x, y, vx, vy;
    int32_t icon; // 0 … 11
    int32_t age;  // frames; bounces off the edges for 200 frames, freed at 300
};

// A segment of the snake (kind 2), in 16.16 screen pixels.
struct LoadSnakeSegment {
    int32_t x, y;
    int32_t previousX, previousY; // where it stood at the end of the last frame
    int32_t segment;              // 0 the head, 1 … 8 the followers
    int32_t frame;                // frames counted; it steps every 16th
    PadBits direction;            // of the head: the arrow bits it moves by
    LoadSnakeSegment* leader;     // the segment it follows, null for the head
};

// Rebuilt by every loadingScreenStart, emptied at shutdown. The snake list runs from the tail to
// the head, so every follower moves before its leader.
extern ObjectList loadBouncerList;
extern ObjectList loadSnakeList;

enum { LoadingBouncers = 1, LoadingSnake = 2 };

// Loads loadIcons and loadSnake from the system archive and makes loadBackground. Returns 0,
// or 1 at the first picture that is missing or too small (named on stderr).
int loadingScreenLoad();
// Empties both lists and releases the three pictures.
void loadingScreenRelease();
// Called by a scene's start procedure before it starts its loader: empties both lists, copies
// changeWait (waitPicture non-zero) or the back buffer as it stands (the back buffer must be
// unlocked) into loadBackground, then makes the twelve bouncers (kind 1, 72 draws from
// GameRandom) or the snake (kind 2); other kinds show the background alone.
void loadingScreenStart(int kind, int waitPicture);
// One frame of the bouncers and the snake; the snake's head follows the arrows of padHeld.
void loadingScreenUpdate();
// Draws the loading screen into the locked destination (dst, dstPitch).
void loadingScreenDraw(uint16_t* dst, int32_t dstPitch);
