// The dialogue compiler: a stage's talks written as readable UTF-8 text (a cast, then one talk
// after another with speaker lines, text lines, waits and commands by name or as the script's own
// command characters) to the glyph-markup script the game types out, and the trigger lines to the
// game's number text. The authoring format is described in content/README.md.
#pragma once
#include <string>
#include <string_view>

#include "tools/contentgen/stage_map_source.h"

// Compiles the talks of stage `stage` ('0' … '8' or 't'). Returns 0 with the script in *out,
// or 1 with *error set (a character outside the glyph table, an unknown command or speaker, a
// line too wide for the window, an unterminated talk).
int dialogueCompile(const std::string& file, std::string_view text, char stage, std::string* out,
                    StageSourceError* error);

// Compiles a trigger list: lines "column N" (a vertical line over map column N) or "row N" (a
// horizontal line over map row N). mapWidth × mapHeight (tiles) bounds them; 0 for no bound.
// Returns 0 with the "column,row,kind" lines in *out, or 1 with *error set.
int talkTriggersCompile(const std::string& file, std::string_view text, int mapWidth, int mapHeight,
                        std::string* out, StageSourceError* error);
