// The shared menu sounds: loading from the system archive, the rotating cursor copies, no restarts.
#include "sound/menu_sounds.h"

#include "resources/archive.h"
#include "resources/archive_pack.h"
#include "shell/settings.h"
#include "sound_fixture.h"

namespace {

using namespace sound_fixture;

// 1000 frames of 16-bit stereo, about 23 ms.
std::vector<uint8_t> soundBlock() {
    // At 4 bytes a frame the samples take 4000 bytes, the clip size expected after loading.
    return clipBlockBuild16(2, 44100, rampStereo(1000, 100));
}

class MenuSounds : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        // This has to be set before menuSoundsLoad, which gives the new clips the effect volume.
        seVolume = 50;
    }
    void TearDown() override {
        menuSoundsRelease();
        archiveClose(&systemArchive);
        seVolume = 0;
        SoundTest::TearDown();
    }
    // Opens a system archive holding the given files.
    void openSystemArchive(const std::vector<ArchiveFile>& files) {
        // The packed bytes are kept in a member, so they stay valid after this helper returns,
        // while the test loads from the archive. A failed ASSERT here leaves only the helper, and
        // the calling test goes on.
        packed = archivePack(files);
        ASSERT_EQ(archiveOpenBytes(&systemArchive, packed.data(), packed.size()), 0);
    }
    void openGoodArchive() {
        openSystemArchive({{"1/cancel0.nsn", soundBlock()},
                           {"1/cursormove0.nsn", soundBlock()},
                           {"1/decision0.nsn", soundBlock()}});
    }
    std::vector<uint8_t> packed;
};

TEST_F(MenuSounds, LoadMakesFiveClipsAtEffectVolume) {
    openGoodArchive();
    ASSERT_EQ(menuSoundsLoad(), 0);
    // Three files give five clips because the cursor sound has three copies. The array holds the
    // pointers as they are now. Releasing nulls the globals but not this array, so the check after
    // the release lists the globals again.
    SoundClip all[5] = {menuCancel, menuCursor[0], menuCursor[1], menuCursor[2], menuDecision};
    for (SoundClip clip : all) {
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(platformSoundGetVolume(clip), -5000);
        EXPECT_EQ(platformSoundGetSize(clip), 4000u);
    }
    menuSoundsSetVolume(100);
    for (SoundClip clip : all)
        EXPECT_EQ(platformSoundGetVolume(clip), 0);
    // The effect volume is set clip by clip, and the master volume must not move with it.
    EXPECT_EQ(platformAudioGetMasterVolume(), 0);
    menuSoundsRelease();
    for (SoundClip clip : {menuCancel, menuCursor[0], menuCursor[1], menuCursor[2], menuDecision})
        EXPECT_EQ(clip, nullptr);
}

TEST_F(MenuSounds, LoadFailsOnMissingOrMalformedClip) {
    std::vector<uint8_t> broken = soundBlock();
    // Byte 4 is the low byte of the format tag, just after the 4-byte length.
    broken[4] = 2; // not PCM
    struct Case {
        const char* what;
        std::vector<ArchiveFile> files;
    } cases[] = {
        {"decision missing", {{"1/cancel0.nsn", soundBlock()}, {"1/cursormove0.nsn", soundBlock()}}},
        {"cursor malformed",
         {{"1/cancel0.nsn", soundBlock()}, {"1/cursormove0.nsn", broken}, {"1/decision0.nsn", soundBlock()}}},
    };
    for (const Case& c : cases) {
        openSystemArchive(c.files);
        EXPECT_EQ(menuSoundsLoad(), 1) << c.what;
        // In the second case the decision file itself is good, yet its clip must still be null
        // after the failed load.
        EXPECT_EQ(menuDecision, nullptr) << c.what;
        // Runs after a failed load too, so releasing must cope with a set that is only partly
        // filled.
        menuSoundsRelease();
    }
}

TEST_F(MenuSounds, CursorRotatesThroughThreeCopiesAndFourthIsSilent) {
    openGoodArchive();
    ASSERT_EQ(menuSoundsLoad(), 0);
    // Each press must take the next copy, since the earlier ones still play. Mixing 100 frames
    // after each press leaves the copies at frames 300, 200 and 100.
    for (int press = 0; press < 3; press++) {
        menuSoundPlay(MenuSoundCursor);
        EXPECT_EQ(soundIsPlaying(menuCursor[press]), 1) << press;
        mix(100);
    }
    // All three copies are busy, so this press is dropped. Had it restarted one of them, that copy
    // would stand at 0 instead of the positions below, which are in bytes, 4 to a frame.
    menuSoundPlay(MenuSoundCursor);
    EXPECT_EQ(platformSoundGetPosition(menuCursor[0]), 300u * 4);
    EXPECT_EQ(platformSoundGetPosition(menuCursor[1]), 200u * 4);
    EXPECT_EQ(platformSoundGetPosition(menuCursor[2]), 100u * 4);

    // The first copy ends first and is the one the next press takes, from its start.
    mix(750);
    // 300 + 750 frames passes the end at 1000, while the second copy has only reached 950.
    EXPECT_EQ(soundIsPlaying(menuCursor[0]), 0);
    EXPECT_EQ(soundIsPlaying(menuCursor[1]), 1);
    menuSoundPlay(MenuSoundCursor);
    EXPECT_EQ(soundIsPlaying(menuCursor[0]), 1);
    EXPECT_EQ(platformSoundGetPosition(menuCursor[0]), 0u);
    menuSoundPlay(99); // not a kind: nothing
}

TEST_F(MenuSounds, DecisionAndCancelDoNotRestartWhilePlaying) {
    openGoodArchive();
    ASSERT_EQ(menuSoundsLoad(), 0);
    for (int kind : {MenuSoundDecision, MenuSoundCancel}) {
        SoundClip clip = kind == MenuSoundDecision ? menuDecision : menuCancel;
        menuSoundPlay(kind);
        mix(400);
        // The second play comes at frame 400 and must be ignored: the position stays at 1600 bytes
        // and does not jump back to 0.
        menuSoundPlay(kind);
        EXPECT_EQ(soundIsPlaying(clip), 1) << kind;
        EXPECT_EQ(platformSoundGetPosition(clip), 400u * 4) << kind;
        mix(600); // to the end: stopped, back at its start
        EXPECT_EQ(soundIsPlaying(clip), 0) << kind;
        // Once the clip has ended, the same call starts it again from the beginning, so ten frames
        // later it stands at 40 bytes.
        menuSoundPlay(kind);
        mix(10);
        EXPECT_EQ(platformSoundGetPosition(clip), 10u * 4) << kind;
    }
}

} // namespace
