// Frame pacing on the low 16 bits of the millisecond clock.
#include "config/fps.h"

#include "platform/clock.h"

namespace oru::game {

uint32_t Fps::deadline = 0;

namespace {

// Both are 16-bit millisecond values: a value lies behind now when it is more than 32767 ms
// after it or anywhere before it.
bool behind(uint32_t value, uint32_t now) {
    return (uint32_t)(value - now) > 0x7FFF;
}

uint32_t now16() {
    return platformMilliseconds() & 0xFFFF;
}

} // namespace

void Fps::wait() {
    uint32_t interval = rate > 0 ? 256000u / (uint32_t)rate : 0;
    uint32_t now = now16();
    deadline = (behind(deadline >> 8, now) ? deadline + interval : (now << 8) + interval) & 0xFFFFFF;
    if (behind(deadline >> 8, now)) deadline = now << 8;
    while (!behind(deadline >> 8, now16()))
        platformSleep(1);
}

} // namespace oru::game
