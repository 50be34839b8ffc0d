// The run-time side of the glyph table: descriptions of failed encodings and encoding into
// strings of any length.
#include "graphics/glyph_table.h"

#include <cstdio>

std::string glyphEncodeDescribe(const GlyphEncodeResult& result, std::string_view text) {
    size_t line = 1;
    for (size_t i = 0; i < result.offset && i < text.size(); i++)
        line += text[i] == '\n';
    char buffer[160];
    switch (result.status) {
    case GlyphEncodeOk:
        return "encoded";
    case GlyphEncodeUnknownCharacter: {
        // Control characters are named by number only, since printing one could break the one-line
        // message.
        if (result.codepoint < 0x20 || result.codepoint == 0x7F) {
            std::snprintf(buffer, sizeof buffer,
                          "line %zu: the control character U+%04X has no cell in the talk font", line,
                          (unsigned)result.codepoint);
            break;
        }
        // utf8Next moves end past the whole character, so all its bytes are shown.
        size_t end = result.offset;
        utf8Next(text, &end);
        std::string shown(text.substr(result.offset, end - result.offset));
        std::snprintf(buffer, sizeof buffer,
                      "line %zu: the character U+%04X '%s' has no cell in the talk font", line,
                      (unsigned)result.codepoint, shown.c_str());
        break;
    }
    case GlyphEncodeBadUtf8:
        std::snprintf(buffer, sizeof buffer, "line %zu: malformed UTF-8 at byte %zu", line, result.offset);
        break;
    case GlyphEncodeStrayMark:
        std::snprintf(buffer, sizeof buffer, "line %zu: a voiced sound mark with no character before it",
                      line);
        break;
    case GlyphEncodeTooLong:
        std::snprintf(buffer, sizeof buffer, "line %zu: the text does not fit: its markup is too long", line);
        break;
    }
    return buffer;
}

int glyphEncodeString(std::string_view text, unsigned flags, int* mode, std::string* out,
                      GlyphEncodeResult* result) {
    // Four markup bytes a character at most (a mode mark and a page byte), plus a mark, plus the zero.
    std::string buffer(text.size() * 4 + 8, '\0');
    *result = glyphEncode(text, flags, mode, buffer.data(), buffer.size());
    // *out is untouched on failure, but *mode may already have moved to another page.
    if (result->status != GlyphEncodeOk) return 1;
    // Cuts off the terminating zero and the unused space before appending.
    buffer.resize(result->length);
    *out += buffer;
    return 0;
}
