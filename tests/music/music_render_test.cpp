// Rendering and encoding music in process: the same score gives the same bytes, a looping song
// carries its tails round into its start, every instrument stays clean (no clipping, no offset),
// and the encoded file is what the game's decoder expects (gapless length, info frame, title tag).
#include "platform/mp3.h"
#include "tools/contentgen/music_encode.h"
#include "tools/contentgen/music_render.h"
#include "tools/contentgen/music_score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

Score parse(const std::string& text) {
    Score score;
    std::string error;
    EXPECT_EQ(scoreParse("test.score", text, &score, &error), 0) << error;
    return score;
}

// Two bars of everything the synthesizer has: the determinism fixture.
const char* shortSong = R"(tempo 150
echo 8. 0.3
reverb 1.2
instrument lead pulse duty 0.25 vibrato 6 12 0.1 glide 0.02 echo 0.3 reverb 0.2 pwm 3 0.1
instrument pad  saw reverb 0.4
instrument stab saw voices 2 sweep 2000 cutoff 1200
instrument bass fmbass
instrument bell fmbell echo 0.3 pan 0.4
instrument harp pluck pan -0.4
instrument tri  triangle
instrument fl   flute
instrument kit  kit
voice a lead o5 l8 q8 e g b > e < b g e d | c1 |
voice b pad  o4 (e g b)1 | (c e g)1 |
voice c stab o3 l4 e e r e | c c r c |
voice d bass o2 l8 [e > e <]4 | [c > c <]4 |
voice e bell o6 e4 b4 r2 | r1 |
voice f harp o4 l16 [e g b > e <]4 | [c e g > c <]4 |
voice g tri  o4 r2 b2 | g1 |
voice h fl   o5 r1 | e2 g2 |
voice i kit  l8 [k h s o]2 | l16 [k x c y t m u h]2 |
)";

std::vector<uint8_t> encode(const MusicPcm& pcm, const std::string& title) {
    std::vector<uint8_t> mp3;
    std::string error;
    EXPECT_EQ(musicEncodeMp3(pcm, title, &mp3, &error), 0) << error;
    return mp3;
}

TEST(MusicRender, SameScoreGivesTheSameBytes) {
    Score score = parse(shortSong);
    MusicPcm first, second;
    musicRender(score, &first);
    musicRender(score, &second);
    ASSERT_EQ(first.frames(),
              (size_t)scoreSampleAt(score, score.lengthTicks, musicRate)); // a loop: exactly two bars
    EXPECT_EQ(first.frames(), 141120u);                                    // eight quarters at 150 a minute
    EXPECT_TRUE(first.samples == second.samples);
    std::vector<uint8_t> a = encode(first, "Two Bars"), b = encode(second, "Two Bars");
    EXPECT_GT(a.size(), 10000u);
    EXPECT_TRUE(a == b);
}

struct Stats {
    int peak = 0;
    double rms = 0, meanLeft = 0, meanRight = 0; // fractions of full scale
};

Stats statsOf(const std::vector<int16_t>& s) {
    Stats st;
    double energy = 0;
    for (size_t i = 0; i < s.size(); i++) {
        st.peak = std::max(st.peak, std::abs((int)s[i]));
        energy += (double)s[i] * s[i];
        (i & 1 ? st.meanRight : st.meanLeft) += s[i] / 32768.0;
    }
    size_t frames = s.size() / 2;
    st.rms = std::sqrt(energy / (double)s.size()) / 32768;
    st.meanLeft /= (double)frames;
    st.meanRight /= (double)frames;
    return st;
}

// Each instrument alone, loud and low, high and fast: the master level is met, nothing reaches
// the ceiling, and no instrument leaves an offset.
TEST(MusicRender, EveryInstrumentStaysCleanAndCentred) {
    const char* kinds[] = {"pulse",  "triangle",           "saw",   "saw sweep 3000 resonance 0.8", "fmbass",
                           "fmbell", "pluck brightness 1", "flute", "saw voices 7 spread 60"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        Score score = parse(std::string("tempo 140\necho 8 0.5\ninstrument x ") + kind +
                            " echo 0.5 reverb 0.5 volume 2\n"
                            "voice a x o2 l16 [c e g > c e g b > c]2 | o6 l8 c < b a g f e d c |"
                            " o3 (c e g > c e g)1 | v150 o7 c4 o1 c4 o4 c2 |\n");
        MusicPcm pcm;
        musicRender(score, &pcm);
        Stats st = statsOf(pcm.samples);
        EXPECT_LT(st.peak, (int)(musicCeiling * 32767) + 2);
        EXPECT_NEAR(20 * std::log10(st.rms), -16.0, 1.5);
        EXPECT_LT(std::fabs(st.meanLeft), 1e-4);
        EXPECT_LT(std::fabs(st.meanRight), 1e-4);
    }
    Score drums = parse("tempo 170\ninstrument k kit volume 2 reverb 0.3\n"
                        "voice a k l16 [k k s x h o c y t m u h h o h h]4 |\n");
    MusicPcm pcm;
    musicRender(drums, &pcm);
    Stats st = statsOf(pcm.samples);
    EXPECT_LT(st.peak, (int)(musicCeiling * 32767) + 2);
    EXPECT_LT(std::fabs(st.meanLeft), 1e-4);
}

