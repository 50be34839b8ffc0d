// The talk state, its files and the script walk: one glyph, command, line break or ignored CR a
// step.
#include "stage/talk.h"

#include "graphics/blit_cells.h"
#include "graphics/blit_fill.h"
#include "graphics/clip.h"
#include "graphics/glyph_table.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "objects/stage_cameras.h"
#include "resources/archive.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "sound/music.h"
#include "stage/screen_overlays.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene.h"
#include "stage/stage_sounds.h"
#include "stage/talk_bosses.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Interprets a stage's talk script one step at a time, drawing text into an off-screen canvas and
// passing commands on to music, poses, overlays, camera and event flags. talkLoad must come first
// because startTalk clears the canvas; talkSetup then reads the script and its triggers.
// talkTriggerCheck starts a talk when the player comes near a trigger, and talkScriptStep advances
// it. All talks of a stage share one script and one cursor, so each continues where the one before
// left off.
char* talkScript;
int32_t talkCursor;
int32_t talkX, talkY;
uint8_t talkGlyphMode;
int32_t talkOpenCounter;
int32_t talkWait;
Surface* talkCanvas;
Surface* talkFont;
Surface* talkWindowSheet;
Surface* nameSheet;
Surface* deadSheet;
uint8_t musicFadeStage, musicFadeSecond;
ObjectList talkTriggers;
ObjectList talkEffects;

