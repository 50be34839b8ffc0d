// Fuzz entry for the tile attribute text (libFuzzer): any bytes, cut at their first NUL as the
// archive's zero-terminated copy would be, go through tileAttrParse and through a reader with a
// smaller table, which must never write past it.
#include "stage/tile_map.h"
#include "stage/tile_map_format.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text((const char*)data, size); // keeps a terminating zero after the bytes
    tileAttrParse(text.c_str());
    uint32_t small[5 + 1];
    small[5] = 0x5AFE;
    int numbers = tileAttrRead(text.c_str(), small, 5);
    if (small[5] != 0x5AFE || numbers < 0) std::abort();
    // What the writer makes from the table reads back to the same table.
    uint32_t back[tileCodeCount];
    std::string written = tileAttrWrite(tileAttr, tileCodeCount);
    if (tileAttrRead(written.c_str(), back, tileCodeCount) != tileCodeCount) std::abort();
    for (int i = 0; i < tileCodeCount; i++)
        if (back[i] != tileAttr[i]) std::abort();
    return 0;
}
