// The settings screen: reading the file, the click and drag rules, saving and cancelling, the
// layout it draws and its decoration.
#include "config/application.h"
#include "config/mouse.h"
#include "config/settings_screen.h"
#include "config_fixture.h"
#include "platform/mouse.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace oru::graphics;
using config_fixture::readSettings;
using config_fixture::writeSettings;

// Keeps every textured quad drawn (destination and source in the texture's pixels) and the
// colours of the particle quads.
class RecordingRender : public D3D9Render {
  public:
    struct Quad {
        Rect destination, source;
        std::string texture;
    };
    std::vector<Quad> quads;
    std::vector<uint32_t> particleColours;
    int particleCull = 99;

    void setTexture(IImage* image) override {
        current = image;
        D3D9Render::setTexture(image);
    }
    void drawTriangles(const VertexTexture* v, const uint16_t* i, int count, int primitives) override {
        if (current != nullptr && count == 4) {
            float w = (float)current->width(), h = (float)current->height();
            quads.push_back(Quad{Rect{(int)v[0].x, (int)v[0].y, (int)v[3].x, (int)v[3].y},
                                 Rect{(int)std::lround(v[0].u * w), (int)std::lround(v[0].v * h),
                                      (int)std::lround(v[3].u * w), (int)std::lround(v[3].v * h)},
                                 nameOf(current)});
        }
        D3D9Render::drawTriangles(v, i, count, primitives);
    }
    void drawTriangles(const VertexColourTexture* v, const uint16_t* i, int count, int primitives) override {
        particleColours.push_back(v[0].colour);
        particleCull = setCull(0);
        setCull(particleCull);
        D3D9Render::drawTriangles(v, i, count, primitives);
    }
    // The quads drawn from 4/tool.png at the destination.
    std::vector<Rect> sourcesAt(const Rect& d) {
        std::vector<Rect> found;
        for (const Quad& q : quads)
            if (q.texture == "tool" && q.destination.left == d.left && q.destination.top == d.top &&
                q.destination.right == d.right && q.destination.bottom == d.bottom)
                found.push_back(q.source);
        return found;
    }

    IImage* current = nullptr;
    std::map<IImage*, std::string> names;

  private:
    std::string nameOf(IImage* image) {
        if (image->width() == 1024) return "back";
        if (image->width() == 256 && image->height() == 128) return "tool";
        return "other";
    }
};

