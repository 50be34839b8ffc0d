// The tutorial's tile sheet 2/action/stage/ct.gif: 1024×256, 16 tiles of 64×64 a row, keyed.
// Each tile of content/stages/t/tiles.txt is drawn at the cell its code gives (x = code % 16 × 64,
// y = code / 16 × 64) by the painter of its name; cells no tile names stay transparent. Ground
// tiles fill their cell and repeat seamlessly side by side and one above the other; their walking
// surface is the top edge of the cell, where the player's feet stand. Light from the upper left.
#include <cmath>
#include <functional>
#include <map>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_stage_tiles_t_paint.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/stage_map_source.h"
#include "tools/contentgen/stage_tile_sheet.h"

namespace {

const int sheetWidth = 1024, sheetHeight = 256;

using Painter = std::function<void(cairo_t*, Rng&)>;

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"grass", [](cairo_t* cr, Rng& r) { paintGrass(cr, r, false, false); }},
        {"grass-left", [](cairo_t* cr, Rng& r) { paintGrass(cr, r, true, false); }},
        {"grass-right", [](cairo_t* cr, Rng& r) { paintGrass(cr, r, false, true); }},
        {"earth", [](cairo_t* cr, Rng& r) { paintEarth(cr, r, 0); }},
        {"earth-pebbles", [](cairo_t* cr, Rng& r) { paintEarth(cr, r, 3); }},
        {"earth-left", [](cairo_t* cr, Rng& r) { paintEarthSide(cr, r, true); }},
        {"earth-right", [](cairo_t* cr, Rng& r) { paintEarthSide(cr, r, false); }},
        {"flags", [](cairo_t* cr, Rng& r) { paintFlags(cr, r); }},
        {"stone", [](cairo_t* cr, Rng& r) { paintStone(cr, r, 0); }},
        {"plank-left", [](cairo_t* cr, Rng& r) { paintPlank(cr, r, -1); }},
        {"plank", [](cairo_t* cr, Rng& r) { paintPlank(cr, r, 0); }},
        {"plank-right", [](cairo_t* cr, Rng& r) { paintPlank(cr, r, 1); }},
        {"belt-start", [](cairo_t* cr, Rng&) { paintBelt(cr, -1); }},
        {"belt", [](cairo_t* cr, Rng&) { paintBelt(cr, 0); }},
        {"belt-end", [](cairo_t* cr, Rng&) { paintBelt(cr, 1); }},
        {"spikes", [](cairo_t* cr, Rng& r) { paintSpikes(cr, r); }},
        {"sign-walk", [](cairo_t* cr, Rng&) { paintSign(cr, SignWalk); }},
        {"sign-jump", [](cairo_t* cr, Rng&) { paintSign(cr, SignJump); }},
        {"sign-planks", [](cairo_t* cr, Rng&) { paintSign(cr, SignPlanks); }},
        {"sign-conveyor", [](cairo_t* cr, Rng&) { paintSign(cr, SignConveyor); }},
        {"sign-spikes", [](cairo_t* cr, Rng&) { paintSign(cr, SignSpikes); }},
        {"sign-jump-1", [](cairo_t* cr, Rng&) { paintSign(cr, SignJump1); }},
        {"sign-jump-2", [](cairo_t* cr, Rng&) { paintSign(cr, SignJump2); }},
        {"sign-jump-3", [](cairo_t* cr, Rng&) { paintSign(cr, SignJump3); }},
        {"sign-goal", [](cairo_t* cr, Rng&) { paintGoalFlag(cr); }},
        {"fence", [](cairo_t* cr, Rng& r) { paintFence(cr, r); }},
        {"flowers", [](cairo_t* cr, Rng& r) { paintFlowers(cr, r); }},
        {"tuft", [](cairo_t* cr, Rng& r) { paintTuft(cr, r); }},
        {"lantern", [](cairo_t* cr, Rng&) { paintLantern(cr); }},
    };
    return table;
}

} // namespace

int buildTutorialTiles(BuildContext& context) {
    return paintStageTileSheet(context, "t", sheetWidth, sheetHeight, painters(), 0);
}
