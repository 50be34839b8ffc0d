// The music step of the content generator: content/music/NN-name.score becomes
// data/3/skovbNN.oto (NN = 00 … 16), rendered and encoded on a few threads.
#pragma once
#include <filesystem>

constexpr int musicTrackCount = 17;

// Builds every track whose score, title or synthesizer changed since the last build into
// out/data/3/ (the others are kept; their stamps live in out/content-stage/music/). Returns 0,
// or 1 after reporting every problem on stderr.
int buildMusic(const std::filesystem::path& contentRoot, const std::filesystem::path& out);