bool sameRect(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class SettingsScreen : public config_fixture::ToolFolder {
  protected:
    oru::system::Window window;
    RecordingRender render;
    oru::input::Mouse mouse;
    std::unique_ptr<oru::config::Config> screen;

    void SetUp() override {
        ToolFolder::SetUp();
        openArchive();
        HeadlessConfig config;
        config.calendarSeconds = 1798761600; // Friday, 1 January 2027
        headlessConfigure(config);
        window.clientWidth = window.clientHeight = 256;
        render.init(&window, false);
    }
    void start(const std::vector<int32_t>& fields) {
        writeSettings(settingsPath(), fields);
        startWithoutFile();
    }
    void startWithoutFile() {
        mouse = oru::input::Mouse(); // no button held from an earlier start
        headlessMouseSet(0, 0, 0);
        screen = std::make_unique<oru::config::Config>(&render, 256, 256, &mouse);
        screen->start();
    }
    // One frame with the mouse at (x, y) and the given buttons.
    int frame(int x, int y, uint32_t buttons) {
        headlessMouseSet(x, y, buttons);
        mouse.update(1);
        return screen->update();
    }
    // Down in one frame, up in the next.
    int click(int x, int y) {
        int result = frame(x, y, PLATFORM_MOUSE_LEFT);
        if (result != 0) return result;
        return frame(x, y, 0);
    }
};

TEST_F(SettingsScreen, StartsFromTheFileAndPlacesTheKnobs) {
    start({0, 25, 50});
    EXPECT_EQ(screen->vsyncWait, 0);
    EXPECT_EQ(screen->seVolume, 25);
    EXPECT_EQ(screen->bgmVolume, 50);
    EXPECT_EQ(screen->upperKnobX, 50 * 144 / 100 + 56);
    EXPECT_EQ(screen->lowerKnobX, 25 * 144 / 100 + 56);
    EXPECT_EQ(screen->upperKnobY, 48);
    EXPECT_EQ(screen->lowerKnobY, 80);
    EXPECT_EQ(screen->dayOfWeek, 5);
}

TEST_F(SettingsScreen, AShortMissingOrOutOfRangeFileLeavesSensibleValues) {
    startWithoutFile(); // the values the data folder ships with
    EXPECT_EQ(screen->vsyncWait, 1);
    EXPECT_EQ(screen->seVolume, 80);
    EXPECT_EQ(screen->bgmVolume, 70);
    start({0}); // a short file sets only what it holds
    EXPECT_EQ(screen->vsyncWait, 0);
    EXPECT_EQ(screen->seVolume, 80);
    start({7, 250, -3}); // shown as the game plays them
    EXPECT_EQ(screen->vsyncWait, 1);
    EXPECT_EQ(screen->seVolume, 100);
    EXPECT_EQ(screen->bgmVolume, 0);
    EXPECT_EQ(screen->lowerKnobX, 200);
}

TEST_F(SettingsScreen, ButtonsStepByFiveWithinTheRange) {
    struct Case {
        int x, y;
        int32_t music, effects; // before
        int32_t musicAfter, effectsAfter;
    } cases[] = {
        {56, 56, 3, 50, 0, 50},                              // upper minus stops at 0
        {56, 56, 0, 50, 0, 50},                              // and does nothing at 0
        {216, 56, 98, 50, 100, 50},                          // upper plus stops at 100
        {216, 56, 100, 50, 100, 50}, {56, 88, 50, 5, 50, 0}, // lower minus
        {216, 88, 50, 42, 50, 47},                           // lower plus
        {48, 56, 50, 50, 50, 50},                            // the bounds are exclusive
        {64, 56, 50, 50, 50, 50},    {56, 64, 50, 50, 50, 50},
    };
    for (const Case& c : cases) {
        start({1, c.effects, c.music});
        click(c.x, c.y);
        EXPECT_EQ(screen->bgmVolume, c.musicAfter) << c.x << "," << c.y;
        EXPECT_EQ(screen->seVolume, c.effectsAfter) << c.x << "," << c.y;
        EXPECT_EQ(screen->upperKnobX, screen->bgmVolume * 144 / 100 + 56);
        EXPECT_EQ(screen->lowerKnobX, screen->seVolume * 144 / 100 + 56);
    }
}

TEST_F(SettingsScreen, TheChoiceColumnSetsTheVerticalBlankWait) {
    start({0, 50, 50});
    click(24, 150);
    EXPECT_EQ(screen->vsyncWait, 1);
    click(24, 160); // between the two rows: nothing
    EXPECT_EQ(screen->vsyncWait, 1);
    click(24, 170);
    EXPECT_EQ(screen->vsyncWait, 0);
    click(40, 150); // on the label, not the mark
    EXPECT_EQ(screen->vsyncWait, 0);
    // Holding the button down does not click again.
    frame(24, 150, PLATFORM_MOUSE_LEFT);
    EXPECT_EQ(screen->vsyncWait, 1);
    screen->vsyncWait = 0;
    frame(24, 150, PLATFORM_MOUSE_LEFT);
    EXPECT_EQ(screen->vsyncWait, 0);
}

TEST_F(SettingsScreen, SaveWritesTheFileAndEnds) {
    start({0, 30, 60});
    click(216, 56);
    click(24, 150);
    EXPECT_EQ(click(120, 200), 1); // right of the drawn button, inside its area
    EXPECT_EQ(readSettings(settingsPath()), (std::vector<int32_t>{1, 30, 65}));
}

TEST_F(SettingsScreen, CancelEndsWithoutWriting) {
    start({0, 30, 60});
    click(216, 56);
    EXPECT_EQ(click(250, 200), 1); // beyond the drawn button, inside its area
    EXPECT_EQ(readSettings(settingsPath()), (std::vector<int32_t>{0, 30, 60}));
    start({0, 30, 60});
    EXPECT_EQ(click(144, 200), 0); // the boundary between the two areas belongs to neither
    EXPECT_EQ(click(120, 224), 0);
}

TEST_F(SettingsScreen, DraggingTheUpperKnobFollowsTheCursor) {
    start({1, 50, 50});
    int grab = screen->upperKnobX + 8;
    frame(grab, 56, PLATFORM_MOUSE_LEFT);
    EXPECT_TRUE(screen->draggingUpper);
    struct Step {
        int x;
        int32_t value;
        int knobX;
    } steps[] = {{136, 50, 128},  {20, 0, 56},     {64, 0, 56},  {65, 0, 57},
                 {300, 100, 200}, {208, 100, 200}, {100, 25, 92}};
    for (const Step& s : steps) {
        frame(s.x, 200, PLATFORM_MOUSE_LEFT); // the cursor may leave the track's row
        EXPECT_EQ(screen->bgmVolume, s.value) << s.x;
        EXPECT_EQ(screen->upperKnobX, s.knobX) << s.x;
    }
    EXPECT_EQ(screen->seVolume, 50);
    frame(100, 56, 0);
    EXPECT_FALSE(screen->draggingUpper);
    frame(180, 56, 0); // moving with the button up drags nothing
    EXPECT_EQ(screen->bgmVolume, 25);
}

TEST_F(SettingsScreen, TheLowerKnobHasANarrowerGrip) {
    const int knob = 50 * 144 / 100 + 56;
    struct Case {
        int x;
        bool grabs;
    } cases[] = {
        {knob + 2, false}, {knob + 4, false}, {knob + 5, true}, {knob + 11, true}, {knob + 12, false}};
    for (const Case& c : cases) {
        start({1, 50, 50});
        frame(c.x, 88, PLATFORM_MOUSE_LEFT);
        EXPECT_EQ(screen->draggingLower, c.grabs) << c.x - knob;
    }
    // The upper knob grabs anywhere inside its 16 pixels.
    start({1, 50, 50});
    frame(knob + 2, 56, PLATFORM_MOUSE_LEFT);
    EXPECT_TRUE(screen->draggingUpper);
}

TEST_F(SettingsScreen, DrawsTheLayoutFromThePanelSheet) {
    start({1, 0, 5});
    render.quads.clear();
    screen->draw();
    EXPECT_EQ(render.quads.size(),
              1u + 14 + 2 + 1 + 2 + 6); // background, panel, marks, one fill, knobs, digits
    const RecordingRender::Quad& background = render.quads.front();
    EXPECT_EQ(background.texture, "back");
    EXPECT_TRUE(sameRect(background.source, Rect{256, 256, 512, 512})); // Friday
    EXPECT_TRUE(sameRect(render.sourcesAt(Rect{16, 16, 176, 32}).at(0), Rect{0, 0, 160, 16}));
    EXPECT_TRUE(sameRect(render.sourcesAt(Rect{16, 128, 272, 144}).at(0), Rect{0, 96, 256, 112}));
    EXPECT_TRUE(sameRect(render.sourcesAt(Rect{16, 144, 32, 160}).at(0), Rect{176, 0, 192, 16})); // selected
    EXPECT_TRUE(sameRect(render.sourcesAt(Rect{16, 160, 32, 176}).at(0), Rect{160, 0, 176, 16}));
    // Music at 5: a fill of 7 pixels, the knob at 63, the read-out "005".
    EXPECT_TRUE(sameRect(render.sourcesAt(Rect{64, 48, 71, 64}).at(0), Rect{112, 32, 119, 48}));
    EXPECT_TRUE(sameRect(render.sourcesAt(Rect{63, 48, 79, 64}).at(0), Rect{224, 0, 240, 16}));
    EXPECT_TRUE(sameRect(render.sourcesAt(Rect{144, 32, 160, 48}).at(0), Rect{0, 48, 16, 64}));
    EXPECT_TRUE(sameRect(render.sourcesAt(Rect{160, 32, 176, 48}).at(0), Rect{0, 48, 16, 64}));
    EXPECT_TRUE(sameRect(render.sourcesAt(Rect{176, 32, 192, 48}).at(0), Rect{80, 48, 96, 64}));
    // Effects at 0: no fill, the knob at 56, "000".
    EXPECT_TRUE(render.sourcesAt(Rect{64, 80, 64, 96}).empty());
    EXPECT_EQ(render.sourcesAt(Rect{56, 80, 72, 96}).size(), 1u);
    EXPECT_TRUE(sameRect(render.sourcesAt(Rect{176, 64, 192, 80}).at(0), Rect{0, 48, 16, 64}));
}

TEST_F(SettingsScreen, TheBackgroundFollowsTheDayOfTheWeek) {
    struct Case {
        uint64_t seconds;
        int day;
        Rect source;
    } cases[] = {
        {1798329600, 0, {0, 0, 256, 256}},     // Sunday 27 December 2026
        {1798588800, 3, {768, 0, 1024, 256}},  // Wednesday
        {1798761600, 5, {256, 256, 512, 512}}, // Friday
        {1798848000, 6, {512, 256, 768, 512}}, // Saturday
    };
    for (const Case& c : cases) {
        HeadlessConfig config;
        config.calendarSeconds = c.seconds;
        headlessConfigure(config);
        render.init(&window, false);
        start({1, 50, 50});
        EXPECT_EQ(screen->dayOfWeek, c.day);
        render.quads.clear();
        screen->draw();
        EXPECT_TRUE(sameRect(render.quads.front().source, c.source)) << c.day;
    }
    // The background is copied exactly where nothing else is drawn.
    Archive archive;
    ASSERT_EQ(archiveOpen(&archive, config_fixture::generatedArchive().c_str()), 0);
    ASSERT_EQ(archiveLoad(&archive, "4/back.png"), 0);
    std::unique_ptr<IImage> sheet(render.loadTextureMemory(archive.lastSize, archive.lastData));
    archiveClose(&archive);
    const ColourBuffer& texels = static_cast<D3D9Texture*>(sheet.get())->pixels();
    for (int y : {2, 110, 250})
        EXPECT_EQ(render.backBuffer().pixels[(size_t)y * 256 + 3] & 0xFFFFFF,
                  texels.pixels[(size_t)(256 + y) * 1024 + 512 + 3] & 0xFFFFFF);
}

TEST_F(SettingsScreen, ParticlesSpawnEveryFourthFrameAndFadeAway) {
    std::srand(1);
    start({1, 50, 50});
    for (int i = 0; i < 3; i++)
        frame(0, 0, 0);
    EXPECT_TRUE(screen->particleList().empty());
    frame(0, 0, 0);
    ASSERT_EQ(screen->particleList().size(), 1u);
    const oru::config::Particle& p = screen->particleList().front();
    EXPECT_FLOAT_EQ(p.alpha, 0.025f);
    EXPECT_LE(std::abs(p.position.x), 15.1f);
    EXPECT_LT(p.velocity.y, -0.019f); // everything drifts down
    for (int i = 0; i < 4; i++)
        frame(0, 0, 0);
    EXPECT_EQ(screen->particleList().size(), 2u);
    // Fading in to one half, shown for 300 frames, fading out: the population levels off.
    for (int i = 0; i < 600; i++)
        frame(0, 0, 0);
    size_t settled = screen->particleList().size();
    EXPECT_GE(settled, 84u);
    EXPECT_LE(settled, 86u);
    render.particleColours.clear();
    screen->draw();
    EXPECT_EQ(render.particleColours.size(), settled);
    size_t index = 0, shown = 0;
    for (const oru::config::Particle& q : screen->particleList()) {
        uint32_t colour = render.particleColours[index++];
        EXPECT_EQ(colour & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(colour >> 24, (uint32_t)(q.alpha * 255));
        if (q.phase == 1) {
            EXPECT_EQ(colour >> 24, 127u); // alpha one half, truncated
            shown++;
        }
    }
    EXPECT_GT(shown, 60u);
    EXPECT_EQ(render.particleCull, 0); // drawn from both sides
    EXPECT_EQ(render.setCull(1), 1);   // and culling is back afterwards
}

TEST_F(SettingsScreen, AMissingPictureNamesItself) {
    archiveClose(&oru::toolArchive);
    screen = std::make_unique<oru::config::Config>(&render, 256, 256, &mouse);
    try {
        screen->start();
        FAIL() << "no exception";
    } catch (const oru::system::Exception& e) {
        EXPECT_EQ(e.text(), "画像の読込に失敗しました\n4/back.png");
    }
}

TEST(ParticleCamera, ProjectsTheOriginToTheCentreAndTheSidesToTheEdges) {
    using namespace oru::graphics;
    Matrix product = Matrix::lookAt({0, 0, -20}, {0, 0, 0}, {0, 1, 0}) * Matrix::perspective(1, 1, 100) *
                     Matrix::viewport(256, 256);
    Vector4 centre = transform({0, 0, 0}, product);
    EXPECT_FLOAT_EQ(centre.x / centre.w, 128);
    EXPECT_FLOAT_EQ(centre.y / centre.w, 128);
    EXPECT_FLOAT_EQ(centre.w, 20);
    Vector4 right = transform({10, 10, 0}, product); // half the view height at 20 is 10
    EXPECT_FLOAT_EQ(right.x / right.w, 256);
    EXPECT_FLOAT_EQ(right.y / right.w, 0); // up is up on the screen
    Vector4 nearPlane = transform({0, 0, -19}, product);
    EXPECT_NEAR(nearPlane.z / nearPlane.w, 0, 1e-5);
    // Rotations turn the same way as the device's: a quarter turn about X takes +y to +z.
    Vector4 turned = transform({0, 1, 0}, Matrix::rotationX(1.5707963f));
    EXPECT_NEAR(turned.z, 1, 1e-6);
}

} // namespace
