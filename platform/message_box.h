// Modal message boxes with UTF-8 texts.
#pragma once

enum PlatformMessageButtons { PLATFORM_MESSAGE_OK, PLATFORM_MESSAGE_YES_NO };
enum PlatformMessageAnswer {
    PLATFORM_ANSWER_NONE,
    PLATFORM_ANSWER_OK,
    PLATFORM_ANSWER_YES,
    PLATFORM_ANSWER_NO
};

// Shows the box and blocks until it is answered. PLATFORM_ANSWER_NONE when no box could be
// shown (no display); the text then goes to stderr so that it is not lost.
int platformMessageBox(const char* text, const char* caption, int buttons);
