// The rare-item table: the places of a stage's rare items, read from its number text.
#include <cstdio>

#include "objects/items.h"
#include "resources/archive.h"
#include "resources/number_fields.h"
#include "stage/stage_globals.h"

// Turns the stage's number text into a list of armed places. splitNumberFields hands the fields to
// storeRareField, which fills a three-slot array, and storeRarePlace pushes each finished triple
// on the front of the list. itemTableLoad empties the old lists before it reads the archive, so a
// failed load leaves no places behind.
ObjectList rarePlaces;
ObjectNode* rareCursor;
ObjectList rareItems;

namespace {

void storeRareField(void* context, int32_t index, const char* field) {
    int32_t* values = static_cast<int32_t*>(context);
    values[index] = decimalFieldValue(field);
}

void storeRarePlace(void* context) {
    const int32_t* values = static_cast<const int32_t*>(context);
    listPushFront(&rarePlaces, RarePlace{values[0], values[1], values[2], RareArmed});
}

} // namespace

const char* itemTableFile(int32_t stage) {
    static char name[32];
    if (stage == 9) return "2/action/item/irt.txt";
    // Any stage outside 0 to 9 falls back to ir0.txt. The static buffer is overwritten by the next
    // call.
    std::snprintf(name, sizeof name, "2/action/item/ir%d.txt", (int)(stage < 0 || stage > 8 ? 0 : stage));
    return name;
}

int32_t parseItemTable(const char* text, int32_t count) {
    int32_t values[3] = {0, 0, 0};
    return splitNumberFields(text, count, 3, ItemTableFieldLength, values, &storeRareField, &storeRarePlace);
}

int itemTableLoad() {
    // Rare items point at their places: both go.
    listFreeAll(&rareItems);
    listFreeAll(&rarePlaces);
    // The cursor points at a node just freed, so it must go too.
    rareCursor = nullptr;
    const char* name = itemTableFile(stageNo);
    if (archiveLoad(&gameArchive, name) != 0) {
        std::fprintf(stderr, "vantor: the item table %s is missing\n", name);
        return 1;
    }
    parseItemTable(reinterpret_cast<const char*>(gameArchive.lastData), (int32_t)gameArchive.lastSize);
    return 0;
}
