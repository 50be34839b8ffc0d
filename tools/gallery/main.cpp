// vantor-gallery: fires each shot pattern from a fixed point on an empty stage and writes a contact
// sheet of twelve frames per pattern, so that a designer can see all 128 at a glance.
//
//   vantor-gallery [--data DIR] [--out DIR] [PATTERN …]
//
// DIR defaults: data/ and gallery/ beside the executable. Without pattern numbers it draws all.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "combat/bullet_patterns.h"
#include "combat/bullets.h"
#include "combat/enemy_record.h"
#include "graphics/blit_fill.h"
#include "graphics/blit_pixel.h"
#include "graphics/clip.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "resources/archive.h"
#include "shell/sine.h"
#include "stage/popup.h"
#include "stage/screen_overlays.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"
#include "tools/gallery/gallery_setup.h"

namespace {

// The frames shown, in order: early volleys, the turns and the late phases of long patterns.
const int32_t shownFrames[12] = {10, 30, 60, 90, 120, 160, 200, 250, 300, 360, 430, 520};
const int sheetColumns = 4, sheetRows = 3, cellW = 320, cellH = 240, gap = 4;

// A twilight backdrop with a 64-pixel grid, so speeds and sizes can be read off the picture.
void drawBackdrop(uint16_t* bits, int pitch) {
    for (int y = 0; y < 480; y++) {
        uint32_t r = 4 + y * 6 / 480, g = 6 + y * 10 / 480, b = 12 + y * 6 / 480;
        uint16_t c = (uint16_t)((r << 11) | (g << 5) | b);
        for (int x = 0; x < 640; x++)
            bits[y * pitch + x] = (x % 64 == 0 || y % 64 == 0) ? (uint16_t)(c + 0x0841) : c;
    }
}

void drawMarkers(uint16_t* bits, int pitch) {
    int32_t px = (player.x >> 16) - cameraX, py = (player.y >> 16) - cameraY;
    uint16_t body = player.reflectTimer > 0 ? 0x8FFD : 0x2E77;
    drawLine(bits, pitch, px + 22, py, px + 40, py, body);
    drawLine(bits, pitch, px + 22, py + 63, px + 40, py + 63, body);
    drawLine(bits, pitch, px + 22, py, px + 22, py + 63, body);
    drawLine(bits, pitch, px + 40, py, px + 40, py + 63, body);
    fillRectExact(bits, pitch, px + 30, py + 30, px + 33, py + 33, 0xFFFF);
    for (int d = -10; d <= 10; d++) {
        putPixel(bits, pitch, galleryEnemyX + d, galleryEnemyY, 0xFDA0);
        putPixel(bits, pitch, galleryEnemyX, galleryEnemyY + d, 0xFDA0);
    }
}

void renderFrame(uint16_t* frame) {
    drawBackdrop(frame, 640);
    drawBulletEffects(frame, 640);
    drawBullets(frame, 640);
    drawMarkers(frame, 640);
    popupDraw(frame, 640);
    drawScreenOverlays(frame, 640);
}

// Halves a 640×480 frame into its cell of the contact sheet (RGB, 8 bits a channel).
void placeCell(const uint16_t* frame, std::vector<uint8_t>& sheet, int sheetW, int cell) {
    int ox = gap + (cell % sheetColumns) * (cellW + gap), oy = gap + (cell / sheetColumns) * (cellH + gap);
    for (int y = 0; y < cellH; y++) {
        for (int x = 0; x < cellW; x++) {
            uint32_t r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; k++) {
                uint16_t p = frame[(2 * y + k / 2) * 640 + 2 * x + k % 2];
                r += (p >> 11) << 3;
                g += ((p >> 5) & 63) << 2;
                b += (p & 31) << 3;
            }
            uint8_t* out = &sheet[((size_t)(oy + y) * sheetW + ox + x) * 3];
            out[0] = (uint8_t)(r / 4);
            out[1] = (uint8_t)(g / 4);
            out[2] = (uint8_t)(b / 4);
        }
    }
}

int drawPattern(int32_t k, const std::filesystem::path& outDir) {
    GallerySetup setup = gallerySetup(k);
    screenOverlaysClear();
    Enemy enemy;
    galleryStart(k, setup, &enemy);
    int sheetW = gap + sheetColumns * (cellW + gap), sheetH = gap + sheetRows * (cellH + gap);
    std::vector<uint8_t> sheet((size_t)sheetW * sheetH * 3, 24);
    std::vector<uint16_t> frame(640 * 480);
    int cell = 0;
    for (int32_t f = 0; f <= shownFrames[11]; f++) {
        galleryStep(setup, &enemy, f);
        ageScreenOverlays();
        if (f != shownFrames[cell]) continue;
        renderFrame(frame.data());
        placeCell(frame.data(), sheet, sheetW, cell++);
    }
    char name[32];
    std::snprintf(name, sizeof name, "pattern%03d.png", k);
    std::string path = (outDir / name).string();
    if (!stbi_write_png(path.c_str(), sheetW, sheetH, 3, sheet.data(), sheetW * 3)) {
        std::fprintf(stderr, "vantor-gallery: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s  (%d bullets, %d effects at frame %d)\n", path.c_str(), bulletCount, bulletEffectCount,
                shownFrames[11]);
    return 0;
}

// The stage around the patterns: the sheets, the pop-up font and an empty map with no walls.
int openStage(const std::filesystem::path& dataDir) {
    sinTableBuild();
    setClipRect(640, 480);
    std::string archive = (dataDir / "2.bzo").string();
    if (archiveOpen(&gameArchive, archive.c_str()) != 0) {
        std::fprintf(stderr, "vantor-gallery: cannot open %s (build the data folder first)\n", archive.c_str());
        return 1;
    }
    if (loadBulletSheets() != 0 || popupLoad() != 0) return 1;
    std::vector<uint8_t> empty(64 * 64, 0);
    mapBuildTiles(64, 64, empty.data());
    for (uint32_t& a : tileAttr)
        a = 0;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path here = std::filesystem::weakly_canonical(std::filesystem::absolute(argv[0])).parent_path();
    std::filesystem::path dataDir = here / "data", outDir = here / "gallery";
    std::vector<int32_t> patterns;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (arg == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos && std::atoi(arg.c_str()) < 128) {
            patterns.push_back(std::atoi(arg.c_str()));
        } else {
            std::fprintf(stderr, "usage: vantor-gallery [--data DIR] [--out DIR] [PATTERN 0-127 ...]\n");
            return 2;
        }
    }
    if (patterns.empty())
        for (int32_t k = 0; k < 128; k++)
            patterns.push_back(k);
    if (openStage(dataDir) != 0) return 1;
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    int failures = 0;
    for (int32_t k : patterns)
        failures += drawPattern(k, outDir);
    bulletsRelease();
    popupRelease();
    archiveClose(&gameArchive);
    return failures ? 1 : 0;
}
