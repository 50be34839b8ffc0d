// The enemy-script compiler: readable sources to the game's text, and the errors with file and
// line for unknown names, values out of range and malformed lines.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "combat/enemies.h"
#include "combat/lasers.h"
#include "graphics/surface.h"
#include "resources/archive.h"
#include "stage/stage_globals.h"
#include "tools/contentgen/enemy_script_source.h"

namespace {

// The column order most cases below share. It ends in its own line feed and so takes up exactly
// one line of the source, which the line numbers expected by the error cases rely on.
const char* header = "columns x y look move loops hp shot-every pattern bullet laser-every laser colour burst flags\n";

EnemyNameList names() {
    EnemyNameList n;
    EnemyScriptError error;
    EXPECT_EQ(enemyNamesParse("names.txt", "pattern aimed 1  # one shot\nbullet pellet 5\n", &n, &error), 0);
    return n;
}

TEST(EnemySource, CompilesNamesAndNumbersToFourteenFields) {
    std::string out;
    EnemyScriptError error;
    // In the second row petal-bee becomes 1 and bob 17, aimed and pellet become 1 and 5 through
    // names(), and the three flags joined by + merge into the single value 64. A lone dash becomes
    // 0. The third row shows that plain numbers may stand in for names, with hp 18 and pattern 127
    // at their upper limits.
    std::string text = std::string("# a comment line\n") + header +
                       "enemy 19 4 sprout bob-small 120 1 - - - - none green 1 -\n"
                       "enemy 25 5 petal-bee bob 90 2 160 aimed pellet 300 cage gold 3 aura1+shock+halo  # tail\n"
                       "enemy 2 3 15 19 0 18 0 127 63 0 7 7 255 shooting\n";
    ASSERT_EQ(enemyScriptCompile("t.txt", text, names(), 82, 16, &out, &error), 0) << error.text();
    EXPECT_EQ(out, "19,4,0,18,120,1,0,0,0,0,0,3,1,0\n"
                   "25,5,1,17,90,2,160,1,5,300,5,2,3,64\n"
                   "2,3,15,19,0,18,0,127,63,0,7,7,255,1\n");
}

TEST(EnemySource, ColumnsMayComeInAnyOrder) {
    std::string out;
    EnemyScriptError error;
    // Flags and hp lead the source line, yet the output still starts with x and y, has hp 3 in
    // sixth place and ends with halo's 40. Values are matched to fields by column name, not by
    // position.
    std::string text = "columns flags hp x y look move loops shot-every pattern bullet laser-every laser colour burst\n"
                       "enemy halo 3 7 8 gate-eye still 10 - - - - none red 0\n";
    // With a map size of 0 by 0 the position 7, 8 is still accepted, so zero sizes switch the map
    // check off.
    ASSERT_EQ(enemyScriptCompile("t.txt", text, names(), 0, 0, &out, &error), 0) << error.text();
    EXPECT_EQ(out, "7,8,15,0,10,3,0,0,0,0,0,0,0,40\n");
}

TEST(EnemySource, TheCompiledTextParsesBackToTheSameEntries) {
    std::string out;
    EnemyScriptError error;
    std::string text = std::string(header) + "enemy 25 5 petal-bee bob 90 2 160 aimed pellet 300 cage gold 3 halo\n";
    ASSERT_EQ(enemyScriptCompile("t.txt", text, names(), 0, 0, &out, &error), 0);
    // The list is global, so it is emptied first to make sure that first() below is the entry
    // parsed here.
    listFreeAll(&enemyScript);
    ASSERT_EQ(parseEnemyScript(out.data(), (int32_t)out.size()), 1);
    const EnemyScriptEntry* e = listPayload<EnemyScriptEntry>(enemyScript.first());
    EXPECT_EQ(e->spawnX, 25);
    EXPECT_EQ(e->laserKind, 5);
    EXPECT_EQ(e->flags, EnemyHalo);
    listFreeAll(&enemyScript);
}

TEST(EnemySource, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* name;
        std::string body;
        int line;
        const char* says;
    } cases[] = {
        {"unknown look", "enemy 1 1 dragon still 0 1 - - - - none red 0 -\n", 3, "unknown look \"dragon\""},
        {"unknown pattern", "enemy 1 1 sprout still 0 1 10 spiral - - none red 0 -\n", 3, "unknown pattern"},
        {"unknown flag", "enemy 1 1 sprout still 0 1 - - - - none red 0 aura9\n", 3, "unknown flag \"aura9\""},
        {"hp out of range", "enemy 1 1 sprout still 0 19 - - - - none red 0 -\n", 3, "hp 19 is outside 0 … 18"},
        {"pattern out of range", "enemy 1 1 sprout still 0 1 10 128 - - none red 0 -\n", 3, "outside 0 … 127"},
        {"negative loops", "enemy 1 1 sprout still -5 1 - - - - none red 0 -\n", 3, "outside"},
        {"off the map", "enemy 82 1 sprout still 0 1 - - - - none red 0 -\n", 3, "right of the map"},
        {"below the map", "enemy 1 16 sprout still 0 1 - - - - none red 0 -\n", 3, "below the map"},
        {"too few values", "enemy 1 1 sprout still 0 1 - - - - none red 0\n", 3, "fourteen values, this one 13"},
        {"a stray word", "\nbanana 1 2\n", 4, "expected \"columns\" or \"enemy\""},
    };
    // The limits are probed one step outside: hp 19 against 18, pattern 128 against 127, and x 82
    // and y 16 on a map of 82 by 16, where positions counted from 0 end at 81 and 15.
    for (const Case& c : cases) {
        std::string out;
        EnemyScriptError error;
        std::string text = std::string("# the course\n") + header + c.body;
        EXPECT_EQ(enemyScriptCompile("content/stages/t/enemies.txt", text, names(), 82, 16, &out, &error), 1)
            << c.name;
        EXPECT_EQ(error.file, "content/stages/t/enemies.txt") << c.name;
        EXPECT_EQ(error.line, c.line) << c.name;
        EXPECT_NE(error.message.find(c.says), std::string::npos) << c.name << ": " << error.message;
    }
}

