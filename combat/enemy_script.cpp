// The enemy script: the text format, loading the stage's file and walking it to spawn enemies.
#include <cstdio>

#include "combat/enemies.h"
#include "resources/archive.h"
#include "stage/stage_globals.h"

ObjectList enemyScript;

namespace {

// The walk over enemyScript: where the next frame starts and how many entries it examined.
ObjectNode* walkPosition;
int32_t walkCounter;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The C library's atoi without its undefined overflow: blanks, a sign, then digits.
int32_t decimalField(const char* s) {
    while (isBlank(*s)) s++;
    bool negative = *s == '-';
    if (*s == '-' || *s == '+') s++;
    uint32_t value = 0;
    for (; *s >= '0' && *s <= '9'; s++) value = value * 10u + (uint32_t)(*s - '0');
    return (int32_t)(negative ? 0u - value : value);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// strtoul with base 16, kept to 32 bits: blanks, a sign, an optional 0x, then hex digits.
int32_t hexField(const char* s) {
    while (isBlank(*s)) s++;
    bool negative = *s == '-';
    if (*s == '-' || *s == '+') s++;
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X') && hexDigit(s[2]) >= 0) s += 2;
    uint32_t value = 0;
    bool overflow = false;
    for (; hexDigit(*s) >= 0; s++) {
        if (value > 0x0FFFFFFFu) overflow = true;
        value = value * 16u + (uint32_t)hexDigit(*s);
    }
    if (overflow) value = 0xFFFFFFFFu;
    return (int32_t)(negative ? 0u - value : value);
}

void storeField(EnemyScriptEntry* e, int32_t index, const char* text) {
    int32_t* fields[EnemyScriptFields] = {&e->spawnX,        &e->spawnY,      &e->graphic,     &e->moveKind,
                                          &e->animLoops,     &e->hp,          &e->shotInterval, &e->shotPattern,
                                          &e->bulletClass,   &e->laserInterval, &e->laserKind,  &e->colour,
                                          &e->burst,         &e->flags};
    *fields[index] = index == EnemyScriptFields - 1 ? hexField(text) : decimalField(text);
}

bool outsideMargin(int32_t px, int32_t py, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return px < cameraX - left || px > cameraX + right || py < cameraY - top || py > cameraY + bottom;
}

// Step 1 of the walk for a waiting entry: the spawn window is open at both ends.
void trySpawn(EnemyScriptEntry* e) {
    int32_t px = 64 * e->spawnX, py = 64 * e->spawnY;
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
    char field[EnemyScriptFieldLength + 1];
    int32_t length = 0, index = 0, added = 0;
    EnemyScriptEntry entry{};
    for (int32_t i = 0;; i++) {
        char c = i < count ? text[i] : '\0';
        if (c == '\0') return added; // an unfinished entry is dropped
        if (c != ',' && c != '\n') {
            // A longer field keeps its first characters.
            if (length < EnemyScriptFieldLength) field[length++] = c;
            continue;
        }
        field[length] = '\0';
        if (index == 0) entry = EnemyScriptEntry{};
        storeField(&entry, index, field);
        length = 0;
        if (++index == EnemyScriptFields) {
            entry.state = EntryWaiting;
            entry.savedAge = 0;
            listPushFront(&enemyScript, entry);
            added++;
            index = 0;
        }
        if (i + 1 >= count || text[i + 1] == '\0') return added;
    }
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
            if (outsideMargin(64 * e->spawnX, 64 * e->spawnY, 300, 300, 940, 780)) e->state = EntryWaiting;
        }
        if (++walkCounter >= 10) {
            walkCounter = 0;
            walkPosition = n;
            return;
        }
    }
}
