// The ending's show at its key steps, from a fixture that starts it directly: the attribute
// table the last stage would leave is loaded first (the tutorial's, where code 1 is solid ground
// and 33 a one-way plank, as on every stage), then the loader and the steps run on the test's
// thread; and the whole scene run headless with Ctrl held until it hands over to the ranking.
#include "combat/bullets.h"
#include "combat/enemies.h"
#include "frontend/ending.h"
#include "frontend/ending_cards.h"
#include "frontend/ending_texts.h"
#include "graphics/transitions.h"
#include "objects/items.h"
#include "records/ranking_scene.h"
#include "resources/archive_pack.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/loader.h"
#include "sound/music.h"
#include "sound/sound.h"
#include "stage/popup.h"
#include "stage/screen_overlays.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"
#include "tests/resources/archive_fixture.h"
#include "title_fixture.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using namespace title_fixture;

int count(const ObjectList& list) {
    int n = 0;
    for (ObjectNode* node = list.first(); node != nullptr; node = node->next)
        n++;
    return n;
}

class Ending : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        fs::create_symlink(fs::path(VANTOR_DATA_ROOT) / "data/3/skovb14.oto", data("3/skovb14.oto"));
        ASSERT_EQ(soundInit(), 0);
        ASSERT_EQ(archiveOpen(&gameArchive, "data/2.bzo"), 0);
        // The attributes the last stage leaves behind.
        ASSERT_EQ(archiveLoad(&gameArchive, "2/action/stage/h8.txt"), 0);
        tileAttrParse((const char*)gameArchive.lastData);
        gameRandomSeed(12);
    }
    void TearDown() override {
        if (sceneRelease != nullptr) sceneRelease();
        sceneRelease = nullptr;
        transitionProc = nullptr;
        stageMusicRelease();
        soundShutdown();
        DataFolderTest::TearDown();
    }
    static void stepTo(uint16_t counter) {
        while (endingCounter < counter)
            endingStep();
    }
};

TEST_F(Ending, TheShowAtItsKeySteps) {
    ASSERT_EQ(endingLoader(), 0);
    ASSERT_FALSE(loaderThread.failed.load());
    sceneRelease = endingRelease;
    EXPECT_EQ(endingCounter, 0);
    ASSERT_NE(stageMusic, nullptr);
    stepTo(29);
    EXPECT_EQ(soundIsPlaying(stageMusic), 0);
    stepTo(30);
    EXPECT_EQ(soundIsPlaying(stageMusic), 1);

    stepTo(119);
    EXPECT_EQ(count(endingCards), 0);
    EXPECT_EQ(popupCount, 0);
    stepTo(120); // the first card, two captions with their shadows and a scrolling line
    EXPECT_EQ(count(endingCards), 1);
    EXPECT_EQ(popupCount, 5);
    stepTo(136); // arrived on its 16th update, with its star of 30
    EXPECT_EQ(count(endingCards), 31);
    EXPECT_EQ(listPayload<EndingCard>(endingCards.first())->picture, 16);
    stepTo(167); // its 30th update as an arrived card: three pieces
    EXPECT_EQ(count(endingCards), 34);

    stepTo(4639);
    EXPECT_EQ(bulletCount, 0);
    stepTo(4640);
    EXPECT_EQ(bulletCount, 128);
    stepTo(4900);
    EXPECT_EQ(droppedCount, 128);
    stepTo(5159);
    EXPECT_EQ(enemyCount, 0);
    stepTo(5160);
    EXPECT_EQ(enemyCount, 32); // past the stage's limit of 20
    EXPECT_EQ(count(enemyList), 32);
    stepTo(5400); // the flock flies out of the view and is gone
    EXPECT_LT(enemyCount, 32);
    EXPECT_EQ(enemyCount, count(enemyList));
    // Even items came to rest on the ending's ground instead of falling out of it.
    int resting = 0;
    for (ObjectNode* n = droppedItems.first(); n != nullptr; n = n->next) {
        const DroppedItem* item = listPayload<DroppedItem>(n);
        if ((item->flags & ItemLanded) && (item->kind & 1) == 0) resting++;
    }
    EXPECT_GT(resting, 0);

    stepTo(6499);
    EXPECT_EQ(count(overlayList), 0);
    stepTo(6500);
    ASSERT_EQ(count(overlayList), 1);
    EXPECT_EQ(listPayload<ScreenOverlay>(overlayList.first())->kind, OverlayMirror);
    stepTo(6681); // 180 frames of mirror
    EXPECT_EQ(count(overlayList), 0);

    stepTo(7719);
    EXPECT_EQ(transitionProc, nullptr);
    stepTo(endingLastStep);
    EXPECT_EQ(transitionProc, fadeOut);
    EXPECT_EQ(transitionLevel, 0);
    transitionProc = nullptr;

    ASSERT_EQ(endingRelease(), 0);
    EXPECT_EQ(SceneProc, rankingStart);
    EXPECT_EQ(stageMusic, nullptr);
    EXPECT_EQ(endingBackground, nullptr);
    EXPECT_EQ(mapTiles, nullptr);
    EXPECT_EQ(count(endingCards), 0);
    EXPECT_EQ(bulletCount, 0);
}

