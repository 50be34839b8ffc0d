// Millisecond clock, sleeping and the calendar.
#pragma once
#include <cstdint>

// Milliseconds since an arbitrary start, wrapping at 2^32.
uint32_t platformMilliseconds();
void platformSleep(uint32_t milliseconds);
// Asks for 1 ms sleeping resolution for the whole run (begin) and gives it back (end).
void platformTimerResolutionBegin();
void platformTimerResolutionEnd();

// 1 when runs must repeat exactly whatever the speed of other threads (the headless backend on
// its virtual clock): a loader thread then ends before the frames go on.
int platformDeterministicThreads();

// Seconds since 1970, as the C library's calendar time gives them.
uint64_t platformCalendarSeconds();

struct PlatformDateTime {
    int year, month, day; // month 1 … 12, day 1 … 31
    int weekday;          // 0 Sunday … 6 Saturday
    int hour, minute, second;
};
void platformLocalDateTime(PlatformDateTime* out);
