// A stage's ground sources and the game archive they are built into, for the tests that hold
// each stage's map to the places its events fix.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "resources/archive.h"

namespace stagesources {

// content/stages/<letter>/<file> as text; empty when it cannot be read.
inline std::string sourceText(const std::string& letter, const std::string& file) {
    std::ifstream in(std::string(VANTOR_SOURCE_DIR) + "/content/stages/" + letter + "/" + file,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The generated data/2.bzo, open for the test's life.
struct GameArchive {
    Archive archive;
    GameArchive() {
        EXPECT_EQ(archiveOpen(&archive, (std::string(VANTOR_DATA_ROOT) + "/data/2.bzo").c_str()), 0);
    }
    ~GameArchive() { archiveClose(&archive); }
    // The entry's bytes, or an empty string when the archive lacks it.
    std::string load(const char* name) {
        if (archiveLoad(&archive, name) != 0) return std::string();
        return std::string((const char*)archive.lastData, archive.lastSize);
    }
};

} // namespace stagesources
