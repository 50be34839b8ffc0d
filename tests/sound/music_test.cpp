// Music files: the tag skip, the frame header checks, whole decoding and a seamless loop.
#include "sound/music.h"

#include "sound_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

using namespace sound_fixture;

class SoundMusic : public SoundTest {
  protected:
    TempFolder folder;
    SoundClip clip = nullptr;
    void TearDown() override {
        soundClipRelease(&clip);
        SoundTest::TearDown();
    }
};

// An ID3v2.3 tag of `body` bytes after its 10-byte header, the size written 7 bits a byte.
std::vector<uint8_t> id3Tag(uint32_t body) {
    std::vector<uint8_t> tag = {'I',
                                'D',
                                '3',
                                3,
                                0,
                                0,
                                (uint8_t)(body >> 21 & 0x7f),
                                (uint8_t)(body >> 14 & 0x7f),
                                (uint8_t)(body >> 7 & 0x7f),
                                (uint8_t)(body & 0x7f)};
    tag.resize(10 + body, 0);
    return tag;
}

TEST(MusicFrameHeader, ChecksAndFields) {
    struct Case {
        uint8_t h[4];
        int result, version = 0, bitRate = 0;
        uint32_t rate = 0, blockSize = 0;
        int channels = 0;
    } cases[] = {
        {{0xff, 0xfb, 0x90, 0x64}, 0, 1, 128, 44100, 417, 2}, // MPEG-1, joint stereo
        {{0xff, 0xf3, 0x82, 0xc4}, 0, 2, 64, 22050, 418, 1},  // MPEG-2, padded, mono
        {{0xff, 0xfa, 0xe4, 0x00}, 0, 1, 320, 48000, 960, 2}, // without CRC
        {{0xff, 0xfb, 0xf0, 0x00}, 0, 1, 0, 44100, 0, 2},     // the invalid bit-rate index gives 0
        {{0xff, 0xfb, 0x9c, 0x00}, 1},                        // reserved sample rate
        {{0xff, 0xe3, 0x90, 0x00}, 1},                        // MPEG-2.5
        {{0xff, 0xeb, 0x90, 0x00}, 1},                        // reserved version
        {{0xff, 0xfd, 0x90, 0x00}, 1},                        // Layer II
        {{0xff, 0xff, 0x90, 0x00}, 1},                        // Layer I
        {{0xff, 0xdb, 0x90, 0x00}, 1},                        // sync bits incomplete
        {{0xfe, 0xfb, 0x90, 0x00}, 1},
    };
    for (const Case& c : cases) {
        MusicFrameHeader f;
        ASSERT_EQ(musicFrameHeaderParse(c.h, &f), c.result) << std::hex << (int)c.h[1] << " " << (int)c.h[2];
        if (c.result != 0) continue;
        EXPECT_EQ(f.version, c.version);
        EXPECT_EQ(f.bitRate, c.bitRate);
        EXPECT_EQ(f.samplesPerSecond, c.rate);
        EXPECT_EQ(f.blockSize, c.blockSize);
        EXPECT_EQ(f.channels, c.channels);
    }
}

TEST_F(SoundMusic, TaggedFileDecodesLikeTheUntaggedOne) {
    std::vector<uint8_t> mp3 = encodeMp3(sine(22050, 2, 220, 8000.0), 2, 44100, 128);
    std::vector<uint8_t> tagged = id3Tag(4096);
    ASSERT_EQ(tagged.size(), 4106u);
    tagged.insert(tagged.end(), mp3.begin(), mp3.end());

    SoundClip plain = nullptr;
    ASSERT_EQ(soundLoadFile(folder.write("plain.oto", mp3).c_str(), &plain), 0);
    ASSERT_EQ(soundLoadFile(folder.write("tagged.oto", tagged).c_str(), &clip), 0);
    EXPECT_EQ(platformSoundGetSize(clip), platformSoundGetSize(plain));
    EXPECT_EQ(platformSoundGetSize(clip), 22050u * 4); // exactly the encoded frames: gapless
    PlatformSoundFormat f = platformSoundGetFormat(clip);
    EXPECT_EQ(f.channels, 2);
    EXPECT_EQ(f.samplesPerSecond, 44100u);
    EXPECT_EQ(f.bitsPerSample, 16);

    // The same samples: the tagged clip against the negated plain one mixes to silence.
    soundPlay(clip);
    soundPlay(plain);
    std::vector<int16_t> both = mix(2000);
    soundStop(plain);
    platformSoundSetPosition(clip, 0);
    std::vector<int16_t> alone = mix(2000);
    int loud = 0;
    for (size_t i = 0; i < both.size(); i++) {
        ASSERT_EQ(both[i], std::clamp(alone[i] * 2, -32768, 32767)) << i;
        loud += std::abs(alone[i]) > 1000;
    }
    EXPECT_GT(loud, 1000);
    soundClipRelease(&plain);
}

TEST_F(SoundMusic, MonoMpeg2FileGivesMonoClip) {
    std::vector<uint8_t> mp3 = encodeMp3(sine(11025, 1, 100, 8000.0), 1, 22050, 64);
    ASSERT_GE(mp3.size(), 4u);
    MusicFrameHeader header;
    ASSERT_EQ(musicFrameHeaderParse(mp3.data(), &header), 0);
    EXPECT_EQ(header.version, 2);
    EXPECT_EQ(header.channels, 1);
    ASSERT_EQ(soundLoadFile(folder.write("mono.oto", mp3).c_str(), &clip), 0);
    PlatformSoundFormat f = platformSoundGetFormat(clip);
    EXPECT_EQ(f.channels, 1);
    EXPECT_EQ(f.samplesPerSecond, 22050u);
    EXPECT_EQ(platformSoundGetSize(clip), 11025u * 2);
}

