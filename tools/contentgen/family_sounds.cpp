// Sound effects: every content/<n>/<name>.synth patch becomes the clip block <n>/<name>
// (16-bit mono PCM at the patch's rate), the format the sound layer reads.
#include "sound/clip_block.h"
#include "tools/contentgen/families.h"
#include "tools/contentgen/synth.h"

// Takes each patch through reading, parsing, rendering and packing before writing its entry. A
// failure at any stage skips the rest for that patch only, and the loop goes on, so the result is
// non-zero if any patch failed.
int buildSynthSounds(BuildContext& context) {
    const std::string suffix = ".synth";
    int failed = 0;
    for (const std::string& source : sourcesEnding(context, suffix)) {
        // With archive "1", "bell.synth" gives the entry "1/bell".
        std::string entry = context.archive + "/" + source.substr(0, source.size() - suffix.size());
        std::string text, error;
        if (readSource(context, source, &text) != 0) {
            failed = 1;
            continue;
        }
        SynthPatch patch;
        if (synthParse(text, &patch, &error) != 0) {
            buildFailure(context, (context.sourceDir / source).string(), error);
            failed = 1;
            continue;
        }
        std::vector<int16_t> samples = synthRender(patch);
        std::vector<uint8_t> block = clipBlockBuild16(1, (uint32_t)patch.rate, samples);
        ClipBlock parsed;
        // Reads the new block back, so one that clipBlockParse rejects is never written.
        if (clipBlockParse(block.data(), block.size(), &parsed) != 0) {
            buildFailure(context, entry, "the clip block does not parse");
            failed = 1;
            continue;
        }
        // OR keeps a failure from an earlier patch when this write succeeds.
        failed |= writeEntry(context, entry, block);
    }
    return failed;
}
