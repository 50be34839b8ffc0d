// The tile map: the stage's grid of 64×64 tiles, the attribute table that gives each tile code its
// physical meaning, the lookups collision code uses, the push-out that keeps a probe point out of
// solid tiles, the drawing of the visible part of the map and the copying of tile pictures.
#pragma once
#include <cstddef>
#include <cstdint>

struct Surface;

// Bits of tileAttr[code]. Everything but the player tests only TileSolid.
enum TileAttrBits : uint32_t {
    TileSolid = 0x01,         // wall and floor: objects are pushed out of it
    TileOneWay = 0x02,        // floor that can only be landed on from above
    TileSpike = 0x04,         // standing on it hurts, more on harder difficulties
    TileHazard = 0x08,        // standing on it (or touching it on stages 0 and 6) hurts by 1
    TileDeath = 0x10,         // standing on or falling into it sets the player's HP to 0
    TileConveyorRight = 0x20, // standing on it moves the player right by 0x26666 a frame
    TileConveyorLeft = 0x40,  // the same to the left
};

// A tile code is one byte 0 … 127: row (code >> 4) and column (code AND 15) of its 64×64 picture
// in tileSheet. Code 0 is empty and never drawn.
constexpr int tileCodeCount = 128;

// The map, replaced by every mapBuild and freed by mapRelease (StageSetup, StageRelease).
extern uint32_t mapWidth, mapHeight; // in tiles
extern uint8_t* mapTiles;            // mapWidth × mapHeight codes, row after row; every code < 128
// The stage's tile sheet: loaded by StageStart, released by StageRelease (the owner of the
// pointer is the stage scene; this module only draws from it and copies inside it).
extern Surface* tileSheet;
// Attribute bits of each code, filled by tileAttrParse; all 0 at program start. Entries that an
// attribute file does not give keep their previous value.
extern uint32_t tileAttr[tileCodeCount];
// View and tile constants, set by StageSetup (and already holding these values at start-up).
extern int32_t viewWidth, viewHeight; // 640, 480
extern int32_t tileWidth, tileHeight; // 64, 64
extern int32_t sheetColumns;          // 16

// Builds the map from the bytes of a map file (normally gameArchive's lastData and lastSize):
// width and height in tiles (uint32 little-endian each), then width × height codes row after row.
// Bytes of 128 or more become code 0. Returns 0 on success, and also when the tile array cannot
// be allocated (the previous map then stays). Returns 1, with one line on stderr and the previous
// map kept, when the bytes are no map: shorter than their header says, or a zero width or height.
int mapBuild(const uint8_t* fileBytes, size_t size);
// The same from a grid in memory (tests and tools): tiles holds width × height codes.
int mapBuildTiles(uint32_t width, uint32_t height, const uint8_t* tiles);
// Frees mapTiles and sets the size to 0 × 0.
void mapRelease();

// Fills tileAttr from the text of an attribute file (zero-terminated): hexadecimal numbers each
// ended by a comma, the n-th one tileAttr[n]. Values past the 128th are ignored. Returns 0.
int tileAttrParse(const char* text);

// The code under map pixel (x, y), by tileWidth × tileHeight tiles; 0 outside the map.
uint8_t tileAt(int32_t x, int32_t y);
// The same with fixed 64-pixel tiles.
uint8_t tileAt64(int32_t x, int32_t y);

// Keeps one probe point out of solid tiles. x, y: 16.16 position of an object; (dx, dy): the
// probe's offset in whole pixels from the integer position; signX, signY (±1): which way the
// probe may be pushed. Moves the probe out of its tile to the nearer side, horizontally or
// vertically (vertically first when both ways are equally long); at most one of x, y changes.
void pushOutOfSolid(int32_t* x, int32_t* y, int32_t dx, int32_t dy, int32_t signX, int32_t signY);

// Draws the part of the map under the camera into a locked 640×480 16-bit surface, tile pictures
// keyed on 0 and clipped by the clip rectangle. The map repeats beyond its edges, which shows only
// when it is smaller than the view.
void mapDraw(uint16_t* bits, int32_t pitch);

// Copies the 64×64 picture of tile srcCode over that of dstCode inside tileSheet (opaque), for the
// tile animations. The caller widens the clip rectangle to the sheet's size first when either cell
// lies outside 640×480, and restores it afterwards. Cells outside the sheet are left alone.
void copyTile(int32_t srcCode, int32_t dstCode);
