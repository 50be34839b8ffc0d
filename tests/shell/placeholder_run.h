// Shared by the shell tests that run the whole program: the placeholder scene in the generated
// data folder, and the working folder restored afterwards.
#pragma once
#include "frontend/placeholder.h"
#include "platform/headless/headless.h"
#include "shell/entry.h"
#include "shell/scene.h"

#include <filesystem>
#include <gtest/gtest.h>

class PlaceholderRun : public ::testing::Test {
  protected:
    std::filesystem::path previousFolder;
    void SetUp() override {
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(VANTOR_DATA_ROOT);
        SceneProc = placeholderStart;
        placeholderVisit = 0;
    }
    void TearDown() override { std::filesystem::current_path(previousFolder); }
    int run(const HeadlessConfig& config) {
        headlessConfigure(config);
        return gameMain();
    }
};
