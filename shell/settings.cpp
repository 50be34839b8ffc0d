// Reading and writing the settings file.
#include "shell/settings.h"

#include "platform/file.h"

#include <cstdio>

// Moves the three settings between these globals and a 12-byte file. Bytes are assembled and split
// by shifts, so the layout does not depend on the machine's byte order; reading and writing must
// keep the same field order.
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
    FILE* file = platformFileOpenRead(path, nullptr, nullptr);
    if (file == nullptr) return 1;
    // The first short field ends the chain, so the later globals keep their values; the result is
    // still 0.
    if (readField(file, &vsyncWait) && readField(file, &seVolume)) readField(file, &bgmVolume);
    std::fclose(file);
    return 0;
}

int settingsWriteTo(const char* path) {
    unsigned char bytes[12];
    int32_t fields[3] = {vsyncWait, seVolume, bgmVolume};
    // The value 300 is stored as the bytes 2C 01 00 00.
    for (int i = 0; i < 3; i++)
        for (int b = 0; b < 4; b++)
            bytes[i * 4 + b] = (unsigned char)((uint32_t)fields[i] >> (8 * b));
    if (platformFileWriteNew(path, bytes, sizeof bytes) != 0) return 1;
    return platformFileCommitNew(path);
}

int settingsRead() {
    return settingsReadFrom(settingsPath);
}

int settingsWrite() {
    return settingsWriteTo(settingsPath);
}
