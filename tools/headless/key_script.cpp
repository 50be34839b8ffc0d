// Parsing key scripts.
#include "tools/headless/key_script.h"

#include "platform/keys.h"

#include <algorithm>
#include <sstream>

// Names match exactly, in lower case. 0 stands for an unknown name, so no key in the table may
// have the code 0.
static uint32_t keyNamed(const std::string& name) {
    static const struct {
        const char* name;
        uint32_t key;
    } keys[] = {{"up", KEY_UP},       {"down", KEY_DOWN}, {"left", KEY_LEFT}, {"right", KEY_RIGHT},
                {"shift", KEY_SHIFT}, {"z", KEY_Z},       {"x", KEY_X},       {"ctrl", KEY_CONTROL}};
    for (const auto& k : keys)
        if (name == k.name) return k.key;
    return 0;
}

int keyScriptParse(const std::string& text, std::vector<HeadlessEvent>* events, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        number++;
        size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        std::istringstream fields(line);
        long long frame = -1;
        std::string keyName, action, extra;
        fields >> frame >> keyName >> action;
        uint32_t key = keyNamed(keyName);
        // The order matters: fail() must be asked before the read of extra, because that read sets
        // the fail state on a good line when it finds nothing. "10 z down" passes; "10 z down #
        // note" is refused, since '#' lands in extra. The upper bound keeps the later cast to
        // uint32_t lossless.
        bool valid = !fields.fail() && frame >= 0 && frame <= 0xFFFFFFFFll && key != 0 &&
                     (action == "down" || action == "up") && !(fields >> extra);
        if (!valid) {
            *error = "line " + std::to_string(number) +
                     ": expected \"FRAME KEY down|up\" with KEY one of "
                     "up down left right shift z x ctrl, got \"" +
                     line + "\"";
            // Events from earlier lines stay in the vector, not yet sorted.
            return 1;
        }
        events->push_back(headlessKeyEvent((uint32_t)frame, key, action == "down"));
    }
    // Lines may come in any frame order. The stable sort keeps events of one frame in script
    // order, so a "down" followed by an "up" on the same frame stays that way. It covers the whole
    // vector, so events that were already there are merged with the new ones.
    std::stable_sort(events->begin(), events->end(),
                     [](const HeadlessEvent& a, const HeadlessEvent& b) { return a.frame < b.frame; });
    return 0;
}
