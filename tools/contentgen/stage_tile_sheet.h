// The stage tile sheets' common step: every tile a stage's tiles.txt names is painted into its
// 64×64 cell (column = code & 15, row = code >> 4) by the painter of the same name, and the sheet
// is written keyed as 2/action/stage/c<letter>.gif.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "tools/contentgen/build_context.h"
#include "tools/contentgen/canvas.h"

using StageTilePainter = std::function<void(cairo_t*, Rng&)>;
// The painter of a tile name, or null when the stage has none of that name.
using StageTilePainterOf = std::function<const StageTilePainter*(const std::string& name)>;

// A tile's own random sequence: the name's FNV-1a hash, mixed with the stage's salt, so that a
// tile looks the same wherever it sits on the sheet and whatever else the table holds.
uint32_t stageTileSeed(const std::string& name, uint32_t salt);

// Paints the sheet of content/stages/<letter>/tiles.txt at width × height, each tile with the
// random sequence seedOf(name) starts. Returns 0, or 1 after naming the tile that has no painter or
// lies outside the sheet.
int paintStageTileSheet(BuildContext& context, const std::string& letter, int width, int height,
                        const StageTilePainterOf& painterOf,
                        const std::function<uint32_t(const std::string&)>& seedOf);
// The same with the seeds stageTileSeed(name, salt), and with the painters of a table by name.
int paintStageTileSheet(BuildContext& context, const std::string& letter, int width, int height,
                        const std::map<std::string, StageTilePainter>& painters, uint32_t salt);
int paintStageTileSheet(BuildContext& context, const std::string& letter, int width, int height,
                        const StageTilePainterOf& painterOf, uint32_t salt);
