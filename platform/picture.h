// Decoding picture files (BMP, GIF, JPEG, PNG) held in memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct PlatformPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;   // width × height × 3 bytes, rows top to bottom
    std::vector<uint8_t> alpha; // width × height bytes when the file has alpha, else empty
};

// Returns 0 on success, 1 when the bytes are not a picture this layer can decode.
int platformPictureDecode(const uint8_t* bytes, size_t size, PlatformPicture* out);
