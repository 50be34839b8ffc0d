// StageStart, StageSetup, StageExit and StageRelease: loading, (re)building and freeing a run.
#include "stage/stage_scene.h"

#include "bosses/boss.h"
#include "combat/bullets.h"
#include "combat/enemies.h"
#include "combat/lasers.h"
#include "frontend/ending.h"
#include "frontend/title.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/effects.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "objects/dressing.h"
#include "objects/gimmicks.h"
#include "objects/items.h"
#include "objects/player.h"
#include "objects/stage_cameras.h"
#include "objects/stage_effects.h"
#include "objects/status_frame.h"
#include "records/ranking.h"
#include "records/score_file.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/settings.h"
#include "sound/music.h"
#include "stage/game_over.h"
#include "stage/pause.h"
#include "stage/popup.h"
#include "stage/screen_overlays.h"
#include "stage/stage_clear.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene_replay.h"
#include "stage/stage_sounds.h"
#include "stage/stage_title.h"
#include "stage/talk.h"
#include "stage/tile_map.h"

#include <cstdio>
#include <cstdlib>

// Carries a stage run from loading to release by passing SceneProc from one function to the next.
// StageStart loads what survives a retry, StageSetup rebuilds the map and resets the modules, and
// StageFrame then runs until StageExit leads to StageRelease. There stageExitRequest decides
// between going back to StageSetup with the resources kept and freeing them for another scene. The
// seed and the replay record are chosen before anything that depends on them, so that a playback
// repeats its recording. The playfield snapshot used by the stage clear is also taken and drawn
// here.
Surface* playfieldSnapshot;
SoundClip secondMusic;

static uint32_t seedFromRand() {
    // The mask limits seeds to 0 to 32767 whatever RAND_MAX the C library has.
    return (uint32_t)(std::rand() & 0x7FFF);
}
uint32_t (*stageSeedSource)() = seedFromRand;
// Either of these may be null; stageNextScene then falls back to the title.
SceneFunction stageRankingScene = rankingStart;
SceneFunction stageEndingScene = endingStart;

