// Fuzz entry for the clip block reader (libFuzzer): a block that parses must describe a playable
// format and samples inside the input, and must build back to the same bytes.
#include "sound/clip_block.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ClipBlock block;
    if (clipBlockParse(data, size, &block) != 0) return 0;
    if (clipFormatPlayable(block.format) != 1 || block.length == 0) std::abort();
    if (block.samples != data + clipBlockHeaderSize || block.length > size - clipBlockHeaderSize)
        std::abort();
    std::vector<uint8_t> rebuilt = clipBlockBuild(block.format, block.samples, block.length);
    if (rebuilt.size() != clipBlockHeaderSize + block.length) std::abort();
    if (std::memcmp(rebuilt.data(), data, rebuilt.size()) != 0) std::abort();
    return 0;
}
