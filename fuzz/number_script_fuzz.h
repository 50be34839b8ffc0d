// The check shared by the fuzz entries of the number-field scripts (the rare-item table and the
// gimmick script): parse any bytes, check the count against the places linked and the separators,
// write the places back as text, and check that the text reads back to the same places.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/object_list.h"

template <class Place> std::vector<Place> fuzzListed(const ObjectList& list) {
    std::vector<Place> out;
    for (ObjectNode* n = list.first(); n != nullptr; n = n->next)
        out.push_back(*listPayload<Place>(n));
    return out;
}

// parse fills *list; a place is armed(place) when just read, write(place) gives its line of text
// in file order, same(a, b) compares what the text holds. Aborts on the first broken rule and
// leaves *list empty otherwise. Inputs are cut to 1 MiB.
template <class Place>
void fuzzNumberScript(const uint8_t* data, size_t size, int32_t (*parse)(const char*, int32_t),
                      ObjectList* list, int32_t fields, bool (*armed)(const Place&),
                      std::string (*write)(const Place&), bool (*same)(const Place&, const Place&)) {
    const char* text = reinterpret_cast<const char*>(data);
    int32_t count = (int32_t)(size > 1 << 20 ? 1 << 20 : size);
    int32_t separators = 0;
    for (int32_t i = 0; i < count && text[i] != '\0'; i++)
        separators += text[i] == ',' || text[i] == '\n';
    int32_t added = parse(text, count);
    std::vector<Place> first = fuzzListed<Place>(*list);
    if (added != (int32_t)first.size() || added > separators / fields) std::abort();
    std::string written;
    // The list is newest first: write it back in file order.
    for (auto p = first.rbegin(); p != first.rend(); ++p) {
        if (!armed(*p)) std::abort();
        written += write(*p);
    }
    listFreeAll(list);
    if (parse(written.data(), (int32_t)written.size()) != added) std::abort();
    std::vector<Place> again = fuzzListed<Place>(*list);
    for (size_t i = 0; i < again.size(); i++)
        if (!same(again[i], first[i])) std::abort();
    listFreeAll(list);
}
