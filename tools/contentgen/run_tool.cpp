// Starting the bzo tool as a child process.
#include "tools/contentgen/run_tool.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Starts a program with fork and execv and hands back its exit code; packing builds on that with
// two runs of the tool, pack and then check. The archive grows under a temporary name and is
// renamed only after both runs return 0.
int runProgram(const fs::path& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {program.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `all`, which must stay alive and unchanged until
    // execv.
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Text still in the buffer goes out now, so it comes before anything the child prints.
    std::fflush(stdout);
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

int packArchive(const fs::path& bzo, const fs::path& stage, const fs::path& archive) {
    std::error_code error;
    if (!fs::is_regular_file(bzo, error)) {
        std::fprintf(stderr, "contentgen: the archive tool %s does not exist\n", bzo.string().c_str());
        return 1;
    }
    fs::path fresh = archive.string() + ".new";
    // A leftover from an interrupted run is removed; its absence is no error.
    fs::remove(fresh, error);
    int packed = runProgram(bzo, {"pack", stage.string(), fresh.string()});
    if (packed != 0) {
        std::fprintf(stderr, "contentgen: bzo pack %s failed (exit %d)\n", stage.string().c_str(), packed);
        fs::remove(fresh, error);
        return 1;
    }
    int checked = runProgram(bzo, {"check", fresh.string()});
    if (checked != 0) {
        std::fprintf(stderr, "contentgen: bzo check rejects the archive made from %s (exit %d)\n",
                     stage.string().c_str(), checked);
        fs::remove(fresh, error);
        return 1;
    }
    fs::rename(fresh, archive, error);
    if (error) {
        std::fprintf(stderr, "contentgen: cannot rename %s to %s\n", fresh.string().c_str(),
                     archive.string().c_str());
        return 1;
    }
    return 0;
}
