// Reading and writing the settings file.
#include "shell/settings.h"

#include <cstdio>
#include <string>

// Holds the player's settings and moves them to and from a 12-byte file, in the order vsyncWait,
// seVolume, bgmVolume, byte by byte so the machine's byte order does not matter.
int32_t vsyncWait;
int32_t seVolume;
int32_t bgmVolume;

static const char* settingsPath = "data/5.bzo";

static bool readField(FILE* file, int32_t* field) {
    unsigned char bytes[4];
    if (std::fread(bytes, 1, 4, file) != 4) return false;
    *field = (int32_t)((uint32_t)bytes[0] | (uint32_t)bytes[1] << 8 | (uint32_t)bytes[2] << 16 |
                       (uint32_t)bytes[3] << 24);
    return true;
}

int settingsReadFrom(const char* path) {
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return 1;
    // Stops at the first short field: a 6-byte file sets vsyncWait alone and still returns 0.
    if (readField(file, &vsyncWait) && readField(file, &seVolume)) readField(file, &bgmVolume);
    std::fclose(file);
    return 0;
}

int settingsWriteTo(const char* path) {
    unsigned char bytes[12];
    int32_t fields[3] = {vsyncWait, seVolume, bgmVolume};
    for (int i = 0; i < 3; i++)
        for (int b = 0; b < 4; b++)
            bytes[i * 4 + b] = (unsigned char)((uint32_t)fields[i] >> (8 * b));
    std::string temporary = std::string(path) + ".new";
    FILE* file = std::fopen(temporary.c_str(), "wb+");
    if (file == nullptr) return 1;
    bool written = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
    // The call stands before &&, so flush and close run even after a failed write.
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path) != 0) {
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}

int settingsRead() {
    return settingsReadFrom(settingsPath);
}

int settingsWrite() {
    return settingsWriteTo(settingsPath);
}
