// Fuzz entry for the enemy script text (libFuzzer): any bytes go through parseEnemyScript, which
// must count exactly the entries it linked in, never more than a fourteenth of the separators,
// and leave every entry waiting. The script walk then runs over the result once.
#include "combat/enemies.h"
#include "stage/stage_globals.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The spawn walk's partners, kept to what the walk needs here.
int32_t enemyCount, enemyEffectCount;
Enemy* createEnemy(EnemyScriptEntry*, int32_t, int32_t) {
    return nullptr;
}
EnemyEffect* addEnemyEffect(int32_t, int32_t, int32_t, int32_t, int32_t) {
    enemyEffectCount = 0;
    return nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    enemyScriptReset();
    int32_t added = parseEnemyScript(reinterpret_cast<const char*>(data), (int32_t)size);
    size_t separators = 0;
    for (size_t i = 0; i < size && data[i] != 0; i++) separators += data[i] == ',' || data[i] == '\n';
    int32_t linked = 0;
    for (ObjectNode* n = enemyScript.first(); n; n = n->next) {
        linked++;
        if (listPayload<EnemyScriptEntry>(n)->state != EntryWaiting) std::abort();
    }
    if (linked != added || (size_t)added > separators / EnemyScriptFields) std::abort();
    enemyCount = 0;
    cameraX = cameraY = 0;
    for (int frame = 0; frame < 3; frame++) spawnEnemiesFromScript();
    enemyScriptReset();
    return 0;
}