TEST(EnemySource, HeaderErrors) {
    std::string out;
    EnemyScriptError error;
    EXPECT_EQ(enemyScriptCompile("a.txt", "enemy 1 1 sprout still 0 1 - - - - none red 0 -\n", names(), 0, 0, &out,
                                 &error),
              1);
    EXPECT_NE(error.message.find("before the columns line"), std::string::npos);
    EXPECT_EQ(enemyScriptCompile("a.txt", "columns x y look\n", names(), 0, 0, &out, &error), 1);
    EXPECT_NE(error.message.find("all fourteen"), std::string::npos);
    // This line does hold fourteen names, but x stands twice and flags is absent. A check of the
    // count alone would let it through, so the repeat itself has to be reported.
    EXPECT_EQ(enemyScriptCompile("a.txt", "columns x x y look move loops hp shot-every pattern bullet laser-every laser colour burst\n",
                                 names(), 0, 0, &out, &error),
              1);
    EXPECT_NE(error.message.find("twice"), std::string::npos);
    EnemyNameList n;
    // The names file has its own range check: 200 is above the pattern limit of 127 and is refused
    // before any script uses the name.
    EXPECT_EQ(enemyNamesParse("names.txt", "pattern big 200\n", &n, &error), 1);
    EXPECT_EQ(error.line, 1);
}

TEST(EnemySource, TheTutorialScriptCompilesAgainstItsMap) {
    // A file that cannot be opened reads as an empty string with no error of its own, so a wrong
    // path shows up only in the checks that follow.
    auto read = [](const std::string& path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
    const std::string root = std::string(VANTOR_SOURCE_DIR) + "/content/stages/";
    EnemyNameList list;
    EnemyScriptError error;
    ASSERT_EQ(enemyNamesParse("enemy_names.txt", read(root + "enemy_names.txt"), &list, &error), 0) << error.text();
    std::string out;
    ASSERT_EQ(enemyScriptCompile("t/enemies.txt", read(root + "t/enemies.txt"), list, 82, 16, &out, &error), 0)
        << error.text();
    listFreeAll(&enemyScript);
    EXPECT_GE(parseEnemyScript(out.data(), (int32_t)out.size()), 5);
    listFreeAll(&enemyScript);
}

} // namespace

namespace {

// The generated game archive holds every enemy and laser picture in a size the modules accept,
// and the tutorial's script.
TEST(EnemyData, TheArchiveHoldsTheEnemyAndLaserFiles) {
    ASSERT_EQ(archiveOpen(&gameArchive, (std::string(VANTOR_DATA_ROOT) + "/data/2.bzo").c_str()), 0);
    EXPECT_EQ(loadEnemyImages(), 0);
    EXPECT_EQ(enemyImage->width, 512);
    // This comes to 32 × 31 + 32 = 1024 pixels. The 18 is the highest hp the compiler takes, so
    // raising that limit calls for a wider picture as well.
    EXPECT_GE(enemyToolImage->width, 32 * (18 + 13) + 32) << "a badge for every hit point the compiler allows";
    EXPECT_EQ(loadLaserImages(), 0);
    const char* sounds[] = {"2/action/enemy/dam0.oto",  "2/action/enemy/dead0.oto", "2/action/enemy/dead1.oto",
                            "2/action/enemy/dead2.oto", "2/action/enemy/dead3.oto", "2/action/enemy/shock0.oto",
                            "2/action/lazar/go0.oto",   "2/action/lazar/go1.oto",   "2/action/enemy/eta.txt"};
    for (const char* name : sounds) EXPECT_EQ(archiveLoad(&gameArchive, name), 0) << name;
    // loadEnemyScript takes no argument for the stage, so the tutorial's number has to be in this
    // global before the call.
    stageNo = 9;
    EXPECT_EQ(loadEnemyScript(), 0);
    int entries = 0;
    for (ObjectNode* n = enemyScript.first(); n; n = n->next) entries++;
    EXPECT_GE(entries, 5);
    freeEnemies();
    freeLasers();
    archiveClose(&gameArchive);
}

} // namespace
