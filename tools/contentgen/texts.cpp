// Reading texts.txt.
#include "tools/contentgen/texts.h"

#include <cstdio>
#include <sstream>

namespace {

// A string of only blanks yields an empty string. '\r' counts as a blank, so the end of a CRLF
// line is cut off too.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return std::string();
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

} // namespace

int parseTexts(const std::string& source, std::map<std::string, std::string>* out, int* badLine) {
    std::istringstream lines(source);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count as well, so the reported number matches the line in the
        // file.
        number++;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        size_t equals = t.find('=');
        // The first '=' splits the line: "a = b = c" gives key "a" and text "b = c". A line
        // without '=' gets an empty key and so fails the same check as "= text".
        std::string key = equals == std::string::npos ? std::string() : trim(t.substr(0, equals));
        if (key.empty() || out->count(key) != 0) {
            *badLine = number;
            return 1;
        }
        (*out)[key] = trim(t.substr(equals + 1));
    }
    return 0;
}

int loadTexts(BuildContext& context) {
    std::error_code error;
    if (!std::filesystem::exists(context.sourceDir / "texts.txt", error)) return 0;
    std::string source;
    if (readSource(context, "texts.txt", &source) != 0) return 1;
    int badLine = 0;
    if (parseTexts(source, &context.texts, &badLine) != 0) {
        std::fprintf(stderr, "contentgen: %s:%d: expected \"key = text\" with a new key\n",
                     (context.sourceDir / "texts.txt").string().c_str(), badLine);
        return 1;
    }
    return 0;
}
