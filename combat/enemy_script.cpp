// The enemy script: the text format, loading the stage's file and walking it to spawn enemies.
#include <cstdio>

#include "combat/enemies.h"
#include "resources/archive.h"
#include "resources/number_fields.h"
#include "stage/stage_globals.h"

ObjectList enemyScript;

namespace {

// The walk over enemyScript: where the next frame starts and how many entries it examined.
ObjectNode* walkPosition;
int32_t walkCounter;

// The 14 fields in file order; the flags are written in hexadecimal.
void storeField(void* context, int32_t index, const char* text) {
    EnemyScriptEntry* e = static_cast<EnemyScriptEntry*>(context);
    if (index == 0) *e = EnemyScriptEntry{};
    int32_t* fields[EnemyScriptFields] = {
        &e->spawnX,    &e->spawnY,       &e->graphic,     &e->moveKind,    &e->animLoops,
        &e->hp,        &e->shotInterval, &e->shotPattern, &e->bulletClass, &e->laserInterval,
        &e->laserKind, &e->colour,       &e->burst,       &e->flags};
    *fields[index] = index == EnemyScriptFields - 1 ? (int32_t)hexFieldValue(text) : decimalFieldValue(text);
}

// A full entry waits for the camera.
void addEntry(void* context) {
    EnemyScriptEntry* e = static_cast<EnemyScriptEntry*>(context);
    e->state = EntryWaiting;
    e->savedAge = 0;
    listPushFront(&enemyScript, *e);
}

bool outsideMargin(int32_t px, int32_t py, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return px < cameraX - left || px > cameraX + right || py < cameraY - top || py > cameraY + bottom;
}

// Step 1 of the walk for a waiting entry: the spawn window is open at both ends.
void trySpawn(EnemyScriptEntry* e) {
    int32_t px = scriptTilePixels(e->spawnX), py = scriptTilePixels(e->spawnY);
    bool inside = cameraX - 200 < px && px < cameraX + 840 && cameraY - 200 < py && py < cameraY + 680;
    if (!inside || enemyCount >= EnemyLimit) return;
    enemyCount++;
    createEnemy(e, px << 16, py << 16);
    e->state = EntrySpent;
    // The two appearance effects alternate with the effect count.
    if (enemyEffectCount < EnemyEffectLimit) {
        int32_t kind = ((enemyEffectCount + 1) & 1) ? EnemyEffectAppearA : EnemyEffectAppearB;
        addEnemyEffect(kind, px << 16, py << 16, 0, 0);
    }
}

} // namespace

const char* enemyScriptFile(int32_t stage, int32_t difficultyIndex) {
    static char name[32];
    if (stage == 0) return "2/action/enemy/e0a.txt";
    if (stage == 9) return "2/action/enemy/eta.txt";
    static const char letters[4] = {'e', 'n', 'h', 'i'};
    std::snprintf(name, sizeof name, "2/action/enemy/e%d%c.txt", (int)stage, letters[difficultyIndex & 3]);
    return name;
}

int32_t parseEnemyScript(const char* text, int32_t count) {
    EnemyScriptEntry entry{};
    return splitNumberFields(text, count, EnemyScriptFields, EnemyScriptFieldLength, &entry, &storeField,
                             &addEntry);
}

int loadEnemyScript() {
    const char* name = enemyScriptFile(stageNo, difficulty);
    if (archiveLoad(&gameArchive, name) != 0) {
        std::fprintf(stderr, "vantor: the enemy script %s is missing\n", name);
        return 1;
    }
    parseEnemyScript(reinterpret_cast<const char*>(gameArchive.lastData), (int32_t)gameArchive.lastSize);
    return 0;
}

void enemyScriptReset() {
    listFreeAll(&enemyScript);
    walkPosition = nullptr;
    walkCounter = 0;
}

void spawnEnemiesFromScript() {
    ObjectNode* n = walkPosition != nullptr ? walkPosition : enemyScript.first();
    walkPosition = nullptr;
    for (; n != nullptr; n = n->next) {
        EnemyScriptEntry* e = listPayload<EnemyScriptEntry>(n);
        if (e->state == EntryWaiting) {
            trySpawn(e);
        } else if (e->state == EntryStrayed) {
            if (outsideMargin(scriptTilePixels(e->spawnX), scriptTilePixels(e->spawnY), 300, 300, 940, 780))
                e->state = EntryWaiting;
        }
        if (++walkCounter >= 10) {
            walkCounter = 0;
            walkPosition = n;
            return;
        }
    }
}
