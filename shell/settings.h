// The player's settings file "data/5.bzo": three little-endian 32-bit integers, 12 bytes.
#pragma once
#include <cstdint>

// Zero until the file is read at start-up; the option scene changes them while it runs.
extern int32_t vsyncWait; // non-zero: every present waits for the vertical blank
extern int32_t seVolume;  // effect volume in percent
extern int32_t bgmVolume; // music volume in percent

// Reads the three fields from path; a short file leaves the fields it does not reach unchanged.
// Returns 0 on success, 1 when the file cannot be opened.
int settingsReadFrom(const char* path);
// Writes all 12 bytes through a temporary file in the same folder renamed over the old one,
// so a crash mid-write never leaves a damaged file. Returns 0 on success, 1 on failure.
int settingsWriteTo(const char* path);

// The same on "data/5.bzo".
int settingsRead();
int settingsWrite();