int transitionRunning() {
    return 0;
}

TEST_F(Ending, AFrameRunsOneStepOrThirtyTwoWithCtrlHeldAndNoneWhileATransitionRuns) {
    ASSERT_EQ(endingLoader(), 0);
    sceneRelease = endingRelease;
    transitionProc = nullptr;
    padHeld = 0;
    ASSERT_EQ(endingFrame(), 0);
    EXPECT_EQ(endingCounter, 1);
    padHeld = PAD_CTRL;
    ASSERT_EQ(endingFrame(), 0);
    EXPECT_EQ(endingCounter, 33);
    transitionProc = transitionRunning;
    ASSERT_EQ(endingFrame(), 0);
    EXPECT_EQ(endingCounter, 33);
    padHeld = 0;
    transitionProc = nullptr;
}

// An uncompressed 24-bit BMP of one grey (the picture loader reads it under any name).
std::vector<uint8_t> greyBmp(int w, int h) {
    int rowBytes = (w * 3 + 3) & ~3;
    uint32_t dataSize = (uint32_t)(rowBytes * h);
    std::vector<uint8_t> out(54 + dataSize, 0x80);
    auto word = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; i++)
            out[at + (size_t)i] = (uint8_t)(v >> (8 * i));
    };
    std::fill(out.begin(), out.begin() + 54, 0);
    out[0] = 'B', out[1] = 'M';
    word(2, 54 + dataSize, 4), word(10, 54, 4), word(14, 40, 4), word(18, (uint32_t)w, 4);
    word(22, (uint32_t)h, 4), word(26, 1, 2), word(28, 24, 2), word(34, dataSize, 4);
    return out;
}