namespace {

// Indexed by stage number, so stage 9 gets the letter 't'.
const char* const stageLetters = "012345678t";

// Filled on first use and never changed afterwards, so the returned pointers stay valid for the
// whole program.
char tileSheetNames[10][32], attributeNames[10][32], mapNames[10][32];

const char* stageFileName(char (*names)[32], const char* pattern, int32_t stage) {
    // A stage outside 0 to 9 gets the names of stage 0. Stage 3 with the tile pattern gives
    // "2/action/stage/c3.gif". The cache ignores the pattern once a name is stored, so each array
    // must keep to one pattern.
    int32_t s = stage >= 0 && stage <= 9 ? stage : 0;
    if (names[s][0] == '\0') std::snprintf(names[s], sizeof names[s], pattern, stageLetters[s]);
    return names[s];
}

const char* const musicNames[10] = {
    "data/3/skovb12.oto", "data/3/skovb01.oto", "data/3/skovb02.oto", "data/3/skovb04.oto", "data/3/skovb05.oto",
    "data/3/skovb06.oto", "data/3/skovb07.oto", "data/3/skovb08.oto", "data/3/skovb02.oto", "data/3/skovb11.oto",
};
// A null entry means the stage has no second music, which stageMusicLoad accepts as success.
const char* const secondMusicNames[10] = {
    "data/3/skovb13.oto", nullptr, "data/3/skovb03.oto", nullptr, nullptr,
    nullptr, nullptr, "data/3/skovb09.oto", "data/3/skovb10.oto", nullptr,
};

// A live run draws a fresh seed and starts recording, noting how the attempt opens (the exit
// request that led to it); a run entered from the replay list reads the chosen slot and plays it
// back.
int stageChooseSeed(bool fromReplayList, int32_t exitRequest) {
    if (fromReplayList) {
        replayRecordBlank();
        if (replaySlotRead() != 0) return 1;
        stageNo = replayRecordStage();
        difficulty = (Difficulty)replayRecordDifficulty();
        // The values come from a file and later index tables and build file names, so they are
        // checked before the seed is set or playback is switched on.
        if (stageNo < 0 || stageNo > 9 || difficulty < 0 || difficulty > 3) {
            std::fprintf(stderr, "vantor: replay slot %d is damaged (stage %d, difficulty %d)\n", replaySlot + 1,
                         stageNo, (int)difficulty);
            return 1;
        }
        // Starting the generator from the recorded seed makes the random draws repeat as in the
        // recording, provided they are made in the same order.
        gameRandomSeed(replayRecordSeed());
        replayPlayback = 1;
        return 0;
    }
    // A replay watched before this game must not go on reading the record in place of the keys.
    replayPlayback = 0;
    uint32_t seed = stageSeedSource();
    gameRandomSeed(seed);
    if (replayRecordStart(seed) != 0) return 1;
    // StageSetup reads this back in a playback to choose the same opening transition.
    replayRecordSetOpening(exitRequest);
    return 0;
}

int stageMusicLoad(const char* path, SoundClip* clip) {
    // Leaves the clip untouched, so a missing second music stays whatever it was before the call.
    if (path == nullptr) return 0;
    if (soundLoadFile(path, clip) != 0) {
        std::fprintf(stderr, "vantor: cannot play %s; the data folder is incomplete\n", path);
        return 1;
    }
    return 0;
}

// Steps 3 and 4 of the start: the ground's tiles and attributes, the two musics, the snapshot.
int stageGroundLoad() {
    if (pictureLoad(&gameArchive, stageTileSheetName(stageNo), &tileSheet, 1024, 64) != 0) return 1;
    const char* attributes = stageAttributeName(stageNo);
    if (archiveLoad(&gameArchive, attributes) != 0) {
        std::fprintf(stderr, "vantor: cannot load %s; the data folder is incomplete\n", attributes);
        return 1;
    }
    // Parsed straight after its load, because lastData belongs to the archive's latest load and
    // the map is read through it too.
    tileAttrParse((const char*)gameArchive.lastData);
    stageMusicRelease();
    if (stageMusicLoad(stageMusicName(stageNo), &stageMusic) != 0) return 1;
    if (stageMusicLoad(stageSecondMusicName(stageNo), &secondMusic) != 0) return 1;
    return surfaceCreate(&playfieldSnapshot, playfieldWidth, playfieldHeight);
}

// Step 6 of the start: every module's resources, in the order the stage has always loaded them.
int stageModulesLoad() {
    // The first failure ends the loading with 1 and nothing is undone here. Anything added to this
    // list also needs its release in stageResourcesFree.
    if (stageSoundsLoad() != 0) return 1;
    if (playerLoad() != 0) return 1;
    if (loadEnemyImages() != 0 || loadEnemySounds() != 0) return 1;
    if (loadBulletSheets() != 0 || loadBulletSounds() != 0) return 1;
    if (itemsLoad() != 0) return 1;
    if (loadLaserImages() != 0 || loadLaserSounds() != 0) return 1;
    if (loadStageBosses() != 0) return 1;
    if (frameLoad() != 0) return 1;
    if (gimmickLoad() != 0) return 1;
    // Must match the screen size in the overlay code, which copies a full 640×480 picture into it.
    if (surfaceCreate(&overlayScratch, 640, 480) != 0) return 1;
    // The talk font: the pop-up messages draw it at double size.
    if (popupLoad() != 0) {
        std::fprintf(stderr, "vantor: cannot load 2/action/subscene/talkfont.gif; the data folder is incomplete\n");
        return 1;
    }
    if (dressingLoad() != 0 || effectsLoad() != 0) return 1;
    if (stageTitleLoad() != 0) return 1;
    if (pauseLoad() != 0) return 1;
    if (talkLoad() != 0) return 1;
    if (overLoad() != 0) return 1;
    if (clearLoad() != 0) return 1;
    return 0;
}

int stageMapLoad() {
    const char* name = stageMapName(stageNo);
    if (archiveLoad(&gameArchive, name) != 0) {
        std::fprintf(stderr, "vantor: cannot load %s; the data folder is incomplete\n", name);
        return 1;
    }
    return mapBuild(gameArchive.lastData, gameArchive.lastSize);
}

// Step 4 of the set-up: every list emptied and every module at its start values.
void stageModulesReset() {
    effectsClear();
    playerInit();
    enemiesReset();
    bulletsReset();
    itemsReset();
    lasersReset();
    frameInit();
    resetStageBosses();
    gimmicksReset();
    // Has to come before StageSetup adds the lasting veils of stages 4 and 5, or they would be
    // lost.
    screenOverlaysClear();
    popupClear();
    dressingSetup();
    effectsSetup();
    talkReset();
    cameraX = cameraY = 0;
}

// Step 8 of the set-up: how the stage opens.
void stageOpeningTransition(int32_t exitRequest) {
    // Requests other than retry and continue, ExitNone included, open with the last branch.
    if (exitRequest == ExitRetry) {
        transitionCounter = 92;
        transitionProc = doorsOpen;
    } else if (exitRequest == ExitContinue) {
        // The back buffer still shows the game-over screen: that picture is what crumbles away.
        crumbleStart();
    } else {
        transitionRow = 0;
        transitionCounter = 90;
        transitionLevel = 0x10000;
        transitionProc = pictureOut;
    }
}

// Step 4 of the release: every stage surface, sound and list.
void stageResourcesFree() {
    // Runs when the run is really left, not on a retry or continue, which reuse all of this.
    surfaceRelease(&tileSheet);
    surfaceRelease(&playfieldSnapshot);
    stageMusicRelease();
    soundClipRelease(&secondMusic);
    stageSoundsRelease();
    playerRelease();
    freeEnemies();
    bulletsRelease();
    itemsRelease();
    freeLasers();
    freeStageBosses();
    frameRelease();
    gimmickRelease();
    screenOverlaysClear();
    surfaceRelease(&overlayScratch);
    popupRelease();
    dressingRelease();
    effectsRelease();
    stageTitleRelease();
    pauseRelease();
    talkRelease();
    overRelease();
    clearRelease();
    replayRecordRelease();
}

} // namespace

