// Fuzz entry for the gimmick script text (libFuzzer): any bytes go to parseGimmickScript. Aborts
// when the count it returns differs from the places it linked, exceeds a sixth of the separators,
// a place is not armed, or the places written back as text (flags in hexadecimal) do not read
// back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "objects/gimmicks.h"

namespace {

std::vector<GimmickPlace> places() {
    std::vector<GimmickPlace> out;
    for (ObjectNode* n = gimmickPlaces.first(); n != nullptr; n = n->next)
        out.push_back(*listPayload<GimmickPlace>(n));
    return out;
}

bool same(const GimmickPlace& a, const GimmickPlace& b) {
    return a.column == b.column && a.row == b.row && a.off == b.off && a.picture == b.picture &&
           a.behaviour == b.behaviour && a.flags == b.flags;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    int32_t count = (int32_t)(size > 1 << 20 ? 1 << 20 : size);
    int32_t separators = 0;
    for (int32_t i = 0; i < count && text[i] != '\0'; i++)
        separators += text[i] == ',' || text[i] == '\n';
    int32_t added = parseGimmickScript(text, count);
    std::vector<GimmickPlace> first = places();
    if (added != (int32_t)first.size() || added > separators / GimmickScriptFields) std::abort();
    std::string written;
    for (auto p = first.rbegin(); p != first.rend(); ++p) {
        if (p->state != GimmickArmed) std::abort();
        char flags[16];
        std::snprintf(flags, sizeof flags, "%x", (unsigned)p->flags);
        written += std::to_string(p->column) + "," + std::to_string(p->row) + "," + std::to_string(p->off) +
                   "," + std::to_string(p->picture) + "," + std::to_string(p->behaviour) + "," + flags + "\n";
    }
    listFreeAll(&gimmickPlaces);
    if (parseGimmickScript(written.data(), (int32_t)written.size()) != added) std::abort();
    std::vector<GimmickPlace> again = places();
    for (size_t i = 0; i < again.size(); i++)
        if (!same(again[i], first[i])) std::abort();
    listFreeAll(&gimmickPlaces);
    return 0;
}
