// The enemy scripts: content/stages/<letter>/enemies.txt becomes the stage's script for every
// difficulty, and enemies_e.txt, enemies_n.txt, enemies_h.txt or enemies_i.txt replaces it for
// one difficulty of stages 1 to 8. Stage 0 and the tutorial have one script for all four
// (2/action/enemy/e0a.txt, eta.txt). Pattern and bullet names come from
// content/stages/enemy_names.txt; spawn points must lie on the stage's map when it has one.
#include <algorithm>

#include "tools/contentgen/enemy_script_source.h"
#include "tools/contentgen/families.h"

namespace fs = std::filesystem;

namespace {

// Width and height in tiles of a map source: the rows after "grid", as wide as the first.
void mapSize(const fs::path& map, int* width, int* height) {
    *width = *height = 0;
    std::string text;
    if (readWhole(map, &text) != 0) return;
    std::istringstream in(text);
    bool grid = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!grid) {
            grid = line == "grid";
            continue;
        }
        if (line.empty()) continue;
        if (*height == 0) *width = (int)line.size();
        (*height)++;
    }
}

int compileOne(BuildContext& context, const fs::path& source, const EnemyNameList& names, int w, int h,
               const std::vector<std::string>& entries) {
    std::string text, out;
    if (readWhole(source, &text) != 0) {
        buildFailure(context, source.string(), "cannot read the enemy script");
        return 1;
    }
    EnemyScriptError error;
    if (enemyScriptCompile(source.string(), text, names, w, h, &out, &error) != 0) {
        buildFailure(context, error.text(), "the enemy script is not built");
        return 1;
    }
    int failed = 0;
    for (const std::string& entry : entries)
        failed |= writeEntry(context, entry, std::vector<uint8_t>(out.begin(), out.end()));
    return failed;
}

int buildStageScripts(BuildContext& context, const fs::path& folder, const std::string& letter,
                      const EnemyNameList& names) {
    int w, h;
    mapSize(folder / "map.txt", &w, &h);
    std::error_code error;
    const std::string base = "2/action/enemy/e";
    if (letter == "t" || letter == "0") {
        if (!fs::exists(folder / "enemies.txt", error)) return 0;
        return compileOne(context, folder / "enemies.txt", names, w, h, {base + (letter == "t" ? "ta" : "0a") + ".txt"});
    }
    int failed = 0;
    const char difficulties[4] = {'e', 'n', 'h', 'i'};
    for (char d : difficulties) {
        fs::path own = folder / (std::string("enemies_") + d + ".txt");
        fs::path source = fs::exists(own, error) ? own : folder / "enemies.txt";
        if (!fs::exists(source, error)) continue;
        failed |= compileOne(context, source, names, w, h, {base + letter + d + ".txt"});
    }
    return failed;
}

} // namespace

int buildEnemyScripts(BuildContext& context) {
    fs::path root = context.contentRoot / "stages";
    std::string namesText;
    EnemyNameList names;
    EnemyScriptError error;
    if (readWhole(root / "enemy_names.txt", &namesText) != 0) {
        buildFailure(context, (root / "enemy_names.txt").string(), "cannot read the enemy name list");
        return 1;
    }
    if (enemyNamesParse((root / "enemy_names.txt").string(), namesText, &names, &error) != 0) {
        buildFailure(context, error.text(), "the enemy name list is not read");
        return 1;
    }
    std::vector<std::string> letters;
    std::error_code ec;
    for (auto it = fs::directory_iterator(root, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->is_directory()) letters.push_back(it->path().filename().string());
    std::sort(letters.begin(), letters.end());
    int failed = 0;
    for (const std::string& letter : letters) {
        bool stage = letter.size() == 1 && ((letter[0] >= '0' && letter[0] <= '8') || letter[0] == 't');
        if (stage) failed |= buildStageScripts(context, root / letter, letter, names);
    }
    return failed;
}