// A held note with a long release in the last bar: when the song loops its release rings on at
// the start (continuously, across the seam); when it does not, the song runs on into the tail.
TEST(MusicRender, LoopCarriesTheTailsRoundIntoTheStart) {
    std::string body = "instrument f flute release 1.5 reverb 0.5\nvoice a f o5 r1 | r2 a2 |\n";
    Score looped = parse("tempo 120\nreverb 2\n" + body);
    Score once = parse("tempo 120\nreverb 2\nloop off\n" + body);
    MusicPcm a, b;
    musicRender(looped, &a);
    musicRender(once, &b);
    size_t length = (size_t)scoreSampleAt(looped, looped.lengthTicks, musicRate);
    ASSERT_EQ(a.frames(), length);
    EXPECT_GT(b.frames(), length + musicRate); // a second and a half of release, and the reverb
    double startEnergy = 0, tailStep = 0;
    for (size_t i = 0; i < 4410; i++) {
        startEnergy += std::fabs((double)a.samples[2 * i]);
        tailStep += std::abs(a.samples[2 * (length - 4410 + i)] - a.samples[2 * (length - 4411 + i)]);
    }
    EXPECT_GT(startEnergy / 4410, 500.0) << "the release was not carried into the start";
    tailStep /= 4410;
    for (int c = 0; c < 2; c++)
        EXPECT_LT(std::abs(a.samples[c] - a.samples[2 * (length - 1) + c]), 3 * tailStep + 8)
            << "channel " << c;
    // Not looping, it starts in silence and fades to nothing.
    EXPECT_EQ(b.samples[0], 0);
    EXPECT_LT(std::abs(b.samples[b.samples.size() - 1]), 4);
}

// The first frame after the tag must be LAME's info frame, so that the gapless decoder gives
// back exactly the rendered frames; the tag holds the title as one TIT2 frame.
TEST(MusicEncode, GaplessFileWithTitleTag) {
    Score score = parse(shortSong);
    MusicPcm pcm;
    musicRender(score, &pcm);
    std::vector<uint8_t> mp3 = encode(pcm, "Dusk Road");
    std::vector<uint8_t> tag = musicTitleTag("Dusk Road");
    ASSERT_GE(mp3.size(), tag.size() + 400);
    EXPECT_TRUE(std::equal(tag.begin(), tag.end(), mp3.begin()));
    const uint8_t expected[] = {'I', 'D', '3', 3, 0, 0, 0,  0, 0, 20, 'T',
                                'I', 'T', '2', 0, 0, 0, 10, 0, 0, 0};
    ASSERT_EQ(tag.size(), sizeof expected + 9);
    EXPECT_EQ(std::memcmp(tag.data(), expected, sizeof expected), 0);
    EXPECT_EQ(std::string(tag.begin() + 21, tag.end()), "Dusk Road");

    const uint8_t* frame = mp3.data() + tag.size();
    size_t size = mp3.size() - tag.size();
    EXPECT_EQ(frame[0], 0xff);
    EXPECT_EQ(frame[1], 0xfb);         // MPEG-1 Layer III, no CRC
    EXPECT_EQ(frame[2] >> 4, 10);      // 160 kbit/s
    EXPECT_EQ((frame[2] >> 2) & 3, 0); // 44100 Hz
    EXPECT_EQ(frame[3] >> 6, 1);       // joint stereo
    std::string first(frame, frame + 417);
    EXPECT_NE(first.find("Info"), std::string::npos);
    EXPECT_NE(first.find("LAME"), std::string::npos);

    PlatformPcm decoded;
    ASSERT_EQ(platformMp3Decode(frame, size, &decoded), 0);
    EXPECT_EQ(decoded.channels, 2);
    EXPECT_EQ(decoded.samplesPerSecond, 44100u);
    EXPECT_EQ(decoded.bytes.size(), pcm.frames() * 4);
}

TEST(MusicEncode, TitleOutsideAsciiIsUtf16) {
    std::vector<uint8_t> tag = musicTitleTag("Fête 🌙");
    ASSERT_GT(tag.size(), 24u);
    EXPECT_EQ(tag[20], 1); // UTF-16 with a byte-order mark
    EXPECT_EQ(tag[21], 0xff);
    EXPECT_EQ(tag[22], 0xfe);
    std::vector<uint8_t> text(tag.begin() + 23, tag.end());
    std::vector<uint8_t> want = {'F', 0, 0xea, 0, 't', 0, 'e', 0, ' ', 0, 0x3c, 0xd8, 0x19, 0xdf};
    EXPECT_EQ(text, want);
    uint32_t size = (uint32_t)tag[6] << 21 | tag[7] << 14 | tag[8] << 7 | tag[9];
    EXPECT_EQ(size + 10, tag.size());
}

} // namespace
