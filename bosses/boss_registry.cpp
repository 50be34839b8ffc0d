// The stage's boss modules: which stage loads which, their resources, spawning, and the loops by
// which the action and talk phases drive every spawned boss.
#include <cstdio>
#include <string>

#include "bosses/boss.h"
#include "bosses/boss_module.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "resources/archive.h"
#include "shell/settings.h"
#include "stage/stage_globals.h"

// Ties boss numbers to modules and stages, and drives the bosses in play. A stage first loads the
// modules its table row names; spawnBoss then makes the boss inside its module and puts the
// module's ops on activeBosses. From there the phase loops reach bosses only through those ops,
// while the talk commands go by number straight to the module. Freeing reads the same table row as
// loading.
extern BossModule boss003, boss016, boss017, boss047, boss048, boss049, boss050, boss051, boss052, boss053;

BossModule* bossModule(int32_t n) {
    switch (n) {
    case 3:
        return &boss003;
    case 16:
        return &boss016;
    case 17:
        return &boss017;
    case 47:
        return &boss047;
    case 48:
        return &boss048;
    case 49:
        return &boss049;
    case 50:
        return &boss050;
    case 51:
        return &boss051;
    case 52:
        return &boss052;
    case 53:
        return &boss053;
    default:
        return nullptr;
    }
}

namespace {

// The modules of each stage, in load order, ended by 0.
const int32_t stageModules[10][3] = {{51, 0}, {47, 48, 0}, {49, 0},    {17, 16, 0}, {50, 0},
                                     {0},     {51, 0},     {52, 3, 0}, {49, 53, 0}, {0}};

// A stage number outside 0 to 9 gives an empty list, so loading and freeing then do nothing.
const int32_t* modulesOfStage() {
    static const int32_t none[1] = {0};
    return stageNo >= 0 && stageNo < 10 ? stageModules[stageNo] : none;
}

// The suffix tells the sheets apart: module 53 with "tool" reads
// 2/action/boss/boss053/boss053tool.gif, and the empty suffix names the body.
int loadSheet(BossModule& m, const char* suffix, Surface** target) {
    char name[96];
    std::snprintf(name, sizeof name, "2/action/boss/boss%03d/boss%03d%s.gif", m.number, m.number, suffix);
    return pictureLoad(&gameArchive, name, target);
}

int loadSound(BossModule& m, int32_t k) {
    char name[96];
    std::snprintf(name, sizeof name, "2/action/boss/boss%03d/%s.oto", m.number, m.soundNames[k]);
    // Each copy is a clip of its own, which lets bossSound start another one while the first still
    // plays.
    for (int32_t i = 0; i < m.soundCopies[k]; i++) {
        if (archiveLoad(&gameArchive, name) != 0 ||
            soundClipCreate(&m.sounds[k][i], gameArchive.lastData, gameArchive.lastSize) != 0) {
            std::fprintf(stderr, "vantor: cannot load %s; the data folder is incomplete\n", name);
            return 1;
        }
        soundSetVolume(m.sounds[k][i], seVolume);
    }
    return 0;
}

} // namespace

// Stops at the first failure and leaves what was already loaded in the module; bossModuleFree is
// what releases it.
int bossModuleLoad(BossModule& m) {
    if (loadSheet(m, "", &m.body) != 0 || loadSheet(m, "tool", &m.tool) != 0 ||
        loadSheet(m, "bullet", &m.bullet) != 0 || loadSheet(m, "effect", &m.effect) != 0)
        return 1;
    if (m.panelWidth > 0 && surfaceCreate(&m.panel, m.panelWidth, m.panelHeight) != 0) {
        std::fprintf(stderr, "vantor: cannot make the panel of boss %03d\n", m.number);
        return 1;
    }
    for (int32_t k = 0; k < m.soundCount; k++)
        if (loadSound(m, k) != 0) return 1;
    return 0;
}

void bossModuleFree(BossModule& m) {
    listFreeAll(&m.bosses);
    listFreeAll(&m.projectiles);
    listFreeAll(&m.effects);
    // Goes over every slot and not just soundCount, so the same code serves a module whose load
    // stopped halfway.
    for (int32_t k = 0; k < BossSoundLimit; k++)
        for (int32_t i = 0; i < BossCopyLimit; i++)
            soundClipRelease(&m.sounds[k][i]);
    surfaceRelease(&m.body);
    surfaceRelease(&m.tool);
    surfaceRelease(&m.bullet);
    surfaceRelease(&m.effect);
    surfaceRelease(&m.panel);
}

