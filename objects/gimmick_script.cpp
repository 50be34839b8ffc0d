// The gimmick script: the places of a stage's platforms and blocks, read from its number text.
#include <cstdio>

#include "objects/gimmicks.h"
#include "resources/archive.h"
#include "resources/number_fields.h"
#include "stage/stage_globals.h"

// Turns the current stage's gimmick text into armed places for the spawn scan. parseGimmickScript
// hands splitNumberFields two callbacks that share its values array: storeGimmickField converts a
// field into its slot, and storeGimmickPlace copies the six slots into a new place.
ObjectList gimmickPlaces;
ObjectList gimmicks;
ObjectNode* gimmickCursor;

namespace {

void storeGimmickField(void* context, int32_t index, const char* field) {
    int32_t* values = static_cast<int32_t*>(context);
    // The last field, the flags, is read as hexadecimal and the other five as decimal.
    values[index] =
        index == GimmickScriptFields - 1 ? (int32_t)hexFieldValue(field) : decimalFieldValue(field);
}

void storeGimmickPlace(void* context) {
    const int32_t* v = static_cast<const int32_t*>(context);
    listPushFront(&gimmickPlaces, GimmickPlace{v[0], v[1], v[2], v[3], v[4], (uint32_t)v[5], GimmickArmed});
}

} // namespace

// The result may point into a static buffer that the next call overwrites. Stages outside 0 to 9
// get g00.txt.
const char* gimmickScriptFile(int32_t stage) {
    static char name[32];
    if (stage == 9) return "2/action/gimmick/g0t.txt";
    std::snprintf(name, sizeof name, "2/action/gimmick/g0%d.txt", (int)(stage < 0 || stage > 8 ? 0 : stage));
    return name;
}

int32_t parseGimmickScript(const char* text, int32_t count) {
    int32_t values[GimmickScriptFields] = {};
    return splitNumberFields(text, count, GimmickScriptFields, GimmickScriptFieldLength, values,
                             &storeGimmickField, &storeGimmickPlace);
}

int gimmickScriptLoad() {
    // Gimmicks point at their places: both go.
    listFreeAll(&gimmicks);
    listFreeAll(&gimmickPlaces);
    gimmickCursor = nullptr;
    const char* name = gimmickScriptFile(stageNo);
    if (archiveLoad(&gameArchive, name) != 0) {
        std::fprintf(stderr, "vantor: the gimmick script %s is missing\n", name);
        return 1;
    }
    // The text is read from the archive's last load, so no other load may come before this parse.
    parseGimmickScript(reinterpret_cast<const char*>(gameArchive.lastData), (int32_t)gameArchive.lastSize);
    return 0;
}
