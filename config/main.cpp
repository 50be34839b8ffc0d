// The configuration tool's entry point: runs from the folder that holds the executable and its data/.
#include "config/game.h"
#include "platform/program.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

// The one application object; constructing it registers it with the entry.
static oru::Game game;

int main() {
    std::string folder = platformProgramFolder();
    std::error_code error;
    if (!folder.empty()) std::filesystem::current_path(folder, error);
    if (folder.empty() || error)
        std::fprintf(stderr, "config: cannot enter the program's folder; looking for data/ here\n");
    return oru::system::applicationMain();
}
