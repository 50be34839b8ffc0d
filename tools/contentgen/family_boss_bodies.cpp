// 2/action/boss/bossNNN/bossNNN.gif, the ten boss bodies (keyed): 64×64 cells, 8 to a row, cell c
// at ((c mod 8)·64, (c div 8)·64). Cells 0–3 stand, 4–7 move, 8–9 rise, 10–11 fall, and from 12
// on each boss's own attacks, hurt frames and talk poses in the order of its animation table;
// the left-facing copies start L cells further on (32 for 003, 049 and 052, 24 for 016, 017 and
// 051, 16 for 047, 050 and 053). Boss 048 is never drawn; its sheet holds its unseen shape.
#include <cstdio>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_boss_designs.h"
#include "tools/contentgen/palette.h"

namespace {

const BossDesign designs[BossDesignCount] = {
    {3, 28, 32, 512, pose003, draw003},  {16, 18, 24, 384, pose016, draw016},
    {17, 18, 24, 384, pose017, draw017}, {47, 16, 16, 256, pose047, draw047},
    {48, 16, 0, 256, pose048, draw048},  {49, 32, 32, 512, pose049, draw049},
    {50, 16, 16, 256, pose050, draw050}, {51, 18, 24, 384, pose051, draw051},
    {52, 32, 32, 512, pose052, draw052}, {53, 14, 16, 256, pose053, draw053},
};

Picture bodyCell(const BossDesign& d, int cell, bool mirrored) {
    Canvas canvas(64, 64);
    cairo_t* cr = canvas.cr;
    if (mirrored) {
        cairo_translate(cr, 64, 0);
        cairo_scale(cr, -1, 1);
    }
    BossPose pose = d.pose(cell);
    cairo_save(cr);
    d.draw(cr, pose);
    cairo_restore(cr);
    FinishOptions finish;
    finish.threshold = 0.45;
    return finishCanvas(canvas, finish);
}

} // namespace

const BossDesign& bossDesign(int index) {
    return designs[index];
}

int buildBossBodies(BuildContext& context) {
    int failed = 0;
    for (const BossDesign& d : designs) {
        Picture sheet = pictureBlank(512, d.sheetHeight);
        for (int c = 0; c < d.cells; c++) {
            pictureBlit(sheet, bodyCell(d, c, false), (c % 8) * 64, (c / 8) * 64);
            if (d.leftOffset > 0) {
                int m = c + d.leftOffset;
                pictureBlit(sheet, bodyCell(d, c, true), (m % 8) * 64, (m / 8) * 64);
            }
        }
        char name[64];
        std::snprintf(name, sizeof name, "2/action/boss/boss%03d/boss%03d.gif", d.number, d.number);
        failed |= writePicture(context, name, sheet, true);
    }
    return failed;
}
