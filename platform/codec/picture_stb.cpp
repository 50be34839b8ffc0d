// Picture decoding through stb_image (BMP, GIF, JPEG, PNG; the first frame of a GIF).
#include "platform/picture.h"

#include <climits>
#include <stb_image.h>

int platformPictureDecode(const uint8_t* bytes, size_t size, PlatformPicture* out) {
    if (bytes == nullptr || size == 0 || size > INT_MAX) return 1;
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, (int)size, &width, &height, &channels)) return 1;
    stbi_uc* pixels = stbi_load_from_memory(bytes, (int)size, &width, &height, &channels, 4);
    if (pixels == nullptr) return 1;
    size_t count = (size_t)width * (size_t)height;
    out->width = width;
    out->height = height;
    out->rgb.resize(count * 3);
    bool hasAlpha = channels == 2 || channels == 4;
    out->alpha.assign(hasAlpha ? count : 0, 0);
    for (size_t i = 0; i < count; i++) {
        out->rgb[i * 3 + 0] = pixels[i * 4 + 0];
        out->rgb[i * 3 + 1] = pixels[i * 4 + 1];
        out->rgb[i * 3 + 2] = pixels[i * 4 + 2];
        if (hasAlpha) out->alpha[i] = pixels[i * 4 + 3];
    }
    stbi_image_free(pixels);
    return 0;
}
