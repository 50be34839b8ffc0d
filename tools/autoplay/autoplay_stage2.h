// The autoplay's fight with Goldwin Purse (boss 049) on stage 2: where the hero stands and when
// the reflect field goes up while the fight runs.
#pragma once
#include <cstdint>

// While boss 049 fights on stage 2, sets *word to the pad bits for the next frame and returns
// true; otherwise returns false and the shared policy decides. lastWord is the word of the frame
// before.
bool autoplayStage2Word(uint32_t lastWord, uint32_t* word);