TEST_F(Ending, APictureSmallerThanWhatTheShowCutsFromItFailsTheLoader) {
    struct Case {
        const char* what;
        int bgWidth, bgHeight, sheetWidth, sheetHeight;
        const char* named;
    } cases[] = {
        {"background", 320, 240, 384, 2048, "2/endingbg.jpg is 320×240"},
        {"name sheet", 640, 480, 384, 1024, "talkeffectname.gif is 384×1024"},
    };
    for (const Case& c : cases) {
        archiveClose(&gameArchive);
        std::vector<uint8_t> packed = archive_fixture::literalFile(
            archiveImageBuild(
                {{"2/endingbg.jpg", greyBmp(c.bgWidth, c.bgHeight)},
                 {"2/action/subscene/talkeffectname.gif", greyBmp(c.sheetWidth, c.sheetHeight)}}),
            0xA5);
        ASSERT_EQ(archiveOpenBytes(&gameArchive, packed.data(), packed.size()), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(endingLoader(), 0);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(loaderThread.failed.load()) << c.what;
        EXPECT_NE(said.find(c.named), std::string::npos) << c.what << ": " << said;
        endingRelease();
        loaderThread.failed.store(false);
        loaderThread.loaderAbort.store(0);
        archiveClose(&gameArchive);
    }
}

TEST_F(Ending, EveryTextEncodesFitsAndIsItsOwn) {
    std::set<std::string> seen;
    for (int id = 0; id < endingTextCount; id++) {
        EXPECT_GT(endingTextGlyphs(id), 0) << id;
        EXPECT_STRNE(endingText(id), "") << id;
        EXPECT_TRUE(seen.insert(endingTextSource(id)).second) << id << ": " << endingTextSource(id);
    }
    EXPECT_EQ(endingTextGlyphs(endingTextCount), -1);
}

TEST_F(Ending, EachCardsFirstCaptionNamesTheOneOnItsNamePlate) {
    // The names the name sheet's banners carry (the talks' speakers 0 … 11, the cast 16 … 30;
    // the lantern folk of 31 get a scrolling line only).
    const std::map<int, const char*> plates = {
        {0, "WREN"},      {1, "WREN"},      {2, "MISTRAL"},      {3, "PORTER"},   {4, "GOLDWIN PURSE"},
        {5, "VERDIGRIS"}, {6, "MOSSBEARD"}, {7, "MOTHER EMBER"}, {8, "HALLOWAY"}, {9, "RIME"},
        {10, "RIMEFANG"}, {11, "WARDEN"},   {16, "TAMSIN"},      {17, "ORRIN"},   {18, "LINA"},
        {19, "HOB"},      {20, "SAFFA"},    {21, "KIT AND KAT"}, {22, "ASHE"},    {23, "VELL"},
        {24, "TOCK"},     {25, "NELL"},     {26, "ODE"},         {27, "JUNIPER"}, {28, "COBBLE"},
        {29, "SABLE"},    {30, "MOTH"},
    };
    for (const auto& [card, name] : plates) {
        std::string text = endingTextSource(endingCardFirstText(card));
        EXPECT_NE(text.find(name), std::string::npos) << "card " << card << " shows \"" << text << "\"";
    }
    EXPECT_EQ(endingCardFirstText(12), -1); // 12 … 15 are never shown
}

TEST_F(Ending, OpensWithTheDoorsAfterThePauseMenusEndAndWithAFadeAfterAClear) {
    struct Case {
        int32_t exit;
        SceneFunction transition;
        int32_t counter, level;
    } cases[] = {{ExitToRanking, doorsOpen, 92, -1}, {ExitNone, fadeIn, -1, 0x10000}};
    for (const Case& c : cases) {
        stageExitRequest = c.exit;
        transitionCounter = transitionLevel = -1;
        SceneProc = endingStart;
        ASSERT_EQ(endingStart(), 0);
        EXPECT_EQ(transitionProc, c.transition) << c.exit;
        EXPECT_EQ(transitionCounter, c.counter) << c.exit;
        EXPECT_EQ(transitionLevel, c.level) << c.exit;
        EXPECT_EQ(previousScene, endingStart) << c.exit;
        EXPECT_EQ(SceneProc, endingFrame) << c.exit;
        loaderShutdown();
        ASSERT_EQ(sceneRelease, endingRelease);
        endingRelease();
    }
    stageExitRequest = ExitNone;
    transitionProc = nullptr;
}

TEST_F(Ending, HeldCtrlRunsTheShowInAboutFourSecondsThenTheRankingStarts) {
    stageNo = 8;
    difficulty = DifficultyNormal;
    stageExitRequest = ExitNone;
    SceneProc = endingStart;
    previousScene = nullptr;
    HeadlessConfig config;
    config.frameLimit = 800;
    config.events.push_back(key(0, KEY_CONTROL, true));
    headlessConfigure(config);
    EXPECT_EQ(gameMain(), 0);
    // The show is over and the ranking had its turn: the ending released everything it held.
    EXPECT_GE(endingCounter, endingLastStep);
    EXPECT_EQ(endingBackground, nullptr);
    EXPECT_EQ(stageNo, 8);
    EXPECT_EQ(difficulty, DifficultyNormal);
}

} // namespace
