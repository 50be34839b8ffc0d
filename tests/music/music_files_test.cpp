// The generated music, data/3/skovb00.oto … skovb16.oto: every file loads through the game's own
// soundLoadFile at 44100 Hz stereo, is exactly as long as its score says, loops without a seam
// (in the game's mixer too), stays clear of clipping and offset, and carries its title tag when
// its score asks for one.
#include "platform/audio.h"
#include "platform/headless/headless_audio.h"
#include "platform/mp3.h"
#include "sound/music.h"
#include "sound/sound.h"
#include "tools/contentgen/music_score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const int trackCount = 17;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string trackName(int track) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d", track);
    return name;
}

fs::path musicFile(int track) {
    return fs::path(VANTOR_DATA_ROOT) / "data" / "3" / ("skovb" + trackName(track) + ".oto");
}

// The score content/music/NN-*.score of a track.
Score scoreOf(int track) {
    Score score;
    for (const auto& entry : fs::directory_iterator(fs::path(VANTOR_SOURCE_DIR) / "content" / "music")) {
        std::string name = entry.path().filename().string();
        if (name.rfind(trackName(track) + "-", 0) != 0 || entry.path().extension() != ".score") continue;
        std::string error;
        EXPECT_EQ(scoreParse(name, readText(entry.path()), &score, &error), 0) << error;
        return score;
    }
    ADD_FAILURE() << "no score for track " << track;
    return score;
}

// titles.txt: "NN Title" lines.
std::map<int, std::string> titles() {
    std::map<int, std::string> out;
    std::istringstream lines(readText(fs::path(VANTOR_SOURCE_DIR) / "content" / "music" / "titles.txt"));
    std::string line;
    while (std::getline(lines, line))
        if (line.size() > 3 && line[0] != '#') out[std::stoi(line.substr(0, 2))] = line.substr(3);
    return out;
}

// Bytes of the ID3v2 tag in front, 0 without one.
size_t tagSize(const std::vector<uint8_t>& b) {
    if (b.size() < 10 || b[0] != 'I' || b[1] != 'D' || b[2] != '3') return 0;
    return 10 + ((size_t)b[6] << 21 | (size_t)b[7] << 14 | (size_t)b[8] << 7 | (size_t)b[9]);
}

// The text of the tag's TIT2 frame (ID3v2.3, Latin-1 text).
std::string tagTitle(const std::vector<uint8_t>& b) {
    size_t end = tagSize(b);
    for (size_t at = 10; at + 11 <= end;) {
        size_t size = (size_t)b[at + 4] << 24 | (size_t)b[at + 5] << 16 | (size_t)b[at + 6] << 8 | b[at + 7];
        if (size == 0) break;
        if (std::string(b.begin() + (long)at, b.begin() + (long)at + 4) == "TIT2" && b[at + 10] == 0)
            return std::string(b.begin() + (long)at + 11, b.begin() + (long)(at + 10 + size));
        at += 10 + size;
    }
    return "";
}

class MusicFile : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        headlessAudioSetDeviceAvailable(1);
        ASSERT_EQ(soundInit(), 0);
        std::ifstream in(musicFile(GetParam()), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 10000u) << musicFile(GetParam()) << " is missing: build the data target";
        score = scoreOf(GetParam());
        size_t tag = tagSize(bytes);
        ASSERT_LT(tag, bytes.size());
        ASSERT_EQ(platformMp3Decode(bytes.data() + tag, bytes.size() - tag, &pcm), 0);
        samples.resize(pcm.bytes.size() / 2);
        for (size_t i = 0; i < samples.size(); i++)
            samples[i] = (int16_t)(pcm.bytes[2 * i] | pcm.bytes[2 * i + 1] << 8);
        frames = samples.size() / 2;
    }
    void TearDown() override {
        soundClipRelease(&clip);
        soundShutdown();
    }
    std::vector<uint8_t> bytes;
    Score score;
    PlatformPcm pcm;
    std::vector<int16_t> samples; // interleaved left, right
    size_t frames = 0;
    SoundClip clip = nullptr;
};

TEST_P(MusicFile, LoadsAsTheGameLoadsIt) {
    ASSERT_EQ(soundLoadFile(musicFile(GetParam()).string().c_str(), &clip), 0);
    PlatformSoundFormat f = platformSoundGetFormat(clip);
    EXPECT_EQ(f.channels, 2);
    EXPECT_EQ(f.samplesPerSecond, 44100u);
    EXPECT_EQ(f.bitsPerSample, 16);
    EXPECT_EQ(platformSoundGetSize(clip), frames * 4);
    EXPECT_EQ(pcm.samplesPerSecond, 44100u);
    EXPECT_EQ(pcm.channels, 2);
}

