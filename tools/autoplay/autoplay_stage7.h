// Frostglass Peaks for the autoplay: the climb up the shaft is scored by height, and the fight
// with the ice swordsman (boss 052) at the summit is fought from his own spot.
#pragma once
#include <cstdint>

// While boss 052 fights on stage 7, sets *word to the pad bits for the next frame and returns
// true; otherwise returns false and the shared policy decides. lastWord is the word of the frame
// before.
bool autoplayStage7Word(uint32_t lastWord, uint32_t* word);
// How far along the course a hero at map pixel (x, y) stands: the climb counts height, and the
// summit counts on from there with each hit point the swordsman has lost.
int32_t stage7Progress(int32_t x, int32_t y);
