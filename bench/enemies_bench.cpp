// A full action frame of the combat on the tutorial map: 20 enemies (some with auras), 16 lasers
// of all widths, 2048 bullets, 1024 bullet effects, 128 enemy effects and a full list of 512
// dropped items with 128 item effects. BM_CombatFrame times the frame's update (enemies,
// effects, shock waves, bullets, items, lasers), its contact tests and its drawing (map, items,
// bullets, waves, lasers, enemies, effects) in one iteration; the other members time the enemy
// and laser parts alone. Needs data/2.bzo beside the benchmark.
#include "combat/bullets.h"
#include "combat/enemies.h"
#include "combat/lasers.h"
#include "graphics/clip.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "objects/items.h"
#include "objects/player.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/sine.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

namespace {

struct CombatScene {
    Surface* screen = nullptr;
    bool ready = false;
    CombatScene() {
        sinTableBuild();
        setClipRect(640, 480);
        surfaceCreate(&screen, 640, 480);
        std::filesystem::path data = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data/2.bzo";
        if (archiveOpen(&gameArchive, data.string().c_str()) != 0 || loadBulletSheets() != 0 ||
            loadEnemyImages() != 0 || loadLaserImages() != 0 || itemSheetLoad() != 0 ||
            pictureLoad(&gameArchive, "2/action/item/itemeffect.gif", &itemEffectImage, 128, 32) != 0 ||
            pictureLoad(&gameArchive, "2/action/stage/ct.gif", &tileSheet) != 0 ||
            archiveLoad(&gameArchive, "2/action/stage/st.map") != 0 ||
            mapBuild(gameArchive.lastData, gameArchive.lastSize) != 0) {
            std::fprintf(stderr, "enemies_bench: data/2.bzo with the tutorial and combat files is needed\n");
            return;
        }
        ready = true;
        cameraX = 1600;
        cameraY = 400;
        player.x = (cameraX + 40) << 16; // the lower-left corner, kept clear of shots
        player.y = (cameraY + 380) << 16;
        player.hp = 4;
    }
};

CombatScene& scene() {
    static CombatScene s;
    return s;
}

// 0: a stage's usual mix (every fourth enemy with one more aura layer than the last, two with
// halos); 1: the worst case, every enemy with all four layers and a halo.
int auraMix = 0;

int32_t auraFlags(int i) {
    if (auraMix == 1) return EnemyAura1 | EnemyAura2 | EnemyAura3 | EnemyAura4 | EnemyHalo;
    const int32_t layers[4] = {EnemyAura1, EnemyAura1 | EnemyAura2, EnemyAura1 | EnemyAura2 | EnemyAura3,
                               EnemyAura1 | EnemyAura2 | EnemyAura3 | EnemyAura4};
    int32_t flags = i % 4 == 0 ? layers[(i / 4) % 4] : 0;
    return flags | (i % 10 == 1 ? EnemyHalo : 0);
}

void fillEnemies() {
    enemiesReset();
    for (int i = 0; i < EnemyLimit; i++) {
        enemyCount++;
        Enemy* e = createEnemy(nullptr, (cameraX + 280 + 70 * (i % 5)) << 16, (cameraY + 60 + 80 * (i / 5)) << 16);
        e->graphic = i % 16;
        e->hp = 1000000;
        e->moveKind = 13 + i % 6; // swinging: every frame sets a velocity
        e->animLoops = 200;
        e->shotInterval = 40;
        e->shotPattern = 4;
        e->bulletClass = 5;
        e->colour = i % 8;
        e->flags = auraFlags(i);
    }
}

// Sixteen lasers that keep their width: kind 0 runs no timeline. Half blended.
void fillLasers() {
    lasersReset();
    for (int i = 0; i < LaserLimit; i++) {
        laserCount++;
        int32_t flags = i % 2 ? LaserBlended : 0;
        Laser* l = spawnLaser((cameraX + 200) << 16, (cameraY + 20 + 14 * i) << 16, 8 * i, 0xA000, 0, i % 8, 0, 1,
                              flags | LaserHarmless);
        l->width = i % 5;
    }
}

void fillBullets() {
    listFreeAll(&bulletList);
    bulletCount = 0;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> x(0, 639), y(0, 479), angle(0, 511), colour(0, 7);
    const int32_t classes[] = {3, 5, 9, 11, 12, 14, 29, 30, 33, 41, 42, 43, 46, 59, 60, 63};
    while (bulletRoom()) {
        int px, py;
        do {
            px = x(rng);
            py = y(rng);
        } while (px < 240 && py > 240);
        spawnBullet((cameraX + px) << 16, (cameraY + py) << 16, 0, 0, 0, 0, bulletCount % 2 ? 107 : 30,
                    classes[bulletCount % 16], colour(rng), 0, 0, 0, 0, angle(rng));
    }
}

void fillEffects() {
    // The enemies stay young, so none reaches a milestone pause or expires during a long run.
    for (ObjectNode* n = enemyList.first(); n; n = n->next) listPayload<Enemy>(n)->age &= 511;
    std::mt19937 rng(9);
    std::uniform_int_distribution<int> x(0, 639), y(0, 479), colour(0, 7);
    while (bulletEffectRoom())
        addBulletEffect(bulletEffectCount % 3 ? BulletEffectGlint : BulletEffectFragment, (cameraX + x(rng)) << 16,
                        (cameraY + y(rng)) << 16, colour(rng), 0);
    // The enemy effects of a busy moment: deaths, their debris and the appearance rings.
    const int32_t kinds[8] = {EnemyEffectDebris, EnemyEffectDebris, EnemyEffectDebris, EnemyEffectDeathA,
                              EnemyEffectDeathB, EnemyEffectAppearA, EnemyEffectAppearB, EnemyEffectDebris};
    for (int i = 0; enemyEffectCount < EnemyEffectLimit; i++)
        addEnemyEffect(kinds[i % 8], (cameraX + x(rng)) << 16, (cameraY + y(rng)) << 16, colour(rng), 0);
}

// Tops the dropped items and item effects up to their limits, away from the player (half of the
// items resting, half falling or flying), as the frame's culling and pickups thin them out.
void fillItems() {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> x(0, 639), y(0, 479), step(-0x20000, 0x20000);
    while (droppedCount < DroppedItemLimit) {
        int32_t i = droppedCount++;
        int px, py;
        do {
            px = x(rng);
            py = y(rng);
        } while (px < 240 && py > 240);
        spawnItem((cameraX + px) << 16, (cameraY + py) << 16, i & 7);
        if (i & 1) listPayload<DroppedItem>(droppedItems.first())->flags |= ItemLanded;
    }
    while (itemEffectCount < ItemEffectLimit) {
        int32_t i = itemEffectCount++;
        listPushFront(&itemEffects, ItemEffect{(cameraX + x(rng)) << 16, (cameraY + y(rng)) << 16, step(rng),
                                               step(rng), 0x14000, 0x10000, i * 8, i & 1, i & 7});
    }
}

void fillAll() {
    gameRandomSeed(1);
    fillEnemies();
    fillLasers();
    fillBullets();
    listFreeAll(&bulletEffectList);
    bulletEffectCount = 0;
    fillEffects();
    itemsReset();
    fillItems();
}

void combatUpdate() {
    updateEnemies();
    updateEnemyEffects();
    updateShockWaves();
    updateBullets();
    updateBulletEffects();
    itemsUpdate();
    itemEffectsUpdate();
    updateLasers();
    updateLaserEffects();
    checkBulletHits();
    enemiesHitByBursts();
    enemiesHitByChains();
    enemiesTouchingPlayer();
    pickUpItems();
    checkLaserHits();
    shockWavesCancelBullets();
}

void combatDraw(Surface* screen) {
    uint16_t* bits = screen->pixels;
    int32_t pitch = screen->pitch;
    mapDraw(bits, pitch);
    itemsDraw(bits, pitch);
    itemEffectsDraw(bits, pitch);
    drawBullets(bits, pitch);
    drawShockWaves(bits, pitch);
    drawLasers(bits, pitch);
    drawLaserEffects(bits, pitch);
    drawEnemies(bits, pitch);
    drawEnemyEffects(bits, pitch);
    drawBulletEffects(bits, pitch);
}

void counters(benchmark::State& state) {
    state.counters["enemies"] = enemyCount;
    state.counters["lasers"] = laserCount;
    state.counters["bullets"] = bulletCount;
    state.counters["effects"] = bulletEffectCount;
    state.counters["enemyEffects"] = enemyEffectCount;
    state.counters["items"] = droppedCount;
}

// Effects fade within a second, so every 8 frames the pools are topped up off the clock.
void BM_CombatFrame(benchmark::State& state) {
    CombatScene& s = scene();
    if (!s.ready) {
        state.SkipWithError("no data");
        return;
    }
    auraMix = (int)state.range(0);
    fillAll();
    int n = 0;
    for (auto _ : state) {
        if (++n % 8 == 0) {
            state.PauseTiming();
            fillEffects();
            fillItems();
            state.ResumeTiming();
        }
        combatUpdate();
        combatDraw(s.screen);
        benchmark::ClobberMemory();
    }
    counters(state);
}

void BM_EnemiesAndLasersUpdate(benchmark::State& state) {
    if (!scene().ready) {
        state.SkipWithError("no data");
        return;
    }
    fillAll();
    int n = 0;
    for (auto _ : state) {
        if (++n % 8 == 0) {
            state.PauseTiming();
            fillEffects();
            state.ResumeTiming();
        }
        updateEnemies();
        updateEnemyEffects();
        updateLasers();
        updateLaserEffects();
    }
    counters(state);
}

// One drawing member alone: 0 the lasers and their effects, 1 the enemies (3 with every aura),
// 2 the enemy effects.
void BM_CombatDrawPart(benchmark::State& state) {
    CombatScene& s = scene();
    if (!s.ready) {
        state.SkipWithError("no data");
        return;
    }
    auraMix = state.range(0) == 3 ? 1 : 0;
    fillAll();
    uint16_t* bits = s.screen->pixels;
    int32_t pitch = s.screen->pitch;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            drawLasers(bits, pitch);
            drawLaserEffects(bits, pitch);
        }
        if (state.range(0) == 1 || state.range(0) == 3) drawEnemies(bits, pitch);
        if (state.range(0) == 2) drawEnemyEffects(bits, pitch);
        benchmark::ClobberMemory();
    }
    counters(state);
}

} // namespace

BENCHMARK(BM_CombatFrame)->ArgName("allAuras")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemiesAndLasersUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CombatDrawPart)->ArgName("part")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
