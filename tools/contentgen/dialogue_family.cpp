// Every stage's talks and trigger lines: content/stages/<letter>/talk.txt and talk_triggers.txt
// compiled into 2/action/subscene/t<letter>.txt and ts<letter>.txt. A stage without sources gets
// empty files, so that every stage the game can start finds its script and its triggers.
#include <fstream>
#include <sstream>

#include "tools/contentgen/dialogue_source.h"
#include "tools/contentgen/families.h"

namespace fs = std::filesystem;

namespace {

const char stageLetters[10] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', 't'};

// Reads a source when it exists: 0 with *present set, 1 when it cannot be read.
int readOptional(BuildContext& context, const fs::path& path, std::string* out, bool* present) {
    std::error_code error;
    *present = fs::exists(path, error);
    out->clear();
    if (!*present) return 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        buildFailure(context, path.string(), "cannot read it");
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();
    *out = text.str();
    return 0;
}

// The map's size in tiles from its text rows (0 × 0 without a map): bounds the trigger lines.
void mapSize(const fs::path& folder, int* width, int* height) {
    *width = *height = 0;
    std::ifstream file(folder / "map.txt");
    std::string row;
    bool inGrid = false;
    while (std::getline(file, row)) {
        if (!row.empty() && row.back() == '\r') row.pop_back();
        if (row == "grid") {
            inGrid = true;
            continue;
        }
        if (!inGrid || row.empty()) continue;
        (*height)++;
        if ((int)row.size() > *width) *width = (int)row.size();
    }
}

int buildStage(BuildContext& context, char letter) {
    fs::path folder = context.contentRoot / "stages" / std::string(1, letter);
    std::string text, script, triggers;
    bool present;
    StageSourceError error;
    fs::path talkPath = folder / "talk.txt";
    if (readOptional(context, talkPath, &text, &present) != 0) return 1;
    if (present && dialogueCompile(talkPath.string(), text, letter, &script, &error) != 0) {
        buildFailure(context, error.text(), "the talks are not built");
        return 1;
    }
    fs::path triggerPath = folder / "talk_triggers.txt";
    if (readOptional(context, triggerPath, &text, &present) != 0) return 1;
    int width, height;
    mapSize(folder, &width, &height);
    if (present && talkTriggersCompile(triggerPath.string(), text, width, height, &triggers, &error) != 0) {
        buildFailure(context, error.text(), "the talk triggers are not built");
        return 1;
    }
    std::string l(1, letter);
    if (writeEntry(context, "2/action/subscene/t" + l + ".txt", std::vector<uint8_t>(script.begin(), script.end())) != 0)
        return 1;
    return writeEntry(context, "2/action/subscene/ts" + l + ".txt",
                      std::vector<uint8_t>(triggers.begin(), triggers.end()));
}

} // namespace

int buildDialogues(BuildContext& context) {
    int failed = 0;
    for (char c : stageLetters) failed |= buildStage(context, c);
    return failed;
}