// Replaces whatever the module held, so a module has one boss at a time. Start positions are whole
// map pixels and become 16.16 here.
Boss* bossModuleCreate(BossModule& m) {
    listFreeAll(&m.bosses);
    listFreeAll(&m.projectiles);
    listFreeAll(&m.effects);
    Boss b{};
    b.x = m.startX << 16;
    b.y = m.startY << 16;
    // hpShown starts equal to hp, so a redraw that waits for the two to differ does not come from
    // this; the first panel picture is left to onCreate.
    b.hp = b.hpShown = m.hpBase + m.hpPerDifficulty * (int32_t)difficulty;
    b.flags = BossFrozen;
    b.anim.sequence = 0;
    // Sequence 0 must have at least one pair: its first cell and duration are the opening picture,
    // for boss 053 cell 0 for 30 frames.
    b.anim.frame = (int32_t)m.sequences[0][0];
    b.anim.framesLeft = (int32_t)m.sequences[0][1];
    Boss* boss = listPushFront(&m.bosses, b);
    // The hook runs after the push because it must change the record in the list, not the local b.
    if (m.onCreate) m.onCreate(boss);
    return boss;
}

int loadStageBosses() {
    // The result of bossModule is used without a null test, so each number in stageModules needs a
    // case there.
    for (const int32_t* n = modulesOfStage(); *n; n++)
        if (bossModuleLoad(*bossModule(*n)) != 0) return 1;
    return 0;
}

// Call it while stageNo still names the loaded stage, since the modules to free are looked up
// again.
void freeStageBosses() {
    listFreeAll(&activeBosses);
    for (const int32_t* n = modulesOfStage(); *n; n++)
        bossModuleFree(*bossModule(*n));
}

// Only stops the bosses from being driven. The modules keep their sheets and lists until the next
// spawn or free.
void resetStageBosses() {
    listFreeAll(&activeBosses);
}

// The new boss goes to the front, so the latest spawned is stepped and drawn first.
void spawnBoss(int32_t n) {
    BossModule* m = bossModule(n);
    if (!m) return;
    bossModuleCreate(*m);
    listPushFront(&activeBosses, m->ops);
}

namespace {
// Slot is a member of BossOps fixed at compile time. It is called without a null test, so modules
// fill unused slots with emptyStep or emptyDraw.
template <void (*BossOps::*Slot)()> void runSlot() {
    for (ObjectNode* n = activeBosses.first(); n; n = n->next)
        (listPayload<BossOps>(n)->*Slot)();
}
template <void (*BossOps::*Slot)(uint16_t*, int32_t)> void drawSlot(uint16_t* bits, int32_t pitch) {
    for (ObjectNode* n = activeBosses.first(); n; n = n->next)
        (listPayload<BossOps>(n)->*Slot)(bits, pitch);
}
} // namespace

// One boss finishes all its steps before the next begins. The next node is read after them, so a
// step must not remove its own entry from activeBosses.
void updateBosses() {
    for (ObjectNode* n = activeBosses.first(); n; n = n->next) {
        BossOps* ops = listPayload<BossOps>(n);
        ops->act();
        ops->animate();
        ops->updateProjectiles();
        ops->updateEffects();
    }
}

// Uses move and animatePose in place of act and animate, while projectiles and effects go on as in
// a fight.
void updateBossesInTalk() {
    for (ObjectNode* n = activeBosses.first(); n; n = n->next) {
        BossOps* ops = listPayload<BossOps>(n);
        ops->move();
        ops->animatePose();
        ops->updateProjectiles();
        ops->updateEffects();
    }
}

void bossesHitTest() {
    runSlot<&BossOps::hitTest>();
}
void bossesTouchTest() {
    runSlot<&BossOps::touchTest>();
}
void drawBossBodies(uint16_t* bits, int32_t pitch) {
    drawSlot<&BossOps::drawBody>(bits, pitch);
}
void drawBossProjectiles(uint16_t* bits, int32_t pitch) {
    drawSlot<&BossOps::drawProjectiles>(bits, pitch);
}
void drawBossEffects(uint16_t* bits, int32_t pitch) {
    drawSlot<&BossOps::drawEffects>(bits, pitch);
}

// ---- the talk commands' accessors ----

void bossSetPose(int32_t n, int32_t kind) {
    BossModule* m = bossModule(n);
    if (m && m->setPose && moduleBoss(*m)) m->setPose(kind);
}
// Gives the 16.16 position, or 0 when the module, its accessor or its boss is absent, so 0 alone
// does not prove that a boss is there.
int32_t bossX(int32_t n) {
    BossModule* m = bossModule(n);
    Boss* b = m && m->hasBossX ? moduleBoss(*m) : nullptr;
    return b ? b->x : 0;
}
int32_t bossY(int32_t n) {
    BossModule* m = bossModule(n);
    Boss* b = m && m->hasBossY ? moduleBoss(*m) : nullptr;
    return b ? b->y : 0;
}
void bossPlaySound(int32_t n, int32_t k) {
    BossModule* m = bossModule(n);
    // Unlike poses and effects, a sound needs no boss in the module's list.
    if (m && m->playSound) m->playSound(k);
}
void bossSpawnEffect(int32_t n, int32_t x, int32_t y) {
    BossModule* m = bossModule(n);
    if (m && m->spawnEffect && moduleBoss(*m)) m->spawnEffect(x, y);
}