namespace {

constexpr int32_t canvasWidth = 512, canvasHeight = 96;
constexpr uint16_t canvasBlank = 0xFFFF;
constexpr uint16_t inkColour = 0x18C3;

void fillCanvas() {
    uint16_t* bits;
    int pitch;
    if (!surfaceLock(talkCanvas, &bits, &pitch)) return;
    fillRectExact(bits, pitch, 0, 0, canvasWidth - 1, canvasHeight - 1, canvasBlank);
    surfaceUnlock(talkCanvas);
}

// Stage 3 reads t3.txt and ts3.txt; a number outside 0 to 8 reads the files with 't'.
char stageLetter() {
    return stageNo >= 0 && stageNo <= 8 ? (char)('0' + stageNo) : 't';
}

// Loads a stage text whole, NUL-terminated, into a fresh malloc'd block.
char* loadText(const char* name) {
    if (archiveLoad(&gameArchive, name) != 0) {
        std::fprintf(stderr, "vantor: cannot load %s; the data folder is incomplete\n", name);
        return nullptr;
    }
    // The extra byte holds the NUL at which the script walk and the trigger parser stop. The
    // caller owns the block and must release it with std::free.
    char* text = (char*)std::malloc(gameArchive.lastSize + 1);
    if (text == nullptr) return nullptr;
    std::memcpy(text, gameArchive.lastData, gameArchive.lastSize);
    text[gameArchive.lastSize] = 0;
    return text;
}

// A glyph byte at the pen. Bytes with no cell in the font draw nothing and leave the pen.
void drawGlyph(uint8_t b) {
    int index;
    if (b >= 0x20 && b <= 0x7E) {
        // The font has sixteen cells a row: 'A' is 65 - 32 = 33, so column 1 of row 2, at (16,
        // 32).
        index = b - 32;
    } else if (glyphIsPageByte(b)) {
        // A mark steps back to be drawn over the glyph before it; the advance at the end then
        // returns the pen to where it was.
        if (glyphIsMark(b)) talkX -= talkGlyphSize;
        index = glyphIndex(talkGlyphMode, b);
    } else {
        return;
    }
    // The whole cell row must lie within the font: index 33 needs a height of at least 48.
    if (talkFont == nullptr || ((index >> 4) + 1) * 16 > talkFont->height) return;
    uint16_t* bits;
    int pitch;
    if (surfaceLock(talkCanvas, &bits, &pitch)) {
        // The clip rectangle is shared state. It is narrowed to the canvas so that a glyph at or
        // past the edge cannot write outside it, and must go back to the screen size for later
        // drawing.
        setClipRect(canvasWidth, canvasHeight);
        blitScaledCell16(bits, pitch, talkX, talkY, talkFont->pixels, talkFont->pitch, (index & 15) * 16,
                         (index >> 4) * 16);
        setClipRect(640, 480);
        surfaceUnlock(talkCanvas);
    }
    // There is no wrapping at the right edge; only a line break in the script starts a new line.
    talkX += talkGlyphSize;
}

void commandGlyphStyle(char c) {
    static const int32_t sizes[8] = {4, 8, 16, 24, 32, 48, 64, 96};
    static const uint16_t colours[4] = {0x18C3, 0xF800, 0x07E0, 0x001F};
    // Capitals set the size and small letters the colour; other characters change nothing. 'C' and
    // 'a' give the values each talk starts with.
    if (c >= 'A' && c <= 'H') talkGlyphSize = sizes[c - 'A'];
    if (c >= 'a' && c <= 'd') talkColour = colours[c - 'a'];
}

void commandWindow(char c) {
    int32_t n = c - 'A';
    // Window 'B' begins at row 96, so the sheet must be at least 192 high. A letter beyond the
    // sheet leaves the canvas as it is.
    if (n < 0 || talkWindowSheet == nullptr || (n + 1) * canvasHeight > talkWindowSheet->height) return;
    uint16_t* bits;
    int pitch;
    if (!surfaceLock(talkCanvas, &bits, &pitch)) return;
    // Copied row by row because the two pitches may differ; they count pixels, not bytes. The copy
    // covers the whole canvas and so erases the text drawn so far, while the pen stays put.
    for (int32_t y = 0; y < canvasHeight; y++)
        std::memcpy(bits + y * pitch, talkWindowSheet->pixels + (n * canvasHeight + y) * talkWindowSheet->pitch,
                    canvasWidth * sizeof(uint16_t));
    surfaceUnlock(talkCanvas);
}

void restartMusic(SoundClip stop, SoundClip play, int32_t channel) {
    soundStop(stop);
    // The stopped clip is rewound so that it starts from its beginning when a later command
    // returns to it.
    soundRewind(stop);
    soundPlayLooping(play);
    musicChannel = channel;
}

// A stage without a second music has no clip, and a null clip would mean the master volume.
void setMusicVolume(SoundClip music, int32_t percent) {
    if (music != nullptr) soundSetVolume(music, percent);
}

void commandMusic(char c) {
    // Three quarters of the volume, rounded up by the integer division: 100 gives 75, 10 gives 8.
    int32_t quiet = bgmVolume - bgmVolume / 4;
    switch (c) {
    case 'A': setMusicVolume(stageMusic, quiet); break;
    case 'B': setMusicVolume(stageMusic, bgmVolume); break;
    case 'C': setMusicVolume(secondMusic, quiet); break;
    case 'D': setMusicVolume(secondMusic, bgmVolume); break;
    // 'E' and 'F' load the same stageMusicVolume and differ only in the flag they raise.
    case 'E': stageMusicVolume = bgmVolume; musicFadeStage = 1; break;
    case 'F': stageMusicVolume = bgmVolume; musicFadeSecond = 1; break;
    case 'G': restartMusic(stageMusic, secondMusic, 2); break;
    case 'H': restartMusic(secondMusic, stageMusic, 1); break;
    case 'I': soundStop(stageMusic); soundRewind(stageMusic); break;
    case 'J': soundStop(secondMusic); soundRewind(secondMusic); break;
    default: break;
    }
}

// `!-`: the player's poses, then the bosses' in the order of their letters.
void commandPose(char c) {
    if (c >= '0' && c <= '4') {
        player.talkPose = c - '0';
        player.talkPoseFrames = 130;
        return;
    }
    struct PoseLetters {
        char first;
        int32_t module, kinds;
    };
    // The ranges follow each other without gaps from 'A' to 'X', so a letter matches one entry at
    // most. 'J' falls into the range from 'H' and gives module 17 its pose 2.
    static const PoseLetters poses[] = {{'A', 47, 2}, {'C', 48, 2}, {'E', 49, 3}, {'H', 17, 3}, {'K', 16, 3},
                                        {'N', 50, 2}, {'P', 51, 3}, {'S', 52, 2}, {'U', 3, 3},  {'X', 53, 1}};
    for (const PoseLetters& p : poses)
        if (c >= p.first && c < p.first + p.kinds) talkBossSetPose(p.module, c - p.first);
}

// Who speaks for each name plate letter: 0 the player, else a boss module.
const int32_t plateSpeakers[12] = {0, 0, 47, 48, 49, 17, 16, 50, 51, 52, 3, 53};

void commandEffect(char c) {
    if (c == 'A') talkAddFlash(TalkFlashBack);
    if (c == 'B') talkAddFlash(TalkFlashFront);
    if (c == 'C') {
        stageSoundPlay(StageSoundNoizu);
        addScreenOverlay(OverlayNoise, 30, 64, 32, 624, 472, 128, 0x0841);
    }
    if (c == 'D') addScreenOverlay(OverlayFill, 90, 0, 0, 640, 480, 0, 0xFFFF);
    // The capitals are done here; only the name plates below set a wait.
    if (c < 'a' || c > 'l') return;
    if (!soundIsPlaying(stageSounds[StageSoundSya])) stageSoundPlay(StageSoundSya);
    talkWait = 180;
    // The letter selects both the plate picture and its speaker: 'f' is picture 5, spoken by
    // module 17.
    int32_t picture = c - 'a';
    int32_t module = plateSpeakers[picture];
    int32_t x = module == 0 ? player.x : talkBossX(module);
    int32_t y = module == 0 ? player.y : talkBossY(module);
    // World positions are 16.16, so they are cut to whole pixels before the camera is subtracted
    // to get screen coordinates.
    talkAddNamePlate(picture, (x >> 16) - cameraX, (y >> 16) - cameraY);
}

void commandPlayer(char c) {
    switch (c) {
    case 'a': talkWait = 120; break;
    case 'b': talkWait = 60; break;
    case 'f': talkWait = 110; break;
    case 'c': player.state |= FacingLeft; break;
    case 'd': player.state &= ~FacingLeft; break;
    case 'e': player.x = player.y = 0; break;
    // Each command moves the camera by 8 pixels, so a longer pan takes a row of them in the
    // script.
    case 'g': cameraX += 8; break;
    case 'h': cameraX -= 8; break;
    case 'Z': stageCameraRun(); break;
    default: break;
    }
}

void commandFlag(char c, bool set) {
    int32_t bit = c - 'A';
    // 'A' is bit 0 and 'C' is bit 2, value 4. The check keeps the shift within the 32 bits of the
    // mask.
    if (bit < 0 || bit > 31) return;
    if (set)
        stageEventFlags |= 1u << bit;
    else
        stageEventFlags &= ~(1u << bit);
}

// `!` + c + p at the cursor. Returns the step's result.
int runCommand(char c, char p) {
    if (c == 0) {
        talkCursor++; // a '!' at the very end: step onto the NUL, which ends the talk
        return 0;
    }
    switch (c) {
    case '#': talkCursor += 2; return 1;
    case '/': return 2;
    // p is tested first because, when it is the NUL, the byte after it lies outside the script
    // block.
    case '"':
        // A stage event takes two characters; a script cut short inside it ends at its NUL.
        if (p == 0 || talkScript[talkCursor + 3] == 0) break;
        talkStageEvent(p, talkScript[talkCursor + 3]);
        talkCursor += 4;
        return 0;
    case '$': case '@': case '|': case '~': case '=': case '+': case '-': case '%': case ',':
        if (p == 0) break;
        // The three bytes are passed before the command runs, so a letter that the command ignores
        // is still consumed.
        talkCursor += 3;
        // A negative result means the character names no glyph mode, and the current one stays.
        if (c == '$' && glyphModeOfChar(p) >= 0) talkGlyphMode = (uint8_t)glyphModeOfChar(p);
        if (c == '@') commandGlyphStyle(p);
        if (c == '|' || c == '~') commandFlag(p, c == '|');
        if (c == '=') commandWindow(p);
        if (c == '+') commandMusic(p);
        if (c == '-') commandPose(p);
        if (c == '%') commandEffect(p);
        if (c == ',') commandPlayer(p);
        return 0;
    default:
        // A command character the game does not know: skipped with its `!`, so the talk goes on.
        std::fprintf(stderr, "vantor: the talk script skips an unknown command '!%c' at byte %d\n", c, talkCursor);
        // Only the '!' and the command character are passed; what follows is read as ordinary
        // script.
        talkCursor += 2;
        return 0;
    }
    // A command cut off by the end of the script: step onto the NUL, which ends the talk.
    talkCursor += 2;
    return 0;
}

} // namespace

