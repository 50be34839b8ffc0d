// The window build on SDL's dummy drivers: it starts, runs frames and ends cleanly when asked.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(WindowBuild, StartsWithoutADisplayAndEndsOnTerminate) {
    if (!std::filesystem::exists(VANTOR_GAME_PATH)) GTEST_SKIP() << "the window build is not built here";
    // The game finds the generated data/ beside itself in the build folder.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(90);
        execl(VANTOR_GAME_PATH, VANTOR_GAME_PATH, (char*)nullptr);
        _exit(91);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game ended by itself";
    kill(child, SIGTERM); // SDL turns it into a quit request, as closing the window would
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
