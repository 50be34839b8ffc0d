// Fuzz entry point for the archive reader: open the input as a .bzo file and load every entry.
// Built by hand with libFuzzer or AFL++ (see fuzz/README.md); not part of the CMake build.
#include "resources/archive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Archive archive;
    if (archiveOpenBytes(&archive, data, size) == 0) {
        for (const auto& [name, entry] : archive.directory) {
            // Every entry of an archive that opened must load, whole and zero-terminated.
            if (archiveLoad(&archive, name.c_str()) != 0) std::abort();
            if (archive.lastSize != entry.size || archive.lastData[archive.lastSize] != 0) std::abort();
        }
    } else if (!archive.directory.empty() || archive.image != nullptr) {
        std::abort(); // a refused archive must be left empty
    }
    archiveClose(&archive);
    return 0;
}
