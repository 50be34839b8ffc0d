// PNG and JPEG encoding through stb_image_write (the library's code is in libstb).
#include "tools/contentgen/picture_file.h"

#include <stb_image_write.h>

namespace {

void appendBytes(void* context, void* data, int size) {
    std::vector<uint8_t>* out = (std::vector<uint8_t>*)context;
    const uint8_t* bytes = (const uint8_t*)data;
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

int encodePng(const Picture& picture, std::vector<uint8_t>* out) {
    out->clear();
    // The strongest deflate level stb offers; the encoder has no other state, so equal
    // pictures give equal bytes.
    stbi_write_png_compression_level = 9;
    int ok = stbi_write_png_to_func(appendBytes, out, picture.width, picture.height, 3, picture.rgb.data(),
                                    picture.width * 3);
    return ok && !out->empty() ? 0 : 1;
}

int encodePngRgba(const uint8_t* rgba, int width, int height, std::vector<uint8_t>* out) {
    out->clear();
    stbi_write_png_compression_level = 9;
    int ok = stbi_write_png_to_func(appendBytes, out, width, height, 4, rgba, width * 4);
    return ok && !out->empty() ? 0 : 1;
}

int encodeJpeg(const Picture& picture, int quality, std::vector<uint8_t>* out) {
    out->clear();
    int ok = stbi_write_jpg_to_func(appendBytes, out, picture.width, picture.height, 3, picture.rgb.data(),
                                    quality);
    return ok && !out->empty() ? 0 : 1;
}