const char* stageTileSheetName(int32_t stage) {
    return stageFileName(tileSheetNames, "2/action/stage/c%c.gif", stage);
}
const char* stageAttributeName(int32_t stage) {
    return stageFileName(attributeNames, "2/action/stage/h%c.txt", stage);
}
const char* stageMapName(int32_t stage) {
    return stageFileName(mapNames, "2/action/stage/s%c.map", stage);
}
const char* stageMusicName(int32_t stage) {
    return musicNames[stage >= 0 && stage <= 9 ? stage : 0];
}
const char* stageSecondMusicName(int32_t stage) {
    return secondMusicNames[stage >= 0 && stage <= 9 ? stage : 0];
}

int StageStart() {
    // Registered before the first load, so a start that fails part way already has its release in
    // place.
    sceneRelease = StageRelease;
    // The null test matters: without it, an unset previousScene would equal an unset
    // replayListScene and pass for a replay.
    bool fromReplayList = replayListScene != nullptr && previousScene == replayListScene;
    // Must come first, since a replay sets stageNo here and the loads below pick their files by
    // it.
    if (stageChooseSeed(fromReplayList, ExitNone) != 0) return 1;
    if (stageGroundLoad() != 0) return 1;
    if (stageModulesLoad() != 0) return 1;
    stageExitRequest = ExitNone;
    SceneProc = StageSetup;
    return 0;
}

int StageSetup() {
    // Kept in a local because the global is cleared further down, while the opening transition
    // still needs the reason.
    int32_t exitRequest = stageExitRequest;
    // A first entry already has its seed from StageStart; a retry or continue is a new attempt
    // with its own seed and recording. It is never a playback, because stageNextScene sends those
    // to the title.
    if ((exitRequest == ExitRetry || exitRequest == ExitContinue) && stageChooseSeed(false, exitRequest) != 0)
        return 1;
    // Needed on a retry as well, because StageRelease frees the map each time.
    if (stageMapLoad() != 0) return 1;
    viewWidth = 640;
    viewHeight = 480;
    tileWidth = tileHeight = 64;
    // The tile sheet is 1024 pixels wide and a tile 64, which makes 16 columns.
    sheetColumns = 16;
    stagePhase = PhaseStageTitle;
    // Only the musics the stage has: a null clip would stand for the master volume.
    if (stageMusic != nullptr) soundSetVolume(stageMusic, bgmVolume);
    if (secondMusic != nullptr) soundSetVolume(secondMusic, bgmVolume);
    stageModulesReset();
    if (loadEnemyScript() != 0) return 1;
    if (itemTableLoad() != 0 || gimmickScriptLoad() != 0) return 1;
    stageTitleInit();
    if (talkSetup() != 0) return 1;
    stageEventFlags = 0;
    stageMusicVolume = bgmVolume;
    musicChannel = 1;
    // Both veils last until the list is cleared and cover the picture at 0x9000 of 0x10000, about
    // 56 percent: black in stage 4, pure blue in stage 5.
    if (stageNo == 4) addScreenOverlay(OverlayBlend, -1, 0, 0, 640, 480, 0x9000, 0x0000);
    if (stageNo == 5) addScreenOverlay(OverlayBlend, -1, 0, 0, 640, 480, 0x9000, 0x001F);
    // A playback opens as the recorded attempt did, or its input would fall a few frames off.
    stageOpeningTransition(replayPlayback ? replayRecordOpening() : exitRequest);
    stageExitRequest = ExitNone;
    // Must precede the next line, as it records the scene that is still current.
    previousScene = SceneProc;
    SceneProc = StageFrame;
    titlePanStart();
    return 0;
}

