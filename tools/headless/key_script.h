// Key scripts of the headless runner: lines "FRAME KEY down|up".
#pragma once
#include "platform/headless/headless.h"

#include <string>
#include <vector>

// Parses script text into events. Keys: up down left right shift z x ctrl. Blank lines and lines
// starting with '#' are skipped. Returns 0 on success; on failure error names the bad line.
int keyScriptParse(const std::string& text, std::vector<HeadlessEvent>* events, std::string* error);
