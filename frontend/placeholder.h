// A small scene that proves the loop: a moving pattern and the pad bits as lit boxes.
#pragma once
#include <cstdint>

// Reset by placeholderStart.
extern uint32_t placeholderFrames; // frames the scene has run
extern uint32_t placeholderPadSeen; // every pad bit held in any frame
extern uint32_t placeholderPresses; // pad bits that went down, counted one by one

int placeholderStart();
int placeholderFrame();
int placeholderRelease();
