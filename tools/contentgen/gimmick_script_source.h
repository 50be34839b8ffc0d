// The gimmick-script compiler: a readable list of platforms and blocks (a columns line, names for
// their looks, moves and kinds) to the game's six comma-separated fields a gimmick.
#pragma once
#include <string>
#include <string_view>

#include "tools/contentgen/stage_map_source.h"

// Rows of gimmick0.gif, in order: the look names a script may use.
extern const char* const gimmickLookNames[4];
// The move names, by behaviour number.
extern const char* const gimmickMoveNames[3];

// Compiles a gimmick script source. mapWidth × mapHeight (tiles) bounds each gimmick's whole
// travel; 0 for no bound. Returns 0 with the game's text in *out, or 1 with *error set.
int gimmickScriptCompile(const std::string& file, std::string_view text, int mapWidth, int mapHeight,
                         std::string* out, StageSourceError* error);
