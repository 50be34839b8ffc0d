// The ending: after the last stage, a timed show of the cast's name cards with captions and
// scrolling lines over the dawn picture, a shower of bullets, one of items, a flock of enemies
// and a mirrored spell; then the ranking takes the run's score. Ctrl fast-forwards it.
#pragma once
#include <cstdint>

struct Surface;

constexpr uint16_t endingLastStep = 7720; // the step that starts the fade to black

extern Surface* endingBackground; // "2/endingbg.jpg"
extern uint16_t endingCounter;    // show steps, 0 at load

// The scene (shell/scene.h protocol). The stage installs endingStart after the last stage.
int endingStart();
int endingLoader();
int endingFrame();
int endingRelease();

// One step of the show: the counter, a drifting particle every 32 steps, the timed script, then
// every pool's update.
void endingStep();
// The first text (frontend/ending_texts.h) shown with the card of name picture `card`: its
// first caption, or its scrolling line when it has no caption; −1 when no event shows the card.
int endingCardFirstText(int card);
// One of the flock: an enemy with no script entry, graphic and hp as given, moving straight.
void endingEnemyAdd(int32_t graphic, int32_t x, int32_t y, int32_t vx, int32_t vy, int32_t hp);
