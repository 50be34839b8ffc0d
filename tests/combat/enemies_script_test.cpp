// The enemy script text, the spawn window, the script walk, strays coming back with their age,
// and the enemy limit.
#include <gtest/gtest.h>

#include "tests/combat/enemies_fixture.h"

using namespace enemytest;

namespace {

const std::string fourteen = "1,2,3,4,5,6,7,8,9,10,11,12,13,4a";

struct ParseCase {
    const char* name;
    std::string text;
    int32_t entries;
};

TEST(EnemyScript, FieldCountsAndTheFinalSeparator) {
    const ParseCase cases[] = {
        {"fourteen fields and a line feed", fourteen + "\n", 1},
        {"fourteen fields without it", fourteen, 0},
        {"fourteen fields and a comma", fourteen + ",", 1},
        {"twenty-seven fields", fourteen + "\n1,2,3,4,5,6,7,8,9,10,11,12,13\n", 1},
        {"twenty-eight fields", fourteen + "\n" + fourteen + "\n", 2},
        {"an empty file", "", 0},
        {"one line feed", "\n", 0},
        {"fourteen empty lines", std::string(14, '\n'), 1},
    };
    for (const ParseCase& c : cases) {
        EnemyStage stage;
        EXPECT_EQ(parse(c.text), c.entries) << c.name;
        EXPECT_EQ((int32_t)entries().size(), c.entries) << c.name;
    }
}

TEST(EnemyScript, FieldValuesStateAndOrder) {
    EnemyStage stage;
    ASSERT_EQ(parse(fourteen + "\n" + " -7,+3,x9,0,0,0,0,0,0,0,0,0,0,0x40\n"), 2);
    std::vector<EnemyScriptEntry*> list = entries();
    // The newest entry (the file's last) comes first.
    EXPECT_EQ(list[0]->spawnX, -7);
    EXPECT_EQ(list[0]->spawnY, 3);
    EXPECT_EQ(list[0]->graphic, 0) << "a non-numeric field reads as 0";
    EXPECT_EQ(list[0]->flags, 0x40);
    const EnemyScriptEntry& e = *list[1];
    EXPECT_EQ(e.spawnX, 1);
    EXPECT_EQ(e.moveKind, 4);
    EXPECT_EQ(e.burst, 13);
    EXPECT_EQ(e.flags, 0x4A);
    EXPECT_EQ(e.state, EntryWaiting);
    EXPECT_EQ(e.savedAge, 0);
}

TEST(EnemyScript, CarriageReturnStaysInTheLastFieldOfALine) {
    EnemyStage stage;
    // The CR ends the hexadecimal number; on a line of single fields the next field starts with it.
    ASSERT_EQ(parse("1,2,3,4,5,6,7,8,9,10,11,12,13,4a\r\n"), 1);
    EXPECT_EQ(entries()[0]->flags, 0x4A);
    ASSERT_EQ(parse("1\r\n2\r\n3,4,5,6,7,8,9,10,11,12,13,ff\r\n"), 1);
    EXPECT_EQ(entries()[0]->spawnX, 1);
    EXPECT_EQ(entries()[0]->spawnY, 2);
    EXPECT_EQ(entries()[0]->flags, 0xFF);
}

TEST(EnemyScript, ThirtyCharacterFields) {
    EnemyStage stage;
    std::string thirty = std::string(29, ' ') + "7";
    std::string longer = std::string(30, ' ') + "7";
    ASSERT_EQ(parse(thirty + "," + longer + ",3,4,5,6,7,8,9,10,11,12,13," + std::string(29, '0') + "5\n"), 1);
    EXPECT_EQ(entries()[0]->spawnX, 7);
    EXPECT_EQ(entries()[0]->spawnY, 0) << "characters past the thirtieth are dropped";
    EXPECT_EQ(entries()[0]->flags, 5);
}

TEST(EnemyScript, NulEndsTheTextAndDropsTheUnfinishedEntry) {
    EnemyStage stage;
    std::string text = fourteen + "\n" + std::string("1,2,3") + '\0' + ",4,5,6,7,8,9,10,11,12,13,4a\n";
    EXPECT_EQ(parse(text), 1);
}

TEST(EnemyScript, FileNamesByStageAndDifficulty) {
    EXPECT_STREQ(enemyScriptFile(0, 3), "2/action/enemy/e0a.txt");
    EXPECT_STREQ(enemyScriptFile(9, 0), "2/action/enemy/eta.txt");
    EXPECT_STREQ(enemyScriptFile(1, 0), "2/action/enemy/e1e.txt");
    EXPECT_STREQ(enemyScriptFile(4, 1), "2/action/enemy/e4n.txt");
    EXPECT_STREQ(enemyScriptFile(8, 2), "2/action/enemy/e8h.txt");
    EXPECT_STREQ(enemyScriptFile(7, 3), "2/action/enemy/e7i.txt");
}

// One waiting entry at pixel (x, y) relative to the camera: whether it spawns on the first frame.
bool spawnsAt(int32_t dx, int32_t dy) {
    EnemyStage stage;
    cameraX = 64 * 40 - dx;
    cameraY = 64 * 30 - dy;
    parse(scriptLine(40, 30));
    spawnEnemiesFromScript();
    return enemyCount == 1;
}

TEST(EnemySpawn, TheWindowIsOpenAtBothEnds) {
    EXPECT_FALSE(spawnsAt(-200, 100));
    EXPECT_TRUE(spawnsAt(-199, 100));
    EXPECT_TRUE(spawnsAt(839, 100));
    EXPECT_FALSE(spawnsAt(840, 100));
    EXPECT_FALSE(spawnsAt(100, -200));
    EXPECT_TRUE(spawnsAt(100, -199));
    EXPECT_TRUE(spawnsAt(100, 679));
    EXPECT_FALSE(spawnsAt(100, 680));
}

TEST(EnemySpawn, CreatesFromTheEntryWithAnAppearanceEffect) {
    EnemyStage stage;
    cameraX = cameraY = 0;
    parse(scriptLine(3, 2, 5, 40, 7, "44"));
    spawnEnemiesFromScript();
    ASSERT_EQ(enemyCount, 1);
    const Enemy* e = enemies()[0];
    EXPECT_EQ(e->x, 192 * px);
    EXPECT_EQ(e->y, 128 * px);
    EXPECT_EQ(e->hp, 5);
    EXPECT_EQ(e->shotInterval, 40);
    EXPECT_EQ(e->shotPattern, 7);
    EXPECT_EQ(e->flags, 0x44);
    EXPECT_EQ(e->script, entries()[0]);
    EXPECT_EQ(entries()[0]->state, EntrySpent);
    ASSERT_EQ(enemyEffectCount, 1);
    EXPECT_EQ(listPayload<EnemyEffect>(enemyEffectList.first())->kind, EnemyEffectAppearA) << "count 1 is odd";
    // Spent entries never spawn again.
    spawnEnemiesFromScript();
    EXPECT_EQ(enemyCount, 1);
}

TEST(EnemySpawn, TheWalkExaminesTenEntriesAFrame) {
    EnemyStage stage;
    cameraX = cameraY = 0;
    std::string text;
    for (int i = 0; i < 25; i++) text += scriptLine(2, 2);
    parse(text);
    spawnEnemiesFromScript();
    EXPECT_EQ(enemyCount, 10);
    spawnEnemiesFromScript();
    EXPECT_EQ(enemyCount, 19) << "the tenth entry of the last frame is examined again first";
}

TEST(EnemySpawn, TwentyLiveEnemiesKeepTheNextOneWaiting) {
    EnemyStage stage;
    cameraX = cameraY = 0;
    std::string text;
    for (int i = 0; i < 21; i++) text += scriptLine(2, 2);
    parse(text);
    for (int f = 0; f < 6; f++) spawnEnemiesFromScript();
    EXPECT_EQ(enemyCount, EnemyLimit);
    int waiting = 0;
    for (EnemyScriptEntry* e : entries()) waiting += e->state == EntryWaiting;
    EXPECT_EQ(waiting, 1);
    // One enemy gone: the waiting entry appears within a few walks.
    damageEnemy(enemyList.first(), AttackHitBurst, 0);
    EXPECT_EQ(enemyCount, EnemyLimit - 1);
    for (int f = 0; f < 3; f++) spawnEnemiesFromScript();
    EXPECT_EQ(enemyCount, EnemyLimit);
    for (EnemyScriptEntry* e : entries()) EXPECT_NE(e->state, EntryWaiting);
}

TEST(EnemySpawn, AStrayComesBackWithItsAge) {
    EnemyStage stage;
    cameraX = cameraY = 0;
    parse(scriptLine(4, 3));
    spawnEnemiesFromScript();
    for (int f = 0; f < 100; f++) updateEnemies();
    ASSERT_EQ(enemyCount, 1);
    EXPECT_EQ(enemies()[0]->age, 100);
    // The camera moves far right: the enemy strays and its entry waits to leave the spawn window.
    cameraX = 2000;
    updateEnemies();
    EXPECT_EQ(enemyCount, 0);
    EnemyScriptEntry* entry = entries()[0];
    EXPECT_EQ(entry->state, EntryStrayed);
    EXPECT_EQ(entry->savedAge, 101) << "the straying frame aged it too";
    // Out of the 300-pixel margin it waits again, and comes back when the camera returns.
    spawnEnemiesFromScript();
    EXPECT_EQ(entry->state, EntryWaiting);
    cameraX = 0;
    spawnEnemiesFromScript();
    ASSERT_EQ(enemyCount, 1);
    EXPECT_EQ(enemies()[0]->age, 101);
}

TEST(EnemySpawn, AStrayNearItsSpawnPointStaysStrayed) {
    EnemyStage stage;
    cameraX = cameraY = 0;
    parse(scriptLine(4, 3, 1, 0, 0, "0", 12)); // drifting down fast
    spawnEnemiesFromScript();
    while (enemyCount == 1) updateEnemies();
    EnemyScriptEntry* entry = entries()[0];
    ASSERT_EQ(entry->state, EntryStrayed);
    for (int f = 0; f < 5; f++) spawnEnemiesFromScript();
    EXPECT_EQ(entry->state, EntryStrayed) << "the spawn point is still inside the margin";
    EXPECT_EQ(enemyCount, 0);
}

// Tile numbers of a damaged script far beyond any map wrap like the game's other 32-bit sums
// (no overflow) and place their enemies far out of view, waiting or strayed.
TEST(EnemySpawn, WildTileNumbersStayFarAway) {
    EnemyStage stage;
    cameraX = cameraY = 0;
    parse(scriptLine(99999999, 2) + scriptLine(2, -99999999));
    for (int f = 0; f < 2; f++)
        spawnEnemiesFromScript();
    EXPECT_EQ(enemyCount, 0);
    for (EnemyScriptEntry* e : entries()) {
        EXPECT_EQ(e->state, EntryWaiting);
        e->state = EntryStrayed;
    }
    spawnEnemiesFromScript();
    for (EnemyScriptEntry* e : entries())
        EXPECT_EQ(e->state, EntryWaiting) << "far outside the margin";
}

} // namespace
