// The tool's mouse: position, the three buttons as held, pressed and released masks, and the wheel.
#pragma once
#include <cstdint>

namespace oru::input {

class Mouse {
  public:
    enum : uint32_t { left = 1, right = 2, middle = 4 }; // button bits of every mask

    virtual ~Mouse() = default;
    // Reads the mouse once a frame. Mode 0: screen coordinates; 1: client coordinates of the
    // window; any other mode leaves x and y alone. The wheel movement is cleared.
    virtual void update(int mode);
    virtual void setWheel(int delta) { wheelDelta = delta; }
    virtual uint32_t pressedMask() { return pressed; } // went down in the last update
    virtual uint32_t isPressed(uint32_t mask) { return pressed & mask; }
    virtual uint32_t releasedMask() { return released; } // went up in the last update
    virtual uint32_t isReleased(uint32_t mask) { return released & mask; }
    virtual uint32_t heldMask() { return held; }
    virtual uint32_t isHeld(uint32_t mask) { return held & mask; }
    virtual int x() { return cursorX; }
    virtual int y() { return cursorY; }
    virtual int wheel() { return wheelDelta; } // 120 a notch, positive away from the user

  private:
    int cursorX = 0, cursorY = 0;
    uint32_t held = 0, pressed = 0, released = 0, changed = 0, previous = 0;
    int wheelDelta = 0;
};

} // namespace oru::input
