// Fuzz entry for the rare-item table text (libFuzzer): any bytes go to parseItemTable. Aborts when
// the count it returns differs from the places it linked, exceeds a third of the separators, a
// place is not armed, or the places written back as text do not read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/number_script_fuzz.h"
#include "objects/items.h"

namespace {

bool armed(const RarePlace& p) {
    return p.state == RareArmed;
}

std::string line(const RarePlace& p) {
    return std::to_string(p.column) + "," + std::to_string(p.row) + "," + std::to_string(p.kind) + "\n";
}

bool same(const RarePlace& a, const RarePlace& b) {
    return a.column == b.column && a.row == b.row && a.kind == b.kind;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzNumberScript<RarePlace>(data, size, parseItemTable, &rarePlaces, 3, armed, line, same);
    return 0;
}
