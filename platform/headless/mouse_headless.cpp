// The scripted mouse of the headless backend.
#include "platform/headless/headless.h"
#include "platform/headless/headless_mouse.h"
#include "platform/mouse.h"

#include <deque>

// Script steps are applied lazily: both platform reads first call advanceScript, which compares
// the steps with the presented-frame count of headlessResults. Position and buttons hold until
// replaced, while wheel movement adds up until taken.
static std::deque<HeadlessMouseStep> mouseSteps;
static int mouseX, mouseY;
static uint32_t mouseButtons;
static int mouseWheel;

// Applies the steps whose frame has come.
static void advanceScript() {
    uint32_t presented = headlessResults().framesPresented;
    // When several steps are due at once, the last position and buttons win but the wheel sums:
    // two steps of 120 give 240.
    while (!mouseSteps.empty() && mouseSteps.front().frame <= presented) {
        const HeadlessMouseStep& step = mouseSteps.front();
        mouseX = step.x;
        mouseY = step.y;
        mouseButtons = step.buttons;
        mouseWheel += step.wheel;
        // Must come last, since step refers to the element removed here.
        mouseSteps.pop_front();
    }
}

void headlessMouseScript(const std::vector<HeadlessMouseStep>& steps) {
    mouseSteps.assign(steps.begin(), steps.end());
    mouseX = mouseY = 0;
    mouseButtons = 0;
    mouseWheel = 0;
}

// Leaves the script in place, so a step that comes due later overwrites these values.
void headlessMouseSet(int x, int y, uint32_t buttons) {
    mouseX = x;
    mouseY = y;
    mouseButtons = buttons;
}

void headlessMouseAddWheel(int delta) {
    mouseWheel += delta;
}

// The headless window lies at the screen's top-left corner.
void platformMouseRead(PlatformMouseState* state) {
    advanceScript();
    *state = PlatformMouseState{mouseX, mouseY, mouseX, mouseY, mouseButtons};
}

int platformMouseTakeWheel() {
    advanceScript();
    int wheel = mouseWheel;
    mouseWheel = 0;
    return wheel;
}
