// The bosses' files in the game archive: every stage loads its modules with sheets big enough
// for the cells the modules cut, the release empties them, and the two panels draw what they say.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "bosses/boss052.h"
#include "graphics/surface.h"
#include "resources/archive.h"
#include "sound/sound.h"
#include "tests/bosses/boss_fixture.h"

using namespace bosstest;

namespace {

// Checks boss loading against the real game archive. One test goes through stages 0 to 9: it loads
// the stage's modules, compares their sheets with a table of least sizes, spawns a boss and checks
// that the release empties the modules. The other draws module 52's panel and compares its pixels
// with the digits on the tool sheet. Both stop at once if the archive does not open.
struct SheetSizes {
    int32_t module, bodyWidth, bodyHeight, bulletWidth, bulletHeight, effectWidth, effectHeight, toolWidth,
        toolHeight;
};

// Least sizes in pixels for each module; 1 by 1 asks only that the sheet is there.
const SheetSizes sheetTable[] = {
    {3, 512, 512, 1, 1, 512, 64, 1, 1},
    {16, 512, 384, 1, 1, 96, 64, 1, 1},
    {17, 512, 384, 1, 1, 1, 1, 1, 1},
    {47, 512, 256, 1, 1, 1, 1, 1, 1},
    {48, 1, 1, 1, 1, 32, 32, 1, 1},
    {49, 512, 512, 256, 192, 4, 4, 128, 80},
    {50, 512, 256, 1, 1, 32, 32, 1, 1},
    {51, 512, 384, 1, 1, 1, 1, 1, 1},
    {52, 512, 512, 512, 192, 512, 512, 256, 128},
    {53, 512, 256, 1, 1, 1, 1, 1, 1},
};

// Opens the archive for one test and closes it at the end of the scope, also when a failed ASSERT
// returns early.
struct ArchiveOpen {
    ArchiveOpen() {
        soundInit();
        ok = archiveOpen(&gameArchive, (std::string(VANTOR_DATA_ROOT) + "/data/2.bzo").c_str()) == 0;
    }
    ~ArchiveOpen() { archiveClose(&gameArchive); }
    bool ok;
};

} // namespace

TEST(BossData, EveryStageLoadsItsModulesAndTheReleaseEmptiesThem) {
    ArchiveOpen archive;
    ASSERT_TRUE(archive.ok);
    for (int32_t stage = 0; stage <= 9; stage++) {
        SCOPED_TRACE(stage);
        stageNo = stage;
        ASSERT_EQ(loadStageBosses(), 0);
        for (const SheetSizes& s : sheetTable) {
            BossModule* m = bossModule(s.module);
            // A module without a body sheet is not loaded for this stage, so its other sheets are
            // not touched.
            if (m->body == nullptr) continue;
            EXPECT_GE(m->body->width, s.bodyWidth) << s.module;
            EXPECT_GE(m->body->height, s.bodyHeight) << s.module;
            EXPECT_GE(m->bullet->width, s.bulletWidth) << s.module;
            EXPECT_GE(m->bullet->height, s.bulletHeight) << s.module;
            EXPECT_GE(m->effect->width, s.effectWidth) << s.module;
            EXPECT_GE(m->effect->height, s.effectHeight) << s.module;
            EXPECT_GE(m->tool->width, s.toolWidth) << s.module;
            EXPECT_GE(m->tool->height, s.toolHeight) << s.module;
        }
        // Indexed by stage; the 0 of stages 5 and 9 is no module, so nothing spawns there and the
        // release runs without a boss.
        static const int32_t firstModule[10] = {51, 47, 49, 17, 50, 0, 51, 52, 49, 0};
        spawnBoss(firstModule[stage]);
        freeStageBosses();
        EXPECT_EQ(activeBosses.first(), nullptr);
        for (int32_t n : allModules) {
            BossModule* m = bossModule(n);
            EXPECT_EQ(m->body, nullptr);
            EXPECT_EQ(m->panel, nullptr);
            EXPECT_EQ(m->bosses.first(), nullptr);
            EXPECT_EQ(m->sounds[0][0], nullptr);
        }
    }
    // The stages that share a module and the ones without a boss.
    stageNo = 5;
    ASSERT_EQ(loadStageBosses(), 0);
    for (int32_t n : allModules)
        EXPECT_EQ(bossModule(n)->body, nullptr);
    freeStageBosses();
}

TEST(BossData, TheSwordsmansPanelShowsItsHitPointsInTwoDigits) {
    ArchiveOpen archive;
    ASSERT_TRUE(archive.ok);
    BossStage stage({"....", "####"}, 7, DifficultyEasy);
    ASSERT_EQ(loadStageBosses(), 0);
    spawnBoss(52);
    BossModule& m = *bossModule(52);
    uint16_t *panel, *tool;
    int panelPitch, toolPitch;
    // Zero pixels of the tool sheet are skipped, as the panel's background may show there. Digit 6
    // starts at column 16 × 6 = 96 of row 64. The pointers are captured by reference, so both
    // surfaces must be locked before the call.
    auto sameCell = [&](int px0, int py0, int digit) {
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 16; x++) {
                uint16_t d = tool[(64 + y) * toolPitch + 16 * digit + x];
                if (d != 0 && panel[(py0 + y) * panelPitch + px0 + x] != d) return false;
            }
        return true;
    };
    // 4 must show a leading zero, 16 a digit in each place.
    for (auto [hp, tens, units] : {std::tuple{4, 0, 4}, std::tuple{16, 1, 6}}) {
        bossOf(52)->hp = hp;
        boss052DrawPanel(bossOf(52));
        ASSERT_TRUE(surfaceLock(m.panel, &panel, &panelPitch));
        ASSERT_TRUE(surfaceLock(m.tool, &tool, &toolPitch));
        EXPECT_TRUE(sameCell(96, 16, tens)) << hp;
        EXPECT_TRUE(sameCell(112, 16, units)) << hp;
        surfaceUnlock(m.tool);
        surfaceUnlock(m.panel);
        EXPECT_EQ(bossOf(52)->hpShown, hp);
    }
    freeStageBosses();
}
