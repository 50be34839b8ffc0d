// The mixer read back through the headless device: looping, stopping, duplicates, gains, rates.
#include "sound_fixture.h"

#include <atomic>
#include <thread>

namespace {

using namespace sound_fixture;

class SoundMixer : public SoundTest {};

TEST_F(SoundMixer, OnceStopsAtEndAndStandsAtZero) {
    SoundClip clip = clipOf(rampStereo(100, 1000), 2, 44100);
    soundPlay(clip);
    std::vector<int16_t> out = mix(130);
    for (int i = 0; i < 100; i++) {
        ASSERT_EQ(out[i * 2], 1000 + i) << i;
        ASSERT_EQ(out[i * 2 + 1], -(1000 + i)) << i;
    }
    // The output is interleaved, so indices 200 to 259 are frames 100 to 129, the 30 frames mixed
    // after the clip's end.
    for (int i = 200; i < 260; i++)
        ASSERT_EQ(out[i], 0) << i;
    EXPECT_EQ(soundIsPlaying(clip), 0);
    EXPECT_EQ(platformSoundGetPosition(clip), 0u);
    soundClipRelease(&clip);
}

TEST_F(SoundMixer, LoopingWrapsWithoutGapAndStopHolds) {
    SoundClip clip = clipOf(rampStereo(100, 1000), 2, 44100);
    // Positions are in bytes, so frame 40 is byte 160. Output frame 60 is then the first one after
    // the wrap, (40 + 60) % 100 = 0.
    platformSoundSetPosition(clip, 40 * 4);
    soundPlayLooping(clip);
    std::vector<int16_t> out = mix(250);
    for (int i = 0; i < 250; i++)
        ASSERT_EQ(out[i * 2], 1000 + (40 + i) % 100) << i;
    EXPECT_EQ(soundIsPlaying(clip), 1);
    EXPECT_EQ(platformSoundGetPosition(clip), (uint32_t)((40 + 250) % 100) * 4);

    soundStop(clip);
    out = mix(50);
    for (int16_t s : out)
        ASSERT_EQ(s, 0);
    // A stopped clip keeps its place, here frame 90, unlike a clip that reaches its end, which
    // goes back to 0.
    EXPECT_EQ(platformSoundGetPosition(clip), 90u * 4);
    soundPlay(clip); // once, from where it stands: frames 90 … 99
    out = mix(20);
    EXPECT_EQ(out[0], 1090);
    EXPECT_EQ(out[9 * 2], 1099);
    EXPECT_EQ(out[10 * 2], 0);
    soundClipRelease(&clip);
}

TEST_F(SoundMixer, DuplicatesShareSamplesButPlayOnTheirOwn) {
    SoundClip first = clipOf(rampStereo(100, 1000), 2, 44100);
    soundSetVolume(first, 100);
    SoundClip copy = platformSoundDuplicate(first);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(platformSoundGetSize(copy), 400u);
    soundPlay(first);
    // The first clip gets a lead of 30 frames, so the sum below shows two separate positions:
    // output frame 0 is 1030 + 1000 = 2030. With a shared position it would be the same sample
    // twice.
    mix(30);
    soundPlay(copy);
    std::vector<int16_t> out = mix(10);
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(out[i * 2], (1000 + 30 + i) + (1000 + i)) << i;

    soundStop(first);
    soundSetVolume(copy, 0);
    // Zero here is full volume in hundredths of a decibel. The copy, set to 0 percent, must not
    // have pulled the first clip down with it.
    EXPECT_EQ(platformSoundGetVolume(first), 0);
    EXPECT_EQ(soundIsPlaying(copy), 1);
    EXPECT_EQ(platformSoundGetPosition(first), 40u * 4);
    EXPECT_EQ(platformSoundGetPosition(copy), 10u * 4);

    // The samples outlive the buffer they came from.
    soundSetVolume(copy, 100);
    soundClipRelease(&first);
    out = mix(5);
    // The copy goes on from frame 10, where the earlier mix left it, and still finds its samples.
    EXPECT_EQ(out[0], 1010);
    soundClipRelease(&copy);
}

TEST_F(SoundMixer, VolumePanAndClipping) {
    std::vector<int16_t> loud(200, 20000);
    SoundClip a = clipOf(loud, 2, 44100);
    SoundClip b = clipOf(loud, 2, 44100);
    // Volumes are in hundredths of a decibel: -2000 is -20 dB, a factor of 0.1, which turns 20000
    // into 2000.
    platformSoundSetVolume(a, -2000); // a tenth
    soundPlayLooping(a);
    std::vector<int16_t> out = mix(4);
    EXPECT_NEAR(out[0], 2000, 1);
    // Full pan to the right silences the left channel and leaves the right one as it was; pan only
    // ever lowers one side here.
    platformSoundSetPan(a, 10000);
    out = mix(4);
    EXPECT_EQ(out[0], 0);
    EXPECT_NEAR(out[1], 2000, 1);
    // A negative pan lowers the right channel: -6 dB is a factor of about 0.501, and 2000 becomes
    // about 1002.
    platformSoundSetPan(a, -600); // right down by 6 dB
    out = mix(4);
    EXPECT_NEAR(out[0], 2000, 1);
    EXPECT_NEAR(out[1], 1002, 2);
    platformSoundSetVolume(a, -10000);
    out = mix(4);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);

