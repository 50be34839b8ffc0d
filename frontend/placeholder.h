// A small scene that proves the loop and the scene protocol: a moving pattern, the pad bits as lit
// boxes, the menu sounds on the menu keys, and Shift to leave through a closing transition into
// its next visit, which loads through the loader thread behind a loading screen.
#pragma once
#include <cstdint>

struct Surface;

// Reset by placeholderStart.
extern uint32_t placeholderFrames;  // frames the scene has run past its loading
extern uint32_t placeholderPadSeen; // every pad bit held in any of those frames
extern uint32_t placeholderPresses; // pad bits that went down, counted one by one
// Survives the scene's release: how many times the scene was left.
extern uint32_t placeholderVisit;
// Loaded by the loader of every visit after the first; released by placeholderRelease.
extern Surface* placeholderPicture;

int placeholderStart();
int placeholderFrame();
int placeholderRelease();