int talkLoad() {
    // Loading stops at the first failure; what was already created stays for talkRelease to free.
    if (surfaceCreate(&talkCanvas, canvasWidth, canvasHeight) != 0) return 1;
    fillCanvas();
    if (pictureLoad(&gameArchive, "2/action/subscene/talkfont.gif", &talkFont, 256, 16) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/action/subscene/talkwindow.gif", &talkWindowSheet, canvasWidth,
                    canvasHeight) != 0)
        return 1;
    if (pictureLoad(&gameArchive, "2/action/subscene/talkeffectname.gif", &nameSheet, 384, 2048) != 0) return 1;
    return pictureLoad(&gameArchive, "2/action/subscene/talkeffectdead.gif", &deadSheet);
}

void talkReset() {
    listFreeAll(&talkTriggers);
    listFreeAll(&talkEffects);
}

void talkTriggersParse(const char* text) {
    int32_t fields[3];
    int32_t count = 0;
    char field[32];
    int32_t length = 0;
    for (const char* p = text; *p != 0; p++) {
        if (*p != ',' && *p != '\n') {
            // Characters past the thirtieth are dropped, which leaves room for the NUL. A '\r'
            // before the line end is kept, but atoi stops at it.
            if (length < 30) field[length++] = *p;
            continue;
        }
        field[length] = 0;
        // A number counts only when a comma or line break follows it, so the last line of the file
        // needs its line break too.
        fields[count++] = (int32_t)std::atoi(field);
        length = 0;
        if (count == 3) {
            // Pushing to the front reverses the file order, so when two triggers match, the one
            // later in the file fires first.
            listPushFront(&talkTriggers, TalkTrigger{fields[0], fields[1], fields[2]});
            count = 0;
        }
    }
}

