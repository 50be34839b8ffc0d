// Shared pieces of the sound tests: a device opened per test, mixing into vectors, PCM and MP3 makers.
#pragma once
#include "platform/audio.h"
#include "platform/headless/headless_audio.h"
#include "sound/clip_block.h"
#include "sound/sound.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <lame/lame.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace sound_fixture {

// Opens the headless device for each test and closes it after; the test releases its own clips.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        headlessAudioSetDeviceAvailable(1);
        ASSERT_EQ(soundInit(), 0);
    }
    void TearDown() override {
        soundShutdown();
        headlessAudioSetDeviceAvailable(1);
    }
};

// The next `frames` frames of the mix, interleaved left, right.
inline std::vector<int16_t> mix(int frames) {
    std::vector<int16_t> out((size_t)frames * 2);
    headlessAudioMix(out.data(), frames);
    return out;
}

// 16-bit stereo frames whose left sample is base + i and right sample −(base + i): every frame differs.
inline std::vector<int16_t> rampStereo(int frames, int base) {
    std::vector<int16_t> s;
    for (int i = 0; i < frames; i++) {
        s.push_back((int16_t)(base + i));
        s.push_back((int16_t) - (base + i));
    }
    return s;
}

inline std::vector<uint8_t> bytesOf(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> b;
    for (int16_t s : samples) {
        b.push_back((uint8_t)s);
        b.push_back((uint8_t)((uint16_t)s >> 8));
    }
    return b;
}

// A clip of 16-bit samples made through a clip block, as the game makes its effects.
inline SoundClip clipOf(const std::vector<int16_t>& samples, int channels, uint32_t rate) {
    std::vector<uint8_t> block = clipBlockBuild16(channels, rate, samples);
    SoundClip clip = nullptr;
    EXPECT_EQ(soundClipCreate(&clip, block.data(), block.size()), 0);
    return clip;
}

// A sine of whole periods: `frames` frames at `rate`, `cycles` periods, the same in every channel.
inline std::vector<int16_t> sine(int frames, int channels, int cycles, double amplitude) {
    std::vector<int16_t> s;
    for (int i = 0; i < frames; i++) {
        int16_t v = (int16_t)std::lround(amplitude * std::sin(2.0 * M_PI * cycles * i / frames));
        for (int c = 0; c < channels; c++)
            s.push_back(v);
    }
    return s;
}

// Encodes PCM to MPEG Layer III with LAME, constant bit rate, with the LAME info frame written over
// the first frame so a gapless decoder can trim the encoder's delay and padding (or, without
// infoFrame, plain frames that say nothing of the song's length).
inline std::vector<uint8_t> encodeMp3(const std::vector<int16_t>& samples, int channels, int rate, int kbps,
                                      bool infoFrame = true) {
    lame_t lame = lame_init();
    lame_set_num_channels(lame, channels);
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, infoFrame ? 1 : 0);
    EXPECT_EQ(lame_init_params(lame), 0);
    int frames = (int)(samples.size() / (size_t)channels);
    std::vector<uint8_t> out((size_t)frames * 5 / 4 + 7200 + 16384);
    std::vector<short> pcm(samples.begin(), samples.end());
    int n = channels == 2
                ? lame_encode_buffer_interleaved(lame, pcm.data(), frames, out.data(), (int)out.size())
                : lame_encode_buffer(lame, pcm.data(), pcm.data(), frames, out.data(), (int)out.size());
    EXPECT_GE(n, 0);
    int m = lame_encode_flush(lame, out.data() + n, (int)out.size() - n);
    EXPECT_GE(m, 0);
    out.resize((size_t)(n + m));
    if (infoFrame) {
        unsigned char tag[8192];
        size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
        EXPECT_GT(tagSize, 0u);
        EXPECT_LE(tagSize, out.size());
        std::copy(tag, tag + tagSize, out.begin());
    }
    lame_close(lame);
    return out;
}

// A fresh folder for one test's files, removed by the destructor.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("vantor-sound-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::string file = (path / name).string();
        std::ofstream(file, std::ios::binary).write((const char*)bytes.data(), (std::streamsize)bytes.size());
        return file;
    }
};

} // namespace sound_fixture
