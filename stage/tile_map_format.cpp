// The map file and the tile attribute text.
#include "stage/tile_map_format.h"

#include <cstdio>

namespace {

// Turns a stage's map bytes and attribute text into values and writes both back out. A map is
// checked against its own header before the view is set, and the view points into the caller's
// bytes, so these must outlive it. Attribute text is cut at commas, and each field is then
// converted by itself.
uint32_t readLittle32(const uint8_t* p) {
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

void writeLittle32(std::vector<uint8_t>* out, uint32_t v) {
    for (int i = 0; i < 4; i++)
        out->push_back((uint8_t)(v >> (8 * i)));
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The number of one field (length characters, line feeds already dropped).
uint32_t readField(const char* field, int length) {
    int i = 0;
    while (i < length && isBlank(field[i]))
        i++;
    // Without this skip "0x1F" would stop at the x and read as 0, not 31.
    if (i + 2 < length && field[i] == '0' && (field[i + 1] == 'x' || field[i + 1] == 'X') &&
        hexDigit(field[i + 2]) >= 0)
        i += 2;
    uint32_t value = 0;
    for (; i < length && hexDigit(field[i]) >= 0; i++)
        value = (value << 4) | (uint32_t)hexDigit(field[i]);
    return value;
}

} // namespace

int mapFileRead(const uint8_t* bytes, size_t size, MapFileView* view, const char** reason) {
    if (bytes == nullptr || size < mapFileHeaderSize) {
        *reason = "shorter than the 8-byte header";
        return 1;
    }
    uint32_t width = readLittle32(bytes), height = readLittle32(bytes + 4);
    if (width == 0 || height == 0) {
        *reason = "zero width or height";
        return 1;
    }
    // The product is taken in 64 bits, as 65536 × 65536 would wrap to 0 in 32; the subtraction
    // cannot wrap because the header's size was checked first.
    if ((uint64_t)width * height > size - mapFileHeaderSize) {
        *reason = "fewer tile codes than the header announces";
        return 1;
    }
    *view = {width, height, bytes + mapFileHeaderSize};
    return 0;
}

std::vector<uint8_t> mapFileWrite(uint32_t width, uint32_t height, const uint8_t* tiles) {
    std::vector<uint8_t> out;
    out.reserve(mapFileHeaderSize + (size_t)width * height);
    writeLittle32(&out, width);
    writeLittle32(&out, height);
    out.insert(out.end(), tiles, tiles + (size_t)width * height);
    return out;
}

int tileAttrRead(const char* text, uint32_t* table, int count) {
    char field[tileAttrFieldLimit];
    int length = 0, numbers = 0;
    for (const char* p = text; *p != 0; p++) {
        if (*p == '\n') continue;
        if (*p != ',') {
            // Characters past the limit are dropped, but the field still runs to its comma, so the
            // entries after it keep their numbers.
            if (length < tileAttrFieldLimit) field[length++] = *p;
            continue;
        }
        if (numbers < count) table[numbers] = readField(field, length);
        numbers++;
        length = 0;
    }
    return numbers;
}

std::string tileAttrWrite(const uint32_t* values, int count) {
    std::string out;
    char number[16];
    for (int i = 0; i < count; i++) {
        std::snprintf(number, sizeof number, "%X,", values[i]);
        out += number;
        // With 20 values the breaks fall after the 16th and the 20th; the reader drops line feeds,
        // so they do not disturb the numbers.
        if (i % 16 == 15 || i == count - 1) out += '\n';
    }
    return out;
}