int talkSetup() {
    talkReset();
    std::free(talkScript);
    // Cleared before loading, so that a failed load leaves no dangling pointer.
    talkScript = nullptr;
    char name[48];
    std::snprintf(name, sizeof name, "2/action/subscene/t%c.txt", stageLetter());
    talkScript = loadText(name);
    if (talkScript == nullptr) return 1;
    std::snprintf(name, sizeof name, "2/action/subscene/ts%c.txt", stageLetter());
    char* triggers = loadText(name);
    if (triggers == nullptr) return 1;
    talkTriggersParse(triggers);
    std::free(triggers);
    // The cursor returns to the start of the script here and not in startTalk.
    talkCursor = talkX = talkY = talkOpenCounter = talkWait = 0;
    talkGlyphMode = 0;
    musicFadeStage = musicFadeSecond = 0;
    return 0;
}

void talkRelease() {
    surfaceRelease(&talkCanvas);
    surfaceRelease(&talkFont);
    surfaceRelease(&talkWindowSheet);
    surfaceRelease(&nameSheet);
    surfaceRelease(&deadSheet);
    talkReset();
    std::free(talkScript);
    talkScript = nullptr;
}

void talkTriggerCheck() {
    if (player.hp <= 0) return;
    int32_t px = player.x >> 16, py = player.y >> 16;
    for (ObjectNode* n = talkTriggers.first(); n != nullptr; n = n->next) {
        const TalkTrigger* t = listPayload<TalkTrigger>(n);
        // Kind 0 looks only at x and kind 1 only at y; each fires when the player is less than 64
        // pixels from the cell's origin. Column 5 fires for px 257 to 383.
        bool fires = (t->kind == 0 && t->column * 64 < px + 64 && t->column * 64 + 64 > px) ||
                     (t->kind == 1 && t->row * 64 < py + 64 && t->row * 64 + 64 > py);
        if (!fires) continue;
        // Unlinking makes a trigger fire once per talkSetup. The loop must end here, because n has
        // left the list.
        listNodeUnlink(n);
        startTalk();
        return;
    }
}

// Resets the pen, the style and the canvas but leaves talkCursor alone, so the next talk reads on
// from the last one.
void startTalk() {
    stagePhase = PhaseTalk;
    talkX = talkY = 0;
    talkGlyphMode = 0;
    talkOpenCounter = 0;
    talkWait = 0;
    talkGlyphSize = 16;
    talkColour = inkColour;
    fillCanvas();
}

int talkScriptStep() {
    if (talkScript == nullptr) return 1;
    // Read as unsigned so that bytes from 0x80 up stay positive in the range tests of drawGlyph.
    uint8_t b = (uint8_t)talkScript[talkCursor];
    switch (b) {
    case 0:
        // The end of the script: the talk ends here, and so does every later one.
        return 1;
    case '\r':
        talkCursor++;
        return 0;
    case '\n':
        // The line height is the current glyph size: at size 16 the canvas holds six lines.
        talkY += talkGlyphSize;
        talkX = 0;
        talkCursor++;
        return 0;
    case '@':
        // Until the key comes the cursor stays on the '@', so each step tests it again.
        if ((padPressed & PAD_Z) || (padHeld & PAD_CTRL)) {
            // The pen goes one line above the canvas because the line break after the '@' moves it
            // down again, to y 0.
            talkY = -talkGlyphSize;
            talkX = 0;
            talkCursor++;
        }
        return 0;
    case '!': {
        char c = talkScript[talkCursor + 1];
        // The second character is read only if the first is not the NUL, to stay inside the
        // script.
        return runCommand(c, c == 0 ? 0 : talkScript[talkCursor + 2]);
    }
    default:
        drawGlyph(b);
        // Advances even when the byte drew nothing, or the walk would stay on it.
        talkCursor++;
        return 0;
    }
}
