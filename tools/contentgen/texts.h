// The words of an archive's pictures: content/<n>/texts.txt, lines "key = text" in UTF-8.
// Lines starting with '#' and blank lines are ignored; spaces around key and text are trimmed.
#pragma once
#include "tools/contentgen/build_context.h"

// Reads content/<n>/texts.txt into context.texts when the file exists. Returns 0, or 1 after
// reporting a malformed line.
int loadTexts(BuildContext& context);
// Parses the text of such a file. Returns 0, or 1 with the number of the bad line in *badLine.
int parseTexts(const std::string& source, std::map<std::string, std::string>* out, int* badLine);