int StageExit() {
    // Leaves stageExitRequest as it is for StageRelease to read.
    SceneProc = StageRelease;
    return 0;
}

SceneFunction stageNextScene(int32_t exitRequest, int32_t stage, int32_t playback) {
    // Tested first, so a playback ends at the title whatever the exit request says.
    if (playback) return titleStart;
    switch (exitRequest) {
    case ExitRetry:
    case ExitContinue:
        return StageSetup;
    case ExitToTitle:
        return titleStart;
    default: {
        // Reached by ExitNone and ExitToRanking: stage 8 leads to the ending, the other stages to
        // the ranking.
        SceneFunction next = stage == 8 ? stageEndingScene : stageRankingScene;
        return next != nullptr ? next : titleStart;
    }
    }
}

int StageRelease() {
    effectsClear();
    popupClear();
    mapRelease();
    soundStop(stageMusic);
    soundRewind(stageMusic);
    soundStop(secondMusic);
    soundRewind(secondMusic);
    SceneFunction next = stageNextScene(stageExitRequest, stageNo, replayPlayback);
    SceneProc = next;
    // A retry or continue stops here, with images, sounds and the release procedure still in place
    // for the next attempt.
    if (next == StageSetup) return 0;
    // Live runs that were cleared or sent to the ranking hand over their score. It is read before
    // stageResourcesFree, which releases the player.
    if (!replayPlayback && (stageExitRequest == ExitNone || stageExitRequest == ExitToRanking))
        rankingCandidateScore = player.score;
    stageResourcesFree();
    // Cleared because the resources are gone and must not be released a second time.
    sceneRelease = nullptr;
    return 0;
}

void playfieldSnapshotTake(uint16_t veilColour, int32_t veilLevel) {
    uint16_t *bits, *shot;
    int pitch, shotPitch;
    if (!surfaceLock(backBuffer, &bits, &pitch)) return;
    // The veil is blended into the back buffer itself and then copied, so the screen and the
    // snapshot agree. The blend takes inclusive corners, hence the - 1, while the copy below takes
    // a width and height.
    fillRectBlend(bits, pitch, playfieldLeft, playfieldTop, playfieldLeft + playfieldWidth - 1,
                  playfieldTop + playfieldHeight - 1, veilColour, veilLevel);
    if (surfaceLock(playfieldSnapshot, &shot, &shotPitch)) {
        blitOpaqueExact(shot, shotPitch, 0, 0, playfieldWidth, playfieldHeight, bits, pitch, playfieldLeft,
                        playfieldTop);
        surfaceUnlock(playfieldSnapshot);
    }
    surfaceUnlock(backBuffer);
}

void playfieldSnapshotDraw(uint16_t* bits, int32_t pitch) {
    uint16_t* shot;
    int shotPitch;
    if (!surfaceLock(playfieldSnapshot, &shot, &shotPitch)) return;
    // Covers just the playfield area; pixels of the back buffer outside it are left as they were.
    blitOpaqueExact(bits, pitch, playfieldLeft, playfieldTop, playfieldWidth, playfieldHeight, shot, shotPitch, 0,
                    0);
    surfaceUnlock(playfieldSnapshot);
}
