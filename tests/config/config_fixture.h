// Shared set-up of the configuration tool's tests: a renderer on the headless display, a fresh
// working folder with its own data/ (the tool reads and writes data/5.bzo there), and the tool's
// generated archive.
#pragma once
#include "config/d3d9_render.h"
#include "config/tool_archive.h"
#include "config/window_frame.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_mouse.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace config_fixture {

namespace fs = std::filesystem;

inline fs::path generatedArchive() {
    return fs::path(VANTOR_DATA_ROOT) / "data" / "4.bzo";
}

// A 256×256 back buffer on the headless display, cleared to 0, default state.
struct RenderFixture {
    oru::system::Window window;
    oru::graphics::D3D9Render render;
    RenderFixture() {
        headlessConfigure(HeadlessConfig());
        window.clientWidth = window.clientHeight = 256;
        render.init(&window, false);
    }
    uint32_t pixel(int x, int y) { return render.backBuffer().pixels[(size_t)y * 256 + x]; }
    uint32_t rgb(int x, int y) { return pixel(x, y) & 0xFFFFFF; }
};

// Writes the settings file holding the given 32-bit fields (any count, to make short files).
inline void writeSettings(const fs::path& path, const std::vector<int32_t>& fields) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (int32_t f : fields)
        for (int b = 0; b < 4; b++)
            file.put((char)((uint32_t)f >> (8 * b)));
}

inline std::vector<int32_t> readSettings(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<int32_t> fields;
    unsigned char bytes[4];
    while (file.read((char*)bytes, 4))
        fields.push_back((int32_t)(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | (uint32_t)bytes[3] << 24));
    return fields;
}

// Runs the test in a fresh folder holding data/; the previous working folder comes back after.
class ToolFolder : public ::testing::Test {
  protected:
    fs::path previousFolder, folder;
    void SetUp() override {
        previousFolder = fs::current_path();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("vantor-config-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        fs::current_path(folder);
        headlessMouseScript({});
    }
    void TearDown() override {
        fs::current_path(previousFolder);
        std::error_code error;
        fs::remove_all(folder, error);
        archiveClose(&oru::toolArchive);
    }
    fs::path settingsPath() { return folder / "data" / "5.bzo"; }
    // Puts the generated tool archive into this folder's data/.
    void copyArchive() { fs::copy_file(generatedArchive(), folder / "data" / "4.bzo"); }
    void openArchive() { ASSERT_EQ(archiveOpen(&oru::toolArchive, generatedArchive().c_str()), 0); }
};

} // namespace config_fixture
