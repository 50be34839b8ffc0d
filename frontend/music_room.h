// The music room: the game's 17 music tracks played on demand from a scrolling list, with a
// level meter of forty bars and two title strips that move while a track plays.
#pragma once
#include <cstdint>

constexpr int32_t musicRoomTracks = 17;
constexpr int32_t musicRoomBars = 40;

struct MusicRoomBar {
    int32_t x, top;
};

extern int8_t trackCursor;                            // track under the cursor, 0 … 16
extern uint8_t playingTrack;                          // track last started, 255 none
extern uint16_t meterRed, meterGreen, meterBlue;      // colour of the bars, 0 … 255 each
extern uint8_t meterRedUp, meterGreenUp, meterBlueUp; // 1 while the value counts up
extern int32_t stripUpperX, stripLowerX;
extern MusicRoomBar* musicRoomBarList; // the 40 bars, made by the loader

// The scene (shell/scene.h protocol). The frame returns 1, ending the program, when a track
// cannot be loaded.
int musicRoomStart();
int musicRoomLoader();
int musicRoomFrame();
int musicRoomRelease();

// One frame's input and movement (no drawing): 0, 1 when a track cannot be loaded.
int musicRoomStep();
// "data/3/skovbNN.oto" for track k into out (at least 24 bytes).
void musicRoomTrackPath(int32_t track, char* out, int size);
