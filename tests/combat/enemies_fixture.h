// The bullet tests' small stage with the enemy and laser modules emptied around each test, and
// helpers to write script text and step the enemy frame.
#pragma once
#include <string>
#include <vector>

#include "combat/enemies.h"
#include "combat/lasers.h"
#include "tests/combat/bullet_fixture.h"

namespace enemytest {

using bullettest::px;
using bullettest::viewX;
using bullettest::viewY;

struct EnemyStage : bullettest::BulletStage {
    EnemyStage() : bullettest::BulletStage(DifficultyEasy) {
        enemiesReset();
        lasersReset();
    }
    ~EnemyStage() {
        enemiesReset();
        lasersReset();
        enemyDropItems = nullptr;
    }
};

// One script line: the fourteen fields, the last in hexadecimal.
inline std::string scriptLine(int x, int y, int hp = 1, int shotInterval = 0, int pattern = 0, const char* flags = "0",
                              int moveKind = 0, int laserInterval = 0, int laserKind = 0) {
    return std::to_string(x) + "," + std::to_string(y) + ",0," + std::to_string(moveKind) + ",30," +
           std::to_string(hp) + "," + std::to_string(shotInterval) + "," + std::to_string(pattern) + ",5," +
           std::to_string(laserInterval) + "," + std::to_string(laserKind) + ",2,1," + flags + "\n";
}

inline int32_t parse(const std::string& text) {
    return parseEnemyScript(text.data(), (int32_t)text.size());
}

inline std::vector<EnemyScriptEntry*> entries() {
    std::vector<EnemyScriptEntry*> out;
    for (ObjectNode* n = enemyScript.first(); n; n = n->next) out.push_back(listPayload<EnemyScriptEntry>(n));
    return out;
}

inline std::vector<Enemy*> enemies() {
    std::vector<Enemy*> out;
    for (ObjectNode* n = enemyList.first(); n; n = n->next) out.push_back(listPayload<Enemy>(n));
    return out;
}

// An enemy without a script entry at world pixel (x, y), counted like a spawned one.
inline Enemy* placeEnemy(int32_t x, int32_t y, int32_t hp = 3) {
    enemyCount++;
    Enemy* e = createEnemy(nullptr, x * px, y * px);
    e->hp = hp;
    return e;
}

} // namespace enemytest