TEST_F(SoundMusic, FilesThatAreNotLayerThreeFail) {
    std::vector<uint8_t> mp3 = encodeMp3(sine(4410, 2, 10, 8000.0), 2, 44100, 128);
    std::vector<uint8_t> layerTwo = mp3;
    layerTwo[1] = (uint8_t)((layerTwo[1] & ~0x06) | 0x04);
    std::vector<uint8_t> tagTooLong = id3Tag(64);
    tagTooLong[8] = 0x7f; // claims 16 KiB more than the file holds
    std::vector<uint8_t> tagOnly = id3Tag(16);
    std::vector<uint8_t> riff = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"a wave file", riff},
        {"Layer II header", layerTwo},
        {"tag longer than the file", tagTooLong},
        {"tag and nothing after it", tagOnly},
        {"cut tag header", {'I', 'D', '3', 3, 0}},
        {"three bytes of a header", {0xff, 0xfb, 0x90}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(soundLoadFile(folder.write("bad.oto", c.bytes).c_str(), &clip), 1) << c.what;
        EXPECT_EQ(clip, nullptr) << c.what;
    }
    EXPECT_EQ(soundLoadFile((folder.path / "missing.oto").string().c_str(), &clip), 1);
    EXPECT_EQ(clip, nullptr);
}

// Without an info frame a file says nothing of its length: the decoder's guess from the file's size
// is no claim to hold it to, and every frame is kept. Mono 22050 Hz at 32 kbit/s is a rate whose
// frames do not divide the bytes evenly, so the guess and the frames differ.
TEST_F(SoundMusic, AFileWithoutAnInfoFrameKeepsEveryFrame) {
    for (int frames : {3000, 11025}) {
        std::vector<uint8_t> mp3 = encodeMp3(sine(frames, 1, 10, 8000.0), 1, 22050, 32, false);
        ASSERT_EQ(soundLoadFile(folder.write("plain.oto", mp3).c_str(), &clip), 0) << frames;
        uint32_t samples = platformSoundGetSize(clip) / 2;
        EXPECT_EQ(samples % 576, 0u) << "whole frames, none trimmed";
        EXPECT_GE(samples, (uint32_t)frames);
        soundClipRelease(&clip);
    }
}

// Files whose info frame and bytes disagree, and things that are not files at all: each is refused at
// once, without reserving what the header claims or waiting on a FIFO.
TEST_F(SoundMusic, ForgedCutAndNonRegularFilesAreRefused) {
    std::ifstream forged(VANTOR_SOURCE_DIR "/tests/fixtures/xing_forged.oto", std::ios::binary);
    std::vector<uint8_t> xing((std::istreambuf_iterator<char>(forged)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(xing.empty());
    std::vector<uint8_t> mp3 = encodeMp3(sine(44100, 2, 441, 8000.0), 2, 44100, 128);
    std::vector<uint8_t> half(mp3.begin(), mp3.begin() + (long)mp3.size() / 2);
    ASSERT_EQ(soundLoadFile(folder.write("whole.oto", mp3).c_str(), &clip), 0);
    soundClipRelease(&clip);
    std::filesystem::create_directory(folder.path / "folder.oto");
    ASSERT_EQ(mkfifo((folder.path / "fifo.oto").c_str(), 0644), 0);
    const std::string paths[] = {folder.write("forged.oto", xing), folder.write("half.oto", half),
                                 (folder.path / "folder.oto").string(), (folder.path / "fifo.oto").string()};
    for (const std::string& path : paths) {
        EXPECT_EQ(soundLoadFile(path.c_str(), &clip), 1) << path;
        EXPECT_EQ(clip, nullptr) << path;
    }
}

// One second of a 441 Hz sine, 441 whole periods, encoded and looped: the clip must hold exactly the
// encoded frames and the mix must run from the last frame into the first as the sine does.
TEST_F(SoundMusic, LoopedTrackHasNoSeam) {
    const int frames = 44100;
    const double amplitude = 12000.0;
    ASSERT_EQ(soundLoadFile(
                  folder.write("loop.oto", encodeMp3(sine(frames, 2, 441, amplitude), 2, 44100, 192)).c_str(),
                  &clip),
              0);
    ASSERT_EQ(platformSoundGetSize(clip), (uint32_t)frames * 4);
    platformSoundSetPosition(clip, (frames - 300) * 4);
    soundPlayLooping(clip);
    std::vector<int16_t> out = mix(600); // the seam falls between frames 299 and 300
    EXPECT_EQ(soundIsPlaying(clip), 1);
    double expectedStep = 2.0 * M_PI * 441 / 44100 * amplitude; // the steepest step of the sine
    for (int i = 1; i < 600; i++) {
        double ideal = amplitude * std::sin(2.0 * M_PI * 441 * (double)(i - 300) / 44100);
        ASSERT_NEAR(out[i * 2], ideal, 600.0) << "frame " << i;
        ASSERT_LE(std::abs(out[i * 2] - out[i * 2 - 2]), expectedStep * 1.3) << "frame " << i;
    }
}

} // namespace
