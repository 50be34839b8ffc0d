// Clip blocks, clip creation and the volume rule.
#include "sound_fixture.h"

#include <cstring>

namespace {

using namespace sound_fixture;

TEST(SoundVolume, PercentToHundredthsOfADecibel) {
    struct Case {
        int32_t percent, volume;
    } cases[] = {{0, -10000}, {1, -9900}, {10, -8999},  {50, -5000},        {75, -2500},
                 {100, 0},    {250, 0},   {-5, -10000}, {INT32_MIN, -10000}};
    for (const Case& c : cases)
        EXPECT_EQ(soundVolumeFromPercent(c.percent), c.volume) << c.percent << " %";
}

class SoundClips : public SoundTest {};

TEST_F(SoundClips, SetVolumeReachesClipAndMaster) {
    SoundClip clip = clipOf(rampStereo(16, 0), 2, 44100);
    soundSetVolume(clip, 50);
    EXPECT_EQ(platformSoundGetVolume(clip), -5000);
    soundSetVolume(clip, 250);
    EXPECT_EQ(platformSoundGetVolume(clip), 0);
    // A null clip addresses the master volume instead. One percent is -9900 there, while the
    // clip's own volume stays at 0, which is full volume.
    soundSetVolume(nullptr, 1);
    EXPECT_EQ(platformAudioGetMasterVolume(), -9900);
    EXPECT_EQ(platformSoundGetVolume(clip), 0);
    soundSetVolume(nullptr, 100);
    soundClipRelease(&clip);
    EXPECT_EQ(clip, nullptr);
    soundClipRelease(&clip); // a second release is a null test
}

TEST_F(SoundClips, BlockRoundTripKeepsFormatAndSamples) {
    std::vector<uint8_t> pcm = {0, 64, 128, 192, 255};
    std::vector<uint8_t> block = clipBlockBuild(clipFormatPcm(1, 11025, 8), pcm);
    ASSERT_EQ(block.size(), clipBlockHeaderSize + 5);
    // The fields in order, low byte first: sample length 5, format tag 1, one channel, 11025
    // samples per second (0x2b11), 11025 bytes per second, block alignment 1, 8 bits and a last
    // zero field, together 22 bytes.
    const uint8_t header[22] = {5, 0, 0, 0, 1, 0, 1, 0, 0x11, 0x2b, 0, 0, 0x11, 0x2b, 0, 0, 1, 0, 8, 0, 0, 0};
    EXPECT_EQ(std::memcmp(block.data(), header, sizeof header), 0);
    ClipBlock parsed;
    ASSERT_EQ(clipBlockParse(block.data(), block.size(), &parsed), 0);
    EXPECT_EQ(parsed.length, 5u);
    // The parsed block points into the caller's bytes and does not copy them, so the block must
    // outlive it.
    EXPECT_EQ(parsed.samples, block.data() + 22);
    SoundClip clip = nullptr;
    ASSERT_EQ(soundClipCreate(&clip, block.data(), block.size()), 0);
    PlatformSoundFormat f = platformSoundGetFormat(clip);
    EXPECT_EQ(f.channels, 1);
    EXPECT_EQ(f.samplesPerSecond, 11025u);
    EXPECT_EQ(f.bitsPerSample, 8);
    EXPECT_EQ(platformSoundGetSize(clip), 5u);
    EXPECT_EQ(soundIsPlaying(clip), 0);
    soundClipRelease(&clip);
}

// Each case changes one thing of a good 16-bit stereo block of 8 bytes (two frames).
TEST_F(SoundClips, MalformedBlocksAreRefused) {
    // Offsets count from the start of the block: the length is at 0 and the format fields begin at
    // 4. The good block is 30 bytes, so cutting 9 leaves 21, one short of the 22-byte header. With
    // the length 0xffffffff, a 32-bit sum of header and length would wrap to 21 and seem to fit.
    struct Case {
        const char* what;
        size_t offset; // where the 16- or 32-bit field goes
        uint32_t value;
        int width;
        size_t cut = 0; // bytes removed from the end
    } cases[] = {
        {"length zero", 0, 0, 4},
        {"length one past the bytes", 0, 9, 4},
        {"length that wraps", 0, 0xffffffffu, 4},
        {"header cut short", 0, 8, 4, 9},
        {"not PCM (MPEG Layer III tag)", 4, 0x55, 2},
        {"no channels", 6, 0, 2},
        {"three channels", 6, 3, 2},
        {"rate too low", 8, 50, 4},
        {"rate too high", 8, 300000, 4},
        {"average rate not rate × block", 12, 1000, 4},
        {"block alignment wrong", 16, 2, 2},
        {"24-bit samples", 18, 24, 2},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> block = clipBlockBuild16(2, 44100, {1, 2, 3, 4});
        // Writes the value low byte first over the field: 1000 in four bytes becomes 0xe8, 3, 0,
        // 0.
        for (int i = 0; i < c.width; i++)
            block[c.offset + (size_t)i] = (uint8_t)(c.value >> (8 * i));
        block.resize(block.size() - c.cut);
        // Exactly sized heap copy: a read past its end shows under AddressSanitizer.
        std::vector<uint8_t> exact(block);
        SoundClip clip = nullptr;
        EXPECT_EQ(soundClipCreate(&clip, exact.data(), exact.size()), 1) << c.what;
        EXPECT_EQ(clip, nullptr) << c.what;
    }
    SoundClip clip = nullptr;
    EXPECT_EQ(soundClipCreate(&clip, nullptr, 0), 1);
    // The length field still says 8 although 9 bytes follow the header. Extra bytes are accepted,
    // and the clip takes its size from the field, not from the buffer.
    std::vector<uint8_t> longer = clipBlockBuild16(2, 44100, {1, 2, 3, 4});
    longer.push_back(0x7f); // bytes after the samples do not belong to the clip
    ASSERT_EQ(soundClipCreate(&clip, longer.data(), longer.size()), 0);
    EXPECT_EQ(platformSoundGetSize(clip), 8u);
    soundClipRelease(&clip);
}

} // namespace
