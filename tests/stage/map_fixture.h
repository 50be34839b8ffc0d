// Tiny maps for the tile map tests: rows of characters, '#' a solid tile (code 1), '.' empty,
// digits and letters the codes of their hex value; the map and the attributes are put back
// afterwards.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "stage/stage_globals.h"
#include "stage/tile_map.h"

namespace maptest {

inline uint8_t codeOf(char c) {
    if (c == '#') return 1;
    if (c >= '0' && c <= '9') return (uint8_t)(c - '0');
    if (c >= 'a' && c <= 'f') return (uint8_t)(c - 'a' + 10);
    return 0;
}

struct MapScope {
    explicit MapScope(const std::vector<std::string>& rows) {
        std::vector<uint8_t> tiles;
        for (const std::string& row : rows)
            for (char c : row)
                tiles.push_back(codeOf(c));
        mapBuildTiles((uint32_t)rows[0].size(), (uint32_t)rows.size(), tiles.data());
        for (uint32_t& a : tileAttr)
            a = 0;
        tileAttr[1] = TileSolid;
        cameraX = cameraY = 0;
    }
    ~MapScope() {
        mapRelease();
        for (uint32_t& a : tileAttr)
            a = 0;
        cameraX = cameraY = 0;
    }
};

} // namespace maptest
