// Fuzz entry for the gimmick script text (libFuzzer): any bytes go to parseGimmickScript. Aborts
// when the count it returns differs from the places it linked, exceeds a sixth of the separators,
// a place is not armed, or the places written back as text (flags in hexadecimal) do not read
// back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/number_script_fuzz.h"
#include "objects/gimmicks.h"

namespace {

bool armed(const GimmickPlace& p) {
    return p.state == GimmickArmed;
}

std::string line(const GimmickPlace& p) {
    char flags[16];
    std::snprintf(flags, sizeof flags, "%x", (unsigned)p.flags);
    return std::to_string(p.column) + "," + std::to_string(p.row) + "," + std::to_string(p.off) + "," +
           std::to_string(p.picture) + "," + std::to_string(p.behaviour) + "," + flags + "\n";
}

bool same(const GimmickPlace& a, const GimmickPlace& b) {
    return a.column == b.column && a.row == b.row && a.off == b.off && a.picture == b.picture &&
           a.behaviour == b.behaviour && a.flags == b.flags;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzNumberScript<GimmickPlace>(data, size, parseGimmickScript, &gimmickPlaces, GimmickScriptFields, armed,
                                   line, same);
    return 0;
}
