// The two file formats of a stage's ground, read by the game and written by the content
// generator: the binary map file and the tile attribute text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Map file: width and height in tiles (uint32 little-endian each), then width × height tile codes,
// one byte each, row after row from the top, each row from left to right.
constexpr size_t mapFileHeaderSize = 8;

struct MapFileView {
    uint32_t width, height;
    const uint8_t* tiles; // points into the bytes that were read
};

// Checks the bytes of a map file and points *view at its tiles. Returns 0, or 1 when the bytes
// hold no map (shorter than the header or than the codes it announces, or a zero width or
// height); *reason then names the fault. Bytes after the codes are ignored.
int mapFileRead(const uint8_t* bytes, size_t size, MapFileView* view, const char** reason);
// The bytes of a map file holding the width × height codes at tiles.
std::vector<uint8_t> mapFileWrite(uint32_t width, uint32_t height, const uint8_t* tiles);

// Attribute text: hexadecimal numbers (an optional 0x prefix, no sign), each ended by a comma;
// the n-th number is entry n. Line feeds are dropped wherever they stand. Any other character
// stays in its field, whose first 30 characters go to the number reader: it skips leading white
// space and stops at the first character that is not a hex digit (so a field without digits reads
// as 0, and a number longer than 8 digits keeps its last 8). The text ends at its NUL: a last
// number not followed by a comma is not stored.
constexpr int tileAttrFieldLimit = 30;

// Reads the attribute text into table[0 … count − 1]; numbers past the count-th are ignored and
// entries the text does not give keep their value. Returns how many numbers the text ended with
// a comma (stored or not).
int tileAttrRead(const char* text, uint32_t* table, int count);
// The attribute text for values[0 … count − 1]: upper-case hex, 16 numbers to a line.
std::string tileAttrWrite(const uint32_t* values, int count);
