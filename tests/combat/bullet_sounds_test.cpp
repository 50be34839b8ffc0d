// The bank of bullet sounds: thirteen sounds from the game archive at the effect volume, each with
// its copies, the first idle copy played and nothing once all of them sound.
#include "combat/bullets.h"
#include "resources/archive.h"
#include "resources/archive_pack.h"
#include "shell/settings.h"
#include "tests/sound/sound_fixture.h"

namespace {

using namespace sound_fixture;

const char* const soundFiles[BulletSoundCount] = {
    "2/action/bullet/go0.oto",    "2/action/bullet/go1.oto",   "2/action/bullet/go2.oto",
    "2/action/bullet/go3.oto",    "2/action/bullet/go4.oto",   "2/action/bullet/go5.oto",
    "2/action/bullet/go6.oto",    "2/action/bullet/graze0.oto", "2/action/bullet/move0.oto",
    "2/action/bullet/move1.oto",  "2/action/bullet/move2.oto", "2/action/bullet/ref0.oto",
    "2/action/bullet/till0.oto",
};
const int copiesOf[BulletSoundCount] = {10, 10, 10, 10, 3, 3, 3, 3, 10, 1, 3, 3, 3};
constexpr int16_t level = 100; // every sample of every sound

class BulletSounds : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        seVolume = 100;
    }
    void TearDown() override {
        freeBulletSounds();
        archiveClose(&gameArchive);
        seVolume = 0;
        SoundTest::TearDown();
    }
    // A game archive of the bullet sounds, leaving out the one named `missing`.
    void openArchive(const char* missing = nullptr) {
        std::vector<ArchiveFile> files;
        std::vector<int16_t> flat(2 * 1000, level);
        for (const char* name : soundFiles)
            if (missing == nullptr || std::string(name) != missing)
                files.push_back({name, clipBlockBuild16(2, 44100, flat)});
        packed = archivePack(files);
        ASSERT_EQ(archiveOpenBytes(&gameArchive, packed.data(), packed.size()), 0);
    }
    std::vector<uint8_t> packed;
};

// Each sound plays as many copies at once as it has; a further call is not heard.
TEST_F(BulletSounds, EachSoundPlaysUpToItsCopies) {
    openArchive();
    ASSERT_EQ(loadBulletSounds(), 0);
    for (int id = 0; id < BulletSoundCount; id++) {
        for (int k = 0; k <= copiesOf[id]; k++) playBulletSound(id);
        EXPECT_EQ(mix(1)[0], copiesOf[id] * level) << "sound " << id;
        mix(1000); // every copy ends
    }
    for (int id : {-1, (int)BulletSoundCount}) {
        playBulletSound(id);
        EXPECT_EQ(mix(1)[0], 0) << "no sound " << id;
    }
    freeBulletSounds();
    playBulletSound(SoundGo0);
    EXPECT_EQ(mix(1)[0], 0) << "the bank is empty once freed";
}

TEST_F(BulletSounds, AMissingSoundFailsTheLoad) {
    openArchive("2/action/bullet/till0.oto");
    EXPECT_EQ(loadBulletSounds(), 1);
}

} // namespace