    platformSoundSetVolume(a, 0);
    platformSoundSetPan(a, 0);
    soundPlayLooping(b);
    out = mix(4);
    // Both clips now play at full volume, and 20000 + 20000 = 40000 must be clamped to 32767.
    // Wrapped to 16 bits it would turn negative.
    EXPECT_EQ(out[0], 32767);
    soundClipRelease(&a);
    soundClipRelease(&b);
}

TEST_F(SoundMixer, OtherRatesAreResampled) {
    // 8-bit mono at 22050 Hz: each frame lasts two output frames, in both channels.
    std::vector<uint8_t> pcm;
    // 8-bit samples are unsigned with silence at 128, so 128 + i becomes i * 256 in the 16-bit
    // mix.
    for (int i = 0; i < 50; i++)
        pcm.push_back((uint8_t)(128 + i));
    std::vector<uint8_t> block = clipBlockBuild(clipFormatPcm(1, 22050, 8), pcm);
    SoundClip clip = nullptr;
    ASSERT_EQ(soundClipCreate(&clip, block.data(), block.size()), 0);
    soundPlay(clip);
    std::vector<int16_t> out = mix(120);
    EXPECT_EQ(out[0], 0);
    // Output frame 20 falls on source frame 10. Frame 21 lies between source frames 10 and 11,
    // 2560 and 2816, and interpolates to 2688.
    EXPECT_EQ(out[20 * 2], 10 * 256);
    EXPECT_EQ(out[21 * 2], 10 * 256 + 128); // halfway to the next frame
    EXPECT_EQ(out[21 * 2 + 1], out[21 * 2]);
    EXPECT_NE(out[99 * 2], 0);
    EXPECT_EQ(out[100 * 2], 0);
    EXPECT_EQ(soundIsPlaying(clip), 0);

    // Double speed at 44100 frames: the 100-frame clip ends after 50 output frames.
    SoundClip fast = clipOf(rampStereo(100, 1000), 2, 44100);
    // At twice the device rate each output frame moves two source frames on, so output 10 is
    // source 20 (1020) and output 49 is source 98 (1098).
    platformSoundSetFrequency(fast, 88200);
    soundPlay(fast);
    out = mix(60);
    EXPECT_EQ(out[10 * 2], 1020);
    EXPECT_EQ(out[49 * 2], 1098);
    EXPECT_EQ(out[50 * 2], 0);
    // Zero is not a rate but puts back the clip's own one.
    platformSoundSetFrequency(fast, 0);
    EXPECT_EQ(platformSoundGetFrequency(fast), 44100u);
    soundClipRelease(&clip);
    soundClipRelease(&fast);
}

TEST_F(SoundMixer, WithoutDeviceClipsStillWorkSilently) {
    // The fixture has already started the sound, so it is shut down and started again, with the
    // device marked as unavailable in between. soundInit still succeeds; only soundDeviceOpen
    // tells the difference.
    soundShutdown();
    headlessAudioSetDeviceAvailable(0);
    ASSERT_EQ(soundInit(), 0);
    EXPECT_EQ(soundDeviceOpen, 0);
    SoundClip clip = clipOf(rampStereo(100, 1000), 2, 44100);
    soundPlay(clip);
    EXPECT_EQ(soundIsPlaying(clip), 1);
    std::vector<int16_t> out = mix(60);
    for (int16_t s : out)
        ASSERT_EQ(s, 0);
    // Without a device the output is silent but clips still advance, so code waiting for a sound
    // to end does not hang: after 120 frames the 100-frame clip has stopped.
    EXPECT_EQ(platformSoundGetPosition(clip), 60u * 4);
    mix(60);
    EXPECT_EQ(soundIsPlaying(clip), 0);
    soundClipRelease(&clip);
}

// A loader thread makes, copies, plays and releases buffers while the device mixes; under the
// sanitizers a buffer freed under the mixer shows.
TEST_F(SoundMixer, BuffersComeAndGoWhileMixing) {
    std::atomic<bool> done{false};
    std::thread loader([&] {
        std::vector<uint8_t> bytes = bytesOf(rampStereo(64, 0));
        PlatformSoundFormat f{2, 44100, 16};
        for (int i = 0; i < 2000; i++) {
            PlatformSoundBuffer* b = platformSoundCreate(&f, bytes.data(), bytes.size());
            PlatformSoundBuffer* c = platformSoundDuplicate(b);
            // Odd and even passes start the buffer with different play flags. Both buffers may
            // still be playing when they are released below, and the copy goes last, after the
            // buffer whose samples it shares.
            platformSoundPlay(b, i & 1);
            platformSoundPlay(c, 0);
            // Giving up the time slice now and then lets the mixing thread run while the two
            // buffers are playing.
            if (i % 3 == 0) std::this_thread::yield();
            platformSoundRelease(b);
            platformSoundRelease(c);
        }
        done.store(true);
    });
    std::vector<int16_t> out(2 * 256);
    // This thread stands in for the audio device and mixes for as long as the loader is at work.
    while (!done.load())
        headlessAudioMix(out.data(), 256);
    loader.join();
    // After the join every buffer has been released, so one more mix must be pure silence. Any
    // sound left would come from a buffer still in the mixer's list.
    headlessAudioMix(out.data(), 256);
    for (int16_t s : out)
        ASSERT_EQ(s, 0);
}

} // namespace
