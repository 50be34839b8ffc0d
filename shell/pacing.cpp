// Frame pacing and the frame-rate counter.
#include "shell/pacing.h"

#include "platform/clock.h"

uint32_t frameInterval;
uint32_t nextFrameTime;
uint32_t fpsTime;
uint32_t fpsCount;
uint32_t fpsValue;

void pacingReset() {
    frameInterval = 4266;
    fpsCount = 0;
    fpsValue = 0;
    fpsTime = platformMilliseconds();
    nextFrameTime = 0;
}

// Both are 16-bit millisecond values: deadline is ahead of now when it lies less than
// 32768 ms after it, equality included.
static bool isAhead(uint32_t deadline, uint32_t now) {
    return (uint32_t)(deadline - now) < 0x8000;
}

void waitFrame() {
    uint32_t now16 = platformMilliseconds() & 0xFFFF;
    uint32_t base = isAhead(nextFrameTime >> 8, now16) ? now16 << 8 : nextFrameTime;
    nextFrameTime = (base + frameInterval) & 0xFFFFFF;
    if (!isAhead(nextFrameTime >> 8, now16)) nextFrameTime = now16 << 8;
    while (isAhead(nextFrameTime >> 8, platformMilliseconds() & 0xFFFF))
        platformSleep(1);
}

uint32_t frameRate() {
    uint32_t t = fpsTime + 1000;
    if (platformMilliseconds() > t) {
        fpsTime = t;
        fpsValue = fpsCount;
        fpsCount = 1;
    } else {
        fpsCount += 1;
    }
    return fpsValue;
}
