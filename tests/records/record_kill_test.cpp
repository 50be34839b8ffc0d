// Writers of the score and replay files killed at random moments: every file found afterwards
// is one of the states the writer went through, never a torn mix or a short file.
#include "records/record_file.h"
#include "records/replay_file.h"
#include "records/score_file.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A record file of `blocks` blocks of `blockSize` bytes. Write number k (1, 2, …) fills block
// (k − 1) mod blocks with the 32-bit value k, so the state after write k is known exactly.
struct Layout {
    const char* name;
    size_t blocks, blockSize;
};

std::vector<uint8_t> stateAfter(const Layout& layout, uint32_t k) {
    std::vector<uint8_t> bytes(layout.blocks * layout.blockSize, 0);
    for (uint32_t w = k > layout.blocks ? k - (uint32_t)layout.blocks + 1 : 1; w <= k; w++) {
        uint8_t* block = bytes.data() + ((w - 1) % layout.blocks) * layout.blockSize;
        for (size_t i = 0; i + 4 <= layout.blockSize; i += 4) std::memcpy(block + i, &w, 4);
    }
    return bytes;
}

// The child: writes 1, 2, 3, … through the renaming layer until it is killed.
[[noreturn]] void writeForever(const Layout& layout, const char* path, uint32_t first) {
    std::vector<uint8_t> block(layout.blockSize);
    for (uint32_t k = first;; k++) {
        for (size_t i = 0; i + 4 <= layout.blockSize; i += 4) std::memcpy(block.data() + i, &k, 4);
        recordFileWrite(path, layout.blocks * layout.blockSize, ((k - 1) % layout.blocks) * layout.blockSize,
                        block.data(), block.size());
    }
}

// The write number whose state the file holds, or 0 when it matches no state (torn or short).
uint32_t stateOf(const Layout& layout, const std::vector<uint8_t>& bytes) {
    if (bytes.size() != layout.blocks * layout.blockSize) return 0;
    uint32_t newest = 0;
    for (size_t b = 0; b < layout.blocks; b++) {
        uint32_t v;
        std::memcpy(&v, bytes.data() + b * layout.blockSize, 4);
        newest = std::max(newest, v);
    }
    if (newest == 0) return 0;
    return stateAfter(layout, newest) == bytes ? newest : 0;
}

std::vector<uint8_t> readAll(const fs::path& path) {
    std::vector<uint8_t> bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return bytes;
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    return bytes;
}

TEST(RecordFileKill, AWriterKilledAtAnyMomentLeavesTheFileAsBeforeOrAsAfter) {
    fs::path folder = fs::temp_directory_path() / ("vantor-kill-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const Layout layouts[] = {{"score file", (size_t)scoreBlockCount, (size_t)scoreBlockBytes},
                              {"replay file", (size_t)replaySlotCount, (size_t)replaySlotBytes}};
    std::mt19937 random(20261218u);
    int kills = 0, midWrite = 0;
    for (const Layout& layout : layouts) {
        std::string path = (folder / layout.name).string();
        // Start from the state after write 1, so that a kill before any rename finds "as before".
        std::vector<uint8_t> start = stateAfter(layout, 1);
        std::ofstream(path, std::ios::binary).write((const char*)start.data(), (std::streamsize)start.size());
        uint32_t before = 1;
        for (int round = 0; round < 110; round++) {
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) writeForever(layout, path.c_str(), before + 1);
            // Mostly very early (inside the first write), sometimes after a few writes.
            int wait = (int)(random() % 4 == 0 ? random() % 3000 : random() % 400);
            std::this_thread::sleep_for(std::chrono::microseconds(wait));
            ASSERT_EQ(kill(child, SIGKILL), 0);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << layout.name;
            kills++;
            uint32_t now = stateOf(layout, readAll(path));
            ASSERT_NE(now, 0u) << layout.name << ": torn after kill " << round;
            ASSERT_GE(now, before) << layout.name << ": a finished write was lost";
            if (now == before) midWrite++;
            before = now;
        }
    }
    EXPECT_GE(kills, 200);
    EXPECT_GT(midWrite, 0); // some kills landed before a rename and found the old state
    fs::remove_all(folder);
}

} // namespace
