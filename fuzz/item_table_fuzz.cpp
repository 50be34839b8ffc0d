// Fuzz entry for the rare-item table text (libFuzzer): any bytes go to parseItemTable. Aborts when
// the count it returns differs from the places it linked, exceeds a third of the separators, a
// place is not armed, or the places written back as text do not read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "objects/items.h"

namespace {

std::vector<RarePlace> places() {
    std::vector<RarePlace> out;
    for (ObjectNode* n = rarePlaces.first(); n != nullptr; n = n->next)
        out.push_back(*listPayload<RarePlace>(n));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    int32_t count = (int32_t)(size > 1 << 20 ? 1 << 20 : size);
    int32_t separators = 0;
    for (int32_t i = 0; i < count && text[i] != '\0'; i++)
        separators += text[i] == ',' || text[i] == '\n';
    int32_t added = parseItemTable(text, count);
    std::vector<RarePlace> first = places();
    if (added != (int32_t)first.size() || added > separators / 3) std::abort();
    std::string written;
    // The list is newest first: write it back in file order.
    for (auto p = first.rbegin(); p != first.rend(); ++p) {
        if (p->state != RareArmed) std::abort();
        written +=
            std::to_string(p->column) + "," + std::to_string(p->row) + "," + std::to_string(p->kind) + "\n";
    }
    listFreeAll(&rarePlaces);
    if (parseItemTable(written.data(), (int32_t)written.size()) != added) std::abort();
    std::vector<RarePlace> again = places();
    for (size_t i = 0; i < again.size(); i++)
        if (again[i].column != first[i].column || again[i].row != first[i].row ||
            again[i].kind != first[i].kind)
            std::abort();
    listFreeAll(&rarePlaces);
    return 0;
}
