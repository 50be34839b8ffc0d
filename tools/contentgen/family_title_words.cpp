// Reading content/2/title_words.txt, the words of the title's pictures.
#include "tools/contentgen/family_title.h"

#include <cstdio>

#include "tools/contentgen/texts.h"

// A missing key is reported through buildFailure and yields an empty string, so drawing carries
// on; mainMenu looks up each entry twice, so one gap is reported twice.
std::string TitleWords::of(BuildContext& context, const std::string& key) const {
    auto found = texts.find(key);
    if (found != texts.end()) return found->second;
    buildFailure(context, (context.sourceDir / "title_words.txt").string(), "no text for " + key);
    return std::string();
}

// Nonzero means no usable words: buildTitleSheet then stops before opening fonts or drawing.
int loadTitleWords(BuildContext& context, TitleWords* words) {
    std::string source;
    if (readSource(context, "title_words.txt", &source) != 0) return 1;
    int badLine = 0;
    if (parseTexts(source, &words->texts, &badLine) != 0) {
        std::fprintf(stderr, "contentgen: %s:%d: expected \"key = text\" with a new key\n",
                     (context.sourceDir / "title_words.txt").string().c_str(), badLine);
        // This branch prints its own message, so it must also count the failure itself.
        context.failures++;
        return 1;
    }
    return 0;
}
