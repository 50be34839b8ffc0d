// The rare-item tables and gimmick scripts of every stage: content/stages/<letter>/items.txt and
// gimmicks.txt compiled against the stage's map size; a stage without a source gets an empty
// file, so that every stage the game can start finds its table and its script.

#include "tools/contentgen/families.h"
#include "tools/contentgen/gimmick_script_source.h"
#include "tools/contentgen/item_table_source.h"
#include "tools/contentgen/stage_map_source.h"

namespace fs = std::filesystem;

namespace {

const char stageLetters[10] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', 't'};

// The stage's map size in tiles, 0 × 0 when the stage has no ground yet. Returns 0 or 1.
int stageMapSize(BuildContext& context, const std::string& letter, int* width, int* height) {
    *width = *height = 0;
    fs::path folder = context.contentRoot / "stages" / letter;
    std::error_code error;
    if (!fs::exists(folder / "map.txt", error)) return 0;
    StageTileTable tiles;
    if (stageTileTableLoad(context, letter, &tiles) != 0) return 1;
    std::string text;
    StageGrid grid;
    StageSourceError parseError;
    if (readWhole(folder / "map.txt", &text) != 0 ||
        stageMapParse((folder / "map.txt").string(), text, tiles, &grid, &parseError) != 0) {
        buildFailure(context, (folder / "map.txt").string(), "the map is not read");
        return 1;
    }
    *width = (int)grid.width;
    *height = (int)grid.height;
    return 0;
}

using Compiler = int (*)(const std::string&, std::string_view, int, int, std::string*, StageSourceError*);

// Compiles one source of one stage into its entry. Returns 0 or 1 after reporting.
int buildOne(BuildContext& context, const std::string& letter, const char* source, Compiler compile,
             const std::string& entry, const char* what) {
    fs::path path = context.contentRoot / "stages" / letter / source;
    std::error_code error;
    std::string compiled;
    if (fs::exists(path, error)) {
        int width, height;
        if (stageMapSize(context, letter, &width, &height) != 0) return 1;
        std::string text;
        if (readWhole(path, &text) != 0) {
            buildFailure(context, path.string(), std::string("cannot read the ") + what);
            return 1;
        }
        StageSourceError compileError;
        if (compile(path.string(), text, width, height, &compiled, &compileError) != 0) {
            buildFailure(context, compileError.text(), std::string("the ") + what + " is not built");
            return 1;
        }
    }
    return writeEntry(context, entry, std::vector<uint8_t>(compiled.begin(), compiled.end()));
}

} // namespace

int buildItemTables(BuildContext& context) {
    int failed = 0;
    for (char c : stageLetters) {
        std::string letter(1, c);
        failed |= buildOne(context, letter, "items.txt", &itemTableCompile,
                           "2/action/item/ir" + letter + ".txt", "item table");
    }
    return failed;
}

int buildGimmickScripts(BuildContext& context) {
    int failed = 0;
    for (char c : stageLetters) {
        std::string letter(1, c);
        failed |= buildOne(context, letter, "gimmicks.txt", &gimmickScriptCompile,
                           "2/action/gimmick/g0" + letter + ".txt", "gimmick script");
    }
    return failed;
}
