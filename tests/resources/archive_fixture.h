// Hand-made archive bytes for the reader tests: images, literal streams and headers built byte by byte.
#pragma once
#include "resources/archive.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace archive_fixture {

using Bytes = std::vector<uint8_t>;

inline void appendWord(Bytes* out, uint32_t value) {
    for (int i = 0; i < 4; i++)
        out->push_back((uint8_t)(value >> (8 * i)));
}

inline void appendText(Bytes* out, const std::string& text) {
    out->insert(out->end(), text.begin(), text.end());
}

// One raw directory entry: the name zero-padded to 256 bytes (or cut to exactly 256 bytes).
inline void appendEntry(Bytes* out, const std::string& name, uint32_t size, uint32_t offset) {
    Bytes field(256, 0);
    for (size_t i = 0; i < name.size() && i < 256; i++)
        field[i] = (uint8_t)name[i];
    out->insert(out->end(), field.begin(), field.end());
    appendWord(out, size);
    appendWord(out, offset);
}

// An image holding the files in order: count, directory, then the bytes of each file.
inline Bytes imageOf(const std::vector<std::pair<std::string, std::string>>& files) {
    Bytes image;
    appendWord(&image, (uint32_t)files.size());
    uint32_t offset = 4 + 264 * (uint32_t)files.size();
    for (const auto& file : files) {
        appendEntry(&image, file.first, (uint32_t)file.second.size(), offset);
        offset += (uint32_t)file.second.size();
    }
    for (const auto& file : files)
        appendText(&image, file.second);
    return image;
}

// Appends bytes [begin, end) to a stream as literals, escaping every byte equal to escape.
inline void appendLiterals(Bytes* stream, const Bytes& bytes, size_t begin, size_t end, uint8_t escape) {
    for (size_t i = begin; i < end && i < bytes.size(); i++) {
        stream->push_back(bytes[i]);
        if (bytes[i] == escape) stream->push_back(escape);
    }
}

inline Bytes literals(const Bytes& bytes, uint8_t escape) {
    Bytes stream;
    appendLiterals(&stream, bytes, 0, bytes.size(), escape);
    return stream;
}

// A whole file: header (U, P = 12 + stream length, E) and the stream.
inline Bytes fileOf(uint32_t unpackedSize, uint32_t escape, const Bytes& stream) {
    Bytes file;
    appendWord(&file, unpackedSize);
    appendWord(&file, 12 + (uint32_t)stream.size());
    appendWord(&file, escape);
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

// An archive whose image is stored as literals only.
inline Bytes literalFile(const Bytes& image, uint8_t escape) {
    return fileOf((uint32_t)image.size(), escape, literals(image, escape));
}

inline std::string loaded(const Archive& archive) {
    return std::string((const char*)archive.lastData, archive.lastSize);
}

} // namespace archive_fixture
