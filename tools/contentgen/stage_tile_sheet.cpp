// The stage tile sheets' common step: table, cells, per-tile random sequences and the keyed write.
#include "tools/contentgen/stage_tile_sheet.h"

#include "tools/contentgen/families.h"
#include "tools/contentgen/rgb565.h"
#include "tools/contentgen/stage_map_source.h"

uint32_t stageTileSeed(const std::string& name, uint32_t salt) {
    uint32_t h = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the seeds. The multiplication wraps at 32 bits by design.
    for (char c : name)
        h = (h ^ (uint8_t)c) * 16777619u;
    return h ^ salt;
}

int paintStageTileSheet(BuildContext& context, const std::string& letter, int width, int height,
                        const std::map<std::string, StageTilePainter>& painters, uint32_t salt) {
    // The returned pointers refer into the caller's map, which outlives this call, so no painter
    // is copied.
    auto painterOf = [&painters](const std::string& name) -> const StageTilePainter* {
        auto painter = painters.find(name);
        return painter == painters.end() ? nullptr : &painter->second;
    };
    return paintStageTileSheet(context, letter, width, height, painterOf, salt);
}

int paintStageTileSheet(BuildContext& context, const std::string& letter, int width, int height,
                        const StageTilePainterOf& painterOf, uint32_t salt) {
    return paintStageTileSheet(context, letter, width, height, painterOf,
                               [salt](const std::string& name) { return stageTileSeed(name, salt); });
}

int paintStageTileSheet(BuildContext& context, const std::string& letter, int width, int height,
                        const StageTilePainterOf& painterOf,
                        const std::function<uint32_t(const std::string&)>& seedOf) {
    const std::string entry = "2/action/stage/c" + letter + ".gif";
    StageTileTable tiles;
    if (stageTileTableLoad(context, letter, &tiles) != 0) return 1;
    Canvas canvas(width, height);
    for (const StageTile& tile : tiles.tiles) {
        // Skipped before the lookup, so a tile with code 0 needs no painter.
        if (tile.code == 0) continue; // the empty code is never drawn
        const StageTilePainter* painter = painterOf(tile.name);
        if (painter == nullptr) {
            buildFailure(context, entry,
                         "no picture for the tile '" + tile.name + "' of content/stages/" + letter +
                             "/tiles.txt");
            return 1;
        }
        // Tests the cell's far edges. Code 37 is column 5, row 2, so its cell starts at (320, 128)
        // and needs a sheet at least 384 wide and 192 high.
        if ((tile.code & 15) * 64 + 64 > width || (tile.code >> 4) * 64 + 64 > height) {
            buildFailure(context, entry,
                         "tile '" + tile.name + "' lies outside the sheet's " + std::to_string(height / 64) +
                             " rows");
            return 1;
        }
        // The painter works from (0, 0) and the clip stops it spilling into neighbouring cells.
        // The matching restore drops both the offset and the clip; without it the next tile's
        // offset would add to this one.
        cairo_save(canvas.cr);
        cairo_translate(canvas.cr, (tile.code & 15) * 64, (tile.code >> 4) * 64);
        cairo_rectangle(canvas.cr, 0, 0, 64, 64);
        cairo_clip(canvas.cr);
        Rng rng(seedOf(tile.name));
        (*painter)(canvas.cr, rng);
        cairo_restore(canvas.cr);
    }
    FinishOptions keyed;
    keyed.threshold = 0.5;
    // Reached only when every tile with a nonzero code was painted, since a failure above returns
    // first and leaves the sheet unwritten.
    return writePicture(context, entry, finishCanvas(canvas, keyed), true);
}
