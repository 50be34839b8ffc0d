// The title scene's start, frame and release, and the rules that depend on where it came from.
#include "frontend/title.h"

#include "frontend/data_room.h"
#include "frontend/music_room.h"
#include "frontend/opening.h"
#include "frontend/option.h"
#include "frontend/title_draw.h"
#include "frontend/title_menu.h"
#include "frontend/title_tiles.h"
#include "graphics/effects.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "records/ranking_scene.h"
#include "records/replay_file.h"
#include "records/replay_scene.h"
#include "records/score_file.h"
#include "resources/archive.h"
#include "shell/scene_frame.h"
#include "shell/settings.h"
#include "sound/music.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene.h"

#include <cstdio>

// Title start to title release.
Surface* titleBg;
Surface* titleTool;

// Reset by titleStart.
uint8_t titleMenuPage;
int8_t titleCursor;
int8_t titleStageChoice;
int8_t titleDifficultyChoice;
int8_t titleConfirmChoice;
uint16_t titleActionTimer;
uint8_t extraUnlocked;
int8_t titleChoice;

namespace {

const char* const titleMusicPath = "data/3/skovb00.oto";
constexpr int64_t extraUnlockScore = 1200000; // the 40 best scores must add up to more

// The scenes the title hands over to.
SceneFunction const stageStartScene = StageStart;
SceneFunction const dataRoomScene = dataRoomStart;
SceneFunction const replayScene = replaySceneStart;
SceneFunction const musicRoomScene = musicRoomStart;
SceneFunction const optionScene = optionStart;

// Coming back from the ranking, which always leaves for the title.
bool cameFromRanking(SceneFunction previous) {
    return previous == rankingStart;
}

// Loads a picture of the game archive and checks that it is large enough for what the title
// cuts from it. Returns 0, or 1 with a line on stderr.
int titlePictureLoad(const char* name, Surface** target, int minWidth, int minHeight) {
    return pictureLoad(&gameArchive, name, target, minWidth, minHeight);
}

// The title music, looped at the music volume, unless it goes on from the scene before.
int titleMusicStart(SceneFunction previous) {
    if (titleMusicContinues(previous) && stageMusic != nullptr) return 0;
    stageMusicRelease();
    if (soundLoadFile(titleMusicPath, &stageMusic) != 0) {
        std::fprintf(stderr, "vantor: cannot play %s; the data folder is incomplete\n", titleMusicPath);
        return 1;
    }
    soundSetVolume(stageMusic, bgmVolume);
    soundPlayLooping(stageMusic);
    return 0;
}

void titleStateReset() {
    titleMenuPage = 0;
    titleCursor = 0;
    titleStageChoice = 1;
    titleDifficultyChoice = 0;
    titleConfirmChoice = 0;
    titleActionTimer = 0;
    titleChoice = -1;
}

// 1 for the choices after which the title music stops: a stage, the music room, the end.
bool choiceEndsMusic(int8_t choice) {
    return choice == TitleEntryStart || choice == TitleEntryExtra || choice == TitleEntryTutorial ||
           choice == TitleEntryMusicRoom || choice == TitleEntryQuit;
}

} // namespace

int titleMusicContinues(SceneFunction previous) {
    return previous == dataRoomScene || previous == optionScene || previous == replayScene;
}

void titleIncomingTransition(SceneFunction previous) {
    transitionProc = nullptr;
    // A stage leaves through its set-up procedure, the last start-like procedure it ran.
    if (previous == openingStart || previous == StageSetup || cameFromRanking(previous) ||
        previous == dataRoomScene || previous == replayScene) {
        transitionLevel = 0x10000;
        transitionProc = fadeIn;
    } else if (previous == optionScene) {
        shrinkStart();
    } else if (previous == musicRoomScene) {
        shatterStart();
    }
}

uint8_t titleExtraUnlockCheck() {
    uint8_t block[scoreBlockBytes];
    int64_t sum = 0;
    bool readable = true;
    for (int32_t s = 0; s <= 9 && readable; s++) {
        for (int32_t d = 0; d <= 3 && readable; d++) {
            stageNo = s;
            difficulty = (Difficulty)d;
            if (scoreBlockRead(block) != 0)
                readable = false;
            else
                sum += scoreEntryScore(block, 0);
        }
    }
    stageNo = 0;
    difficulty = DifficultyEasy;
    return readable && sum > extraUnlockScore ? 1 : 0;
}

SceneFunction titleNextScene(int8_t entry) {
    switch (entry) {
    case TitleEntryStart:
    case TitleEntryExtra:
    case TitleEntryTutorial:
        return stageStartScene;
    case TitleEntryDataRoom:
        return dataRoomScene;
    case TitleEntryReplay:
        return replayScene;
    case TitleEntryMusicRoom:
        return musicRoomScene;
    case TitleEntryOption:
        return optionScene;
    default:
        return nullptr;
    }
}

int titleStart() {
    replayFileEnsure();
    scoreFileEnsure();
    sceneRelease = titleRelease;
    titleChoice = -1;
    if (titlePictureLoad("2/titlebg.jpg", &titleBg, 640, 480) != 0) return 1;
    if (titlePictureLoad("2/titletool.gif", &titleTool, titleToolWidth, titleToolHeight) != 0) return 1;
    if (titleMusicStart(previousScene) != 0) return 1;
    effectsClear();
    titleMenuBuild();
    titleStateReset();
    titleTilesCreate();
    extraUnlocked = titleExtraUnlockCheck();
    titleIncomingTransition(previousScene);
    previousScene = SceneProc;
    SceneProc = titleFrame;
    return 0;
}

int titleFrame() {
    int loading = sceneLoadingFrame();
    if (loading >= 0) return loading;
    if (transitionProc == nullptr) {
        titleMenuSlide();
        titleMenuInput();
        titleTilesMove();
        titleTilesCollide();
        titleTilesSettle();
        effectsUpdate();
    }
    backBufferDraw(titleDraw);
    sceneTransitionFrame();
    return 0;
}

int titleRelease() {
    titleMenuFree();
    titleTilesFree();
    int8_t choice = titleChoice;
    if (choiceEndsMusic(choice)) stageMusicRelease();
    surfaceRelease(&titleBg);
    surfaceRelease(&titleTool);
    sceneRelease = nullptr;
    switch (choice) {
    case TitleEntryStart:
        stageNo = titleStageChoice;
        difficulty = (Difficulty)titleDifficultyChoice;
        break;
    case TitleEntryExtra:
        stageNo = 0;
        difficulty = DifficultyImpossible;
        break;
    case TitleEntryTutorial:
        stageNo = 9;
        difficulty = DifficultyEasy;
        break;
    case TitleEntryQuit:
        return 1;
    default:
        break;
    }
    // Without a choice (the program is shutting down) the next scene would be a fresh title.
    SceneFunction next = choice < 0 ? titleStart : titleNextScene(choice);
    SceneProc = next;
    return 0;
}
