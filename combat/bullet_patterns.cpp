// The pattern table's dispatch and the hooks the patterns call into other modules through.
#include "combat/bullet_patterns.h"

#include "combat/bullets.h"
#include "combat/enemy_record.h"
#include "combat/pattern_kit.h"

void (*patternEnemySound)(int32_t id);

const PatternEntry& patternEntry(int32_t k) {
    static const PatternEntry* const blocks[4] = {patternBlock0, patternBlock1, patternBlock2, patternBlock3};
    return blocks[(k >> 5) & 3][k & 31];
}

void runShotPattern(Enemy* enemy) {
    int32_t k = enemy->shotPattern;
    if (k >= 0 && k < PatternCount) patternEntry(k).shot(enemy);
}

void runBulletBehaviour(Bullet* bullet) {
    int32_t k = bullet->kind;
    if (k >= 0 && k < PatternCount) patternEntry(k).behaviour(bullet);
}
