// The tool's frame keeper: sleeps to a fixed frame rate on the millisecond clock.
#pragma once
#include <cstdint>

namespace oru::game {

class Fps {
  public:
    explicit Fps(int framesPerSecond) : rate(framesPerSecond) {}
    // Sleeps 1 ms at a time until the next deadline. Deadlines advance by 256000 / rate in
    // 1/256 ms, so the fraction carries from frame to frame; a frame that fell behind restarts
    // the deadline from now instead of catching up.
    void wait();

  private:
    int rate;
    // Bits 8-23: the deadline's millisecond modulo 65536; bits 0-7: a fraction of 1/256 ms.
    // Shared by every frame keeper, as the game's pacing word is.
    static uint32_t deadline;
};

} // namespace oru::game
