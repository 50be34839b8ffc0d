// The stages' ground: every content/stages/<letter>/ that holds a tile table (tiles.txt) and a
// map (map.txt) becomes 2/action/stage/s<letter>.map and 2/action/stage/h<letter>.txt. A folder
// with only one of the two, or with them under a name that is no stage letter, fails the build.
#include "tools/contentgen/families.h"
#include "tools/contentgen/stage_map_source.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

bool isStageLetter(const std::string& name) {
    return name.size() == 1 && ((name[0] >= '0' && name[0] <= '8') || name[0] == 't');
}

// Compiles one stage folder. Returns 0 or 1 after reporting.
int buildStage(BuildContext& context, const fs::path& folder, const std::string& letter) {
    StageTileTable tiles;
    StageGrid grid;
    StageSourceError error;
    if (stageTileTableLoad(context, letter, &tiles) != 0) return 1;
    fs::path mapPath = folder / "map.txt";
    std::string mapText;
    if (readWhole(mapPath, &mapText) != 0) {
        buildFailure(context, mapPath.string(), "cannot read the map source");
        return 1;
    }
    if (stageMapParse(mapPath.string(), mapText, tiles, &grid, &error) != 0) {
        buildFailure(context, error.text(), "the map is not built");
        return 1;
    }
    std::string attributes = stageAttributeText(tiles);
    if (writeEntry(context, "2/action/stage/s" + letter + ".map", stageMapBytes(grid)) != 0) return 1;
    return writeEntry(context, "2/action/stage/h" + letter + ".txt",
                      std::vector<uint8_t>(attributes.begin(), attributes.end()));
}

} // namespace

int stageTileTableLoad(BuildContext& context, const std::string& letter, StageTileTable* tiles) {
    fs::path path = context.contentRoot / "stages" / letter / "tiles.txt";
    std::string text;
    if (readWhole(path, &text) != 0) {
        buildFailure(context, path.string(), "cannot read the tile table");
        return 1;
    }
    StageSourceError error;
    if (stageTilesParse(path.string(), text, tiles, &error) != 0) {
        buildFailure(context, error.text(), "the tile table is not read");
        return 1;
    }
    return 0;
}

int buildStageGround(BuildContext& context) {
    fs::path root = context.contentRoot / "stages";
    std::vector<std::string> letters;
    std::error_code error;
    for (auto it = fs::directory_iterator(root, error); !error && it != fs::directory_iterator();
         it.increment(error))
        if (it->is_directory()) letters.push_back(it->path().filename().string());
    std::sort(letters.begin(), letters.end());
    int failed = 0;
    for (const std::string& letter : letters) {
        // Folders hold other stage material too; only one with ground sources is compiled.
        if (!fs::exists(root / letter / "map.txt", error) && !fs::exists(root / letter / "tiles.txt", error))
            continue;
        if (!isStageLetter(letter)) {
            buildFailure(context, (root / letter).string(), "a stage folder is named 0 to 8 or t");
            failed = 1;
            continue;
        }
        if (buildStage(context, root / letter, letter) != 0) failed = 1;
    }
    return failed;
}
