// The bank of bullet sounds: thirteen sounds from the game archive at the effect volume, each with
// its copies, the first idle copy played and nothing once all of them sound.
#include "combat/bullets.h"
#include "resources/archive.h"
#include "resources/archive_pack.h"
#include "shell/settings.h"
#include "tests/combat/bullet_fixture.h"
#include "tests/sound/sound_fixture.h"

namespace {

using namespace sound_fixture;

const char* const soundFiles[BulletSoundCount] = {
    "2/action/bullet/go0.oto",   "2/action/bullet/go1.oto",    "2/action/bullet/go2.oto",
    "2/action/bullet/go3.oto",   "2/action/bullet/go4.oto",    "2/action/bullet/go5.oto",
    "2/action/bullet/go6.oto",   "2/action/bullet/graze0.oto", "2/action/bullet/move0.oto",
    "2/action/bullet/move1.oto", "2/action/bullet/move2.oto",  "2/action/bullet/ref0.oto",
    "2/action/bullet/till0.oto",
};
const int copiesOf[BulletSoundCount] = {10, 10, 10, 10, 3, 3, 3, 3, 10, 1, 3, 3, 3};
// Every sample of sound id is levelOf(id), so the mix tells which sounds play.
int16_t levelOf(int id) {
    return (int16_t)(100 * (id + 1));
}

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
        for (int id = 0; id < BulletSoundCount; id++)
            if (missing == nullptr || std::string(soundFiles[id]) != missing)
                files.push_back({soundFiles[id],
                                 clipBlockBuild16(2, 44100, std::vector<int16_t>(2 * 1000, levelOf(id)))});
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
        for (int k = 0; k <= copiesOf[id]; k++)
            playBulletSound(id);
        EXPECT_EQ(mix(1)[0], copiesOf[id] * levelOf(id)) << "sound " << id;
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

// The pool's own calls: the graze, the reflect cancel and a bullet bursting on a solid tile.
TEST_F(BulletSounds, GrazeReflectAndWallCalls) {
    openArchive();
    ASSERT_EQ(loadBulletSounds(), 0);
    using namespace bullettest;
    BulletStage stage;
    addBullet(viewX + 132 + 33, viewY + 332, 0, 0);
    checkBulletHits();
    EXPECT_EQ(mix(1)[0], levelOf(SoundGraze0)) << "the graze call";
    mix(1000);

    bulletsReset();
    player.reflectTimer = 30;
    PlayerEffect field{};
    field.kind = EffectReflectField;
    field.x = (viewX + 200) * px;
    field.y = (viewY + 200) * px;
    listPushFront(&player.effects, field);
    addBullet(viewX + 200, viewY + 200, 0, 0);
    reflectBullets();
    EXPECT_EQ(mix(1)[0], levelOf(SoundRef0)) << "the reflect call";
    mix(1000);

    bulletsReset();
    stage.solidColumn((viewX + 300) / 64);
    addBullet(viewX + 300, viewY + 200, 0, 0);
    updateBullets();
    EXPECT_EQ(bulletCount, 0);
    EXPECT_EQ(mix(1)[0], levelOf(SoundTill0)) << "the wall call";
}

// The sounds a few shot procedures play over their first frames, told apart by their levels:
// each sounds once per call up to its copies.
TEST_F(BulletSounds, ShotPatternsPlayTheirSounds) {
    openArchive();
    ASSERT_EQ(loadBulletSounds(), 0);
    using namespace bullettest;
    struct Case {
        int32_t k, frames, level;
    } const cases[] = {
        {1, 1, levelOf(SoundGo0)},
        {5, 1, levelOf(SoundGo0) + levelOf(SoundGo2)},
        {14, 1, levelOf(SoundGo3)},
        {19, 6, levelOf(SoundGo5)},
        {30, 1, levelOf(SoundGo1)},
        {41, 1, levelOf(SoundGo6)},
        {47, 61, levelOf(SoundMove2)},
        {49, 6, levelOf(SoundGo4)},
        {60, 1, levelOf(SoundMove0)},
        {18, 129, 10 * levelOf(SoundGo0) + levelOf(SoundMove1)}, // go0 after each of 128 bullets
    };
    for (const Case& c : cases) {
        BulletStage stage;
        Enemy e = shooter(c.k);
        for (int32_t f = 0; f < c.frames; f++)
            shotFrame(&e);
        EXPECT_EQ(mix(1)[0], c.level) << "pattern " << c.k;
        mix(1000);
    }
}

} // namespace