// A looping track is exactly as long as its score: the decoder trims the encoder's delay and
// padding; a track played once runs on into the sound of its last notes, but not for long.
TEST_P(MusicFile, IsAsLongAsItsScore) {
    size_t length = (size_t)scoreSampleAt(score, score.lengthTicks, 44100);
    if (score.loop) {
        EXPECT_EQ(frames, length);
        EXPECT_GE(frames, 40u * 44100) << "a looping track this short would grate";
        EXPECT_LE(frames, 180u * 44100);
    } else {
        EXPECT_GE(frames, length);
        EXPECT_LE(frames, length + 10 * 44100);
    }
}

// Nothing clips after decoding, no channel carries an offset, and the level sits with the rest.
TEST_P(MusicFile, WaveformIsClean) {
    double energy = 0, sum[2] = {0, 0};
    int peak = 0;
    size_t atFullScale = 0;
    for (size_t i = 0; i < samples.size(); i++) {
        int v = samples[i];
        peak = std::max(peak, std::abs(v));
        atFullScale += v >= 32767 || v <= -32767;
        energy += (double)v * v;
        sum[i & 1] += v;
    }
    EXPECT_EQ(atFullScale, 0u) << "peak " << peak;
    EXPECT_LT(peak, 32700);
    for (double s : sum)
        EXPECT_LT(std::fabs(s / (double)frames) / 32768, 0.002);
    double rms = 20 * std::log10(std::sqrt(energy / (double)samples.size()) / 32768);
    EXPECT_GT(rms, -23.0);
    EXPECT_LT(rms, -12.0);
}

// The step from the last sample to the first looks like the music's own steps around it: it is
// no bigger than all but the largest hundredth of the steps within 4096 samples either side (the
// encoder's own noise keeps a single sample from matching the rendered one exactly). And the
// game's mixer, playing the clip looped across its end, gives exactly those samples.
TEST_P(MusicFile, LoopsWithoutASeam) {
    if (!score.loop) GTEST_SKIP() << "played once";
    ASSERT_GT(frames, 20000u);
    const size_t window = 4096;
    for (int c = 0; c < 2; c++) {
        std::vector<int> steps;
        for (size_t i = 1; i < window; i++) {
            steps.push_back(std::abs(samples[2 * i + c] - samples[2 * (i - 1) + c]));
            steps.push_back(std::abs(samples[2 * (frames - i) + c] - samples[2 * (frames - i - 1) + c]));
        }
        std::sort(steps.begin(), steps.end());
        int large = steps[steps.size() * 99 / 100];
        int seam = std::abs(samples[c] - samples[2 * (frames - 1) + c]);
        EXPECT_LE(seam, large + 64) << "channel " << c;
    }
    ASSERT_EQ(soundLoadFile(musicFile(GetParam()).string().c_str(), &clip), 0);
    platformSoundSetPosition(clip, (uint32_t)((frames - 300) * 4));
    soundPlayLooping(clip);
    std::vector<int16_t> out(1200);
    headlessAudioMix(out.data(), 600);
    EXPECT_EQ(soundIsPlaying(clip), 1);
    for (size_t i = 0; i < 600; i++) {
        size_t from = (frames - 300 + i) % frames;
        ASSERT_EQ(out[2 * i], samples[2 * from]) << "frame " << i;
        ASSERT_EQ(out[2 * i + 1], samples[2 * from + 1]) << "frame " << i;
    }
}

TEST_P(MusicFile, TitleTagWhenTheScoreAsksForIt) {
    std::string title = titles()[GetParam()];
    ASSERT_FALSE(title.empty());
    if (!score.titleTag) {
        EXPECT_EQ(tagSize(bytes), 0u);
        return;
    }
    EXPECT_GT(tagSize(bytes), 10u);
    EXPECT_EQ(tagTitle(bytes), title);
    EXPECT_EQ(bytes[tagSize(bytes)], 0xff) << "the first frame follows the tag directly";
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicFile, ::testing::Range(0, trackCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "skovb" + trackName(info.param);
                         });

// The set as a whole: seventeen titles, and the tag path of the decoder exercised by real files.
TEST(MusicSet, SeventeenTitledTracksSomeTagged) {
    std::map<int, std::string> t = titles();
    ASSERT_EQ(t.size(), (size_t)trackCount);
    EXPECT_EQ(t.begin()->first, 0);
    EXPECT_EQ(t.rbegin()->first, trackCount - 1);
    int tagged = 0;
    for (int track = 0; track < trackCount; track++) {
        std::ifstream in(musicFile(track), std::ios::binary);
        std::vector<uint8_t> head(10);
        in.read((char*)head.data(), 10);
        tagged += tagSize(head) > 0;
    }
    EXPECT_GE(tagged, 1);
    EXPECT_LT(tagged, trackCount) << "untagged files keep the plain path of the decoder covered too";
}

} // namespace
