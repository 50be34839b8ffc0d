// Where the running program lives.
#pragma once
#include <string>

// Folder that holds the running executable, without a trailing slash; empty when unknown.
std::string platformProgramFolder();
