// Pad words: key bits from window messages, joystick bits, and the edges of each frame.
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "shell/input.h"
#include "shell/main_loop.h"

#include <gtest/gtest.h>

namespace {

void key(uint32_t code, bool down) {
    windowProc(PlatformEvent{down ? PLATFORM_EVENT_KEY_DOWN : PLATFORM_EVENT_KEY_UP, code, 0});
}

void frame() {
    readInput();
    padDeriveEdges();
}

class Input : public ::testing::Test {
  protected:
    void SetUp() override {
        headlessConfigure(HeadlessConfig());
        inputReset();
        joystickProbe(); // no joystick configured
    }
};

TEST_F(Input, KeyMessagesSetAndClearTheirBits) {
    struct Case {
        uint32_t code;
        PadBits bit;
    } cases[] = {{KEY_UP, PAD_UP},       {KEY_DOWN, PAD_DOWN}, {KEY_LEFT, PAD_LEFT}, {KEY_RIGHT, PAD_RIGHT},
                 {KEY_SHIFT, PAD_SHIFT}, {KEY_Z, PAD_Z},       {KEY_X, PAD_X},       {KEY_CONTROL, PAD_CTRL}};
    for (const Case& c : cases) {
        key(c.code, true);
        EXPECT_EQ(keyBits, c.bit) << c.code;
        key(c.code, true); // auto-repeat only sets it again
        EXPECT_EQ(keyBits, c.bit);
        key(c.code, false);
        EXPECT_EQ(keyBits, 0u);
    }
    key(65, true); // 'A' is not a game key
    EXPECT_EQ(keyBits, 0u);
    key(KEY_UP, true);
    key(KEY_DOWN, true); // opposite directions do not cancel
    frame();
    EXPECT_EQ(padHeld, PAD_UP | PAD_DOWN);
}

TEST_F(Input, EdgesCompareWithThePreviousFrame) {
    key(KEY_Z, true);
    frame();
    EXPECT_EQ(padPressed, PAD_Z);
    EXPECT_EQ(padReleased, 0u);
    key(KEY_X, true);
    frame();
    EXPECT_EQ(padHeld, PAD_Z | PAD_X);
    EXPECT_EQ(padPressed, PAD_X);
    key(KEY_Z, false);
    frame();
    EXPECT_EQ(padPressed, 0u);
    EXPECT_EQ(padReleased, PAD_Z);
    frame();
    EXPECT_EQ(padReleased, 0u);
    // Pressed and released between two frames: never seen.
    key(KEY_SHIFT, true);
    key(KEY_SHIFT, false);
    frame();
    EXPECT_EQ(padHeld, PAD_X);
    EXPECT_EQ((padPressed | padReleased) & PAD_SHIFT, 0u);
}

TEST_F(Input, JoystickAxesAndButtonsJoinTheKeys) {
    inputReset();
    headlessSetJoystick(true, PlatformJoystickState{32768, 32768, 0});
    joystickProbe();
    ASSERT_EQ(joystickPresent, 1);
    struct Case {
        uint32_t x, y, buttons;
        PadBits expected;
    } cases[] = {
        {0, 32768, 0, PAD_LEFT},      {65535, 32768, 0, PAD_RIGHT}, {32768, 9999, 0, PAD_UP},
        {32768, 10000, 0, 0},         {32768, 50001, 0, PAD_DOWN},  {32768, 50000, 0, 0},
        {32768, 32768, 1, PAD_SHIFT}, {32768, 32768, 0xF, 0xF0},    {32768, 32768, 0x30, 0x300},
    };
    for (const Case& c : cases) {
        headlessSetJoystick(true, PlatformJoystickState{c.x, c.y, c.buttons});
        frame();
        EXPECT_EQ(padHeld, c.expected) << c.x << "," << c.y << "," << c.buttons;
    }
    // Left on the stick and the Left arrow give one bit.
    key(KEY_LEFT, true);
    headlessSetJoystick(true, PlatformJoystickState{0, 32768, 0});
    frame();
    EXPECT_EQ(padHeld, PAD_LEFT);
    // A failed read contributes nothing that frame.
    headlessSetJoystick(false, PlatformJoystickState{0, 0, 0xFF});
    frame();
    EXPECT_EQ(padHeld, PAD_LEFT);
}

TEST_F(Input, ProbeWithoutJoystickStopsReadingIt) {
    EXPECT_EQ(joystickPresent, 0);
    headlessSetJoystick(true, PlatformJoystickState{0, 0, 1});
    frame();
    EXPECT_EQ(padHeld, 0u);
}

} // namespace
