// The music room's loader, frame and release.
#include "frontend/music_room.h"

#include "frontend/title.h"
#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/loader.h"
#include "shell/scene.h"
#include "shell/scene_frame.h"
#include "shell/settings.h"
#include "sound/music.h"

#include <cstdio>

// Lets the player pick a track and start or stop it, while bars, colours and strips move along.
// musicRoomStart installs the loader and then musicRoomFrame, which waits for loading to end, runs
// musicRoomStep and draws. Input and movement stand still while a transition runs, but drawing
// goes on. The bars only follow whether music is playing, with random jumps, not the sound itself.
// musicRoomRelease frees what the loader made and hands over to the title.
int8_t trackCursor;
uint8_t playingTrack;
uint16_t meterRed, meterGreen, meterBlue;
uint8_t meterRedUp, meterGreenUp, meterBlueUp;
int32_t stripUpperX, stripLowerX;
MusicRoomBar* musicRoomBarList;

namespace {

Surface* musicRoomTool; // "2/musicroomtool.gif": track titles, then the title strip

// The tool picture is a column of 32-pixel rows: track k at 32·k, so the 17 titles end at 544, and
// the strip at 608.
constexpr int32_t titleWidth = 320, titleHeight = 32, stripY = 608;

// Each channel must be at most 255, or it spills into its neighbour. Grey 240 gives 30, 60, 30,
// which packs to 0xF79E.
uint16_t rgb565(uint32_t r, uint32_t g, uint32_t b) {
    return (uint16_t)((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// A colour value bouncing between 0 and 255.
void bounce(uint16_t* value, uint8_t* up) {
    // At either end a call only turns the direction, so 0 and 255 last one step longer and a full
    // cycle takes 512 steps. Testing before counting keeps the unsigned value from wrapping below
    // 0.
    if (*up) {
        if (*value >= 255)
            *up = 0;
        else
            (*value)++;
    } else {
        if (*value == 0)
            *up = 1;
        else
            (*value)--;
    }
}

bool musicPlaying() {
    return stageMusic != nullptr && soundIsPlaying(stageMusic);
}

// Decide: stops the playing track; starts the one under the cursor unless it was that one.
int decide() {
    if (stageMusic != nullptr) stageMusicRelease();
    // With nothing playing, 255 becomes −1 in the cast, which no cursor position equals, so the
    // track is started. After a stop the mark goes back to 255, and the next press on the same
    // track plays it again.
    if (trackCursor == (int8_t)playingTrack) {
        playingTrack = 255;
        return 0;
    }
    char path[32];
    musicRoomTrackPath(trackCursor, path, sizeof path);
    if (soundLoadFile(path, &stageMusic) != 0) {
        std::fprintf(stderr, "vantor: cannot play %s; the data folder is incomplete\n", path);
        return 1;
    }
    soundSetVolume(stageMusic, bgmVolume);
    soundPlayLooping(stageMusic);
    playingTrack = (uint8_t)trackCursor;
    return 0;
}

void moveBars(bool playing) {
    for (int i = 0; i < musicRoomBars; i++) {
        MusicRoomBar& bar = musicRoomBarList[i];
        // A smaller top is a taller bar. While music plays, each bar has a 1 in 16 chance a frame
        // to jump up by 0 to 127 pixels, no higher than 120; in silence the bars just sink by 2 a
        // frame to 480, where they are empty.
        if (playing && (gameRandomNext() & 15) == 0) {
            bar.top -= gameRandomNext() & 127;
            if (bar.top < 120) bar.top = 120;
        }
        bar.top += 2;
        if (bar.top > 480) bar.top = 480;
    }
}

void drawTrack(uint16_t* bits, int32_t pitch, const uint16_t* tool, int32_t toolPitch, int32_t track,
               int32_t x, int32_t y, int32_t alpha) {
    // Near the ends of the list the neighbours of the cursor do not exist: with the cursor on 0,
    // rows −2 and −1 are skipped and stay blank.
    if (track < 0 || track >= musicRoomTracks) return;
    if (alpha >= 0x10000)
        blitKeyed(bits, pitch, x, y, titleWidth, titleHeight, tool, toolPitch, 0, titleHeight * track);
    else
        blitAlphaKeyed(bits, pitch, x, y, titleWidth, titleHeight, tool, toolPitch, 0, titleHeight * track,
                       alpha);
}

void musicRoomDraw(uint16_t* bits, int32_t pitch) {
    for (int32_t y = 0; y < 480; y += 2) {
        // The grey falls by one every two rows, from 240 at the top to 1 at the bottom.
        uint32_t g = (uint32_t)(240 - y / 2);
        fillRectExact(bits, pitch, 0, y, 639, y + 1, rgb565(g, g, g));
    }
    uint16_t barColour = rgb565(meterRed, meterGreen, meterBlue);
    for (int i = 0; i < musicRoomBars; i++) {
        const MusicRoomBar& bar = musicRoomBarList[i];
        // The right edge is inclusive, so a bar is 14 pixels wide and the 16-pixel spacing leaves
        // a gap of 2.
        if (bar.top < 480) fillRectBlend(bits, pitch, bar.x, bar.top, bar.x + 13, 479, barColour, 0x8000);
    }
    uint16_t* tool;
    int toolPitch;
    if (!surfaceLock(musicRoomTool, &tool, &toolPitch)) return;
    // For any offset from 0 to 320, three copies 320 pixels apart cover the 640-pixel width
    // without a hole.
    for (int32_t dx : {0, 320, -320})
        blitKeyed(bits, pitch, stripUpperX + dx, 0, titleWidth, titleHeight, tool, toolPitch, 0, stripY);
    for (int32_t dx : {0, -320, 320})
        blitKeyed(bits, pitch, stripLowerX + dx, 32, titleWidth, titleHeight, tool, toolPitch, 0, stripY);
    drawTrack(bits, pitch, tool, toolPitch, trackCursor - 2, 48, 128, 0x8000);
    drawTrack(bits, pitch, tool, toolPitch, trackCursor - 1, 48, 160, 0xC000);
    // The chosen title stands 16 pixels further left than the others, at full weight.
    drawTrack(bits, pitch, tool, toolPitch, trackCursor, 32, 192, 0x10000);
    drawTrack(bits, pitch, tool, toolPitch, trackCursor + 1, 48, 224, 0x10000);
    drawTrack(bits, pitch, tool, toolPitch, trackCursor + 2, 48, 256, 0xC000);
    drawTrack(bits, pitch, tool, toolPitch, trackCursor + 3, 48, 288, 0x8000);
    surfaceUnlock(musicRoomTool);
}

} // namespace

void musicRoomTrackPath(int32_t track, char* out, int size) {
    std::snprintf(out, (size_t)size, "data/3/skovb%02d.oto", track);
}

int musicRoomStep() {
    if (padPressed & PAD_UP) {
        if (trackCursor > 0) trackCursor--;
    } else if ((padPressed & PAD_DOWN) && trackCursor < musicRoomTracks - 1) {
        trackCursor++;
    }
    // The cursor has already moved, so Z pressed together with a direction acts on the new track.
    // Z also wins over X.
    if (padPressed & PAD_Z) {
        if (decide() != 0) return 1;
    } else if (padPressed & PAD_X) {
        // Once the transition is set, musicRoomFrame stops calling this step, so no further key is
        // taken on the way out.
        transitionCounter = 0;
        transitionProc = grid;
    }
    bounce(&meterRed, &meterRedUp);
    bounce(&meterGreen, &meterGreenUp);
    bounce(&meterBlue, &meterBlueUp);
    bool playing = musicPlaying();
    if (playing) {
        stripUpperX += 2;
        // Offsets 320 and 0 show the same picture, so the jump back is not visible.
        if (stripUpperX > 320) stripUpperX = 0;
        stripLowerX -= 2;
        if (stripLowerX < 0) stripLowerX = 320;
    }
    moveBars(playing);
    return 0;
}

int musicRoomStart() {
    sceneRelease = musicRoomRelease;
    if (sceneStartLoader(2, 0, musicRoomLoader) != 0) return 1;
    // This must come before SceneProc is overwritten below, or the room would record itself as the
    // previous scene.
    previousScene = SceneProc;
    transitionCounter = 0;
    transitionProc = squaresOut;
    SceneProc = musicRoomFrame;
    return 0;
}

int musicRoomLoader() {
    if (loaderPicture(&gameArchive, "2/musicroomtool.gif", &musicRoomTool)) return 0;
    // The strip ends at 608 + 32 = 640; a smaller picture would make the draw read outside it.
    // Failure is reported through loaderFail, as the return value is 0 either way.
    if (musicRoomTool->width < titleWidth || musicRoomTool->height < stripY + titleHeight) {
        std::fprintf(stderr,
                     "vantor: 2/musicroomtool.gif is %d×%d pixels, at least 320×640 expected; the data "
                     "folder is out of date\n",
                     musicRoomTool->width, musicRoomTool->height);
        loaderFail();
        return 0;
    }
    musicRoomBarList = new MusicRoomBar[musicRoomBars];
    // The bars start empty, at x = 2, 18, … 626, the last one ending on the screen's right edge at
    // 639.
    for (int i = 0; i < musicRoomBars; i++)
        musicRoomBarList[i] = {2 + 16 * i, 480};
    trackCursor = 0;
    playingTrack = 255;
    meterRed = (uint16_t)(gameRandomNext() & 255);
    meterGreen = (uint16_t)(gameRandomNext() & 255);
    meterBlue = (uint16_t)(gameRandomNext() & 255);
    meterRedUp = meterGreenUp = meterBlueUp = 0;
    stripUpperX = 0;
    stripLowerX = 320;
    return 0;
}

int musicRoomFrame() {
    int loading = sceneLoadingFrame();
    // A negative value means loading is over; before that the bars and the picture may not exist
    // yet, so nothing below may run.
    if (loading >= 0) return loading;
    if (transitionProc == nullptr && musicRoomStep() != 0) return 1;
    backBufferDraw(musicRoomDraw);
    sceneTransitionFrame();
    return 0;
}

int musicRoomRelease() {
    stageMusicRelease();
    // When loading stopped before the bars were made, the pointer is still null and delete[] does
    // nothing.
    delete[] musicRoomBarList;
    musicRoomBarList = nullptr;
    surfaceRelease(&musicRoomTool);
    sceneRelease = nullptr;
    SceneProc = titleStart;
    return 0;
}
