// The game's entry point: runs from the folder that holds the executable and its data/.
#include "platform/program.h"
#include "shell/entry.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main() {
    std::string folder = platformProgramFolder();
    std::error_code error;
    if (!folder.empty()) std::filesystem::current_path(folder, error);
    if (folder.empty() || error)
        std::fprintf(stderr, "vantor: cannot enter the program's folder; looking for data/ here\n");
    int status = gameMain();
    return status != 0 ? status : gameFailed ? 1 : 0;
}
