// The number fields of the stage script texts.
#include "resources/number_fields.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The −1 for anything else, a NUL included, is what ends the digit loop of hexFieldValue at the
// end of its string.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

int32_t splitNumberFields(const char* text, int32_t count, int32_t perGroup, int32_t maxLength, void* context,
                          void (*store)(void* context, int32_t index, const char* field),
                          void (*done)(void* context)) {
    char field[64];
    // One byte of the buffer stays free for the closing NUL, so a field holds at most 63
    // characters whatever the caller asks for.
    if (maxLength > (int32_t)sizeof field - 1) maxLength = (int32_t)sizeof field - 1;
    int32_t length = 0, index = 0, groups = 0;
    for (int32_t i = 0; i < count && text[i] != '\0'; i++) {
        char c = text[i];
        if (c != ',' && c != '\n') {
            // A longer field keeps its first characters.
            if (length < maxLength) field[length++] = c;
            continue;
        }
        field[length] = '\0';
        length = 0;
        // Two separators in a row still store an empty field, so later numbers keep their index.
        // The buffer is reused for the next field: store must take what it needs before returning.
        store(context, index, field);
        if (++index == perGroup) {
            done(context);
            groups++;
            index = 0;
        }
    }
    return groups;
}

int32_t decimalFieldValue(const char* s) {
    while (isBlank(*s))
        s++;
    bool negative = *s == '-';
    if (*s == '-' || *s == '+') s++;
    uint32_t value = 0;
    for (; *s >= '0' && *s <= '9'; s++)
        value = value * 10u + (uint32_t)(*s - '0');
    // Negating while unsigned wraps instead of overflowing: "-2147483648" comes out exact.
    return (int32_t)(negative ? 0u - value : value);
}

uint32_t hexFieldValue(const char* s) {
    while (isBlank(*s))
        s++;
    bool negative = *s == '-';
    if (*s == '-' || *s == '+') s++;
    // The prefix is skipped only before a digit; "0xg" stops at the x and gives 0.
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X') && hexDigit(s[2]) >= 0) s += 2;
    uint32_t value = 0;
    bool overflow = false;
    for (; hexDigit(*s) >= 0; s++) {
        // Above 0x0FFFFFFF the top four bits are in use, and the multiplication would push them
        // out: 0x10000000 times 16 is already 2^32.
        if (value > 0x0FFFFFFFu) overflow = true;
        value = value * 16u + (uint32_t)hexDigit(*s);
    }
    // Out of range the result is the largest value, sign or not.
    if (overflow) return 0xFFFFFFFFu;
    return negative ? 0u - value : value;
}
