// The number fields of the stage script texts (the enemy script, the rare-item table and the
// gimmick script): numbers separated by commas or line feeds, each field cut after a fixed
// length, taken a fixed number at a time.
#pragma once
#include <cstdint>

// Calls store(context, index, field) for every field of text (count bytes; a NUL ends it early),
// index counting 0 … perGroup − 1 within its group, and done(context) after each full group. A
// field is cut after maxLength characters; a last field without a following separator is
// dropped, and so is a group left unfinished. Returns the number of full groups.
int32_t splitNumberFields(const char* text, int32_t count, int32_t perGroup, int32_t maxLength, void* context,
                          void (*store)(void* context, int32_t index, const char* field),
                          void (*done)(void* context));

// The C library's atoi without its undefined overflow: blanks, a sign, then decimal digits.
int32_t decimalFieldValue(const char* field);
// strtoul in base 16 kept to 32 bits: blanks, a sign, an optional 0x, then hexadecimal digits;
// more digits than fit give 0xFFFFFFFF, with or without a minus sign.
uint32_t hexFieldValue(const char* field);

// A tile column or row of a script as pixels (64 a tile), wrapping on 32 bits as the game's
// integer sums do, so that a wild value read from a damaged file places its thing far away
// instead of overflowing.
inline int32_t scriptTilePixels(int32_t tile) {
    return (int32_t)((uint32_t)tile * 64u);
}
