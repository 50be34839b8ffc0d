// A card that stands in for a scene not built yet: it names the scene the title chose, says that
// it is not built yet, and goes back to the title on Z or X. Each stand-in has its own start
// procedure, so that the title tells them apart by previousScene exactly as it will tell the
// real scenes apart (music, incoming transition).
#pragma once
#include <cstdint>

enum ComingSoonKind : int32_t {
    ComingSoonDataRoom = 0,
    ComingSoonReplay,
    ComingSoonMusicRoom,
    ComingSoonOption,
};

// Set by the start procedures; read by the frame.
extern int32_t comingSoonKind;
extern uint32_t comingSoonFrames; // frames shown, for the blinking hint

int comingSoonDataRoomStart();
int comingSoonReplayStart();
int comingSoonMusicRoomStart();
int comingSoonOptionStart();
int comingSoonFrame();
int comingSoonRelease();
