// The settings screen: layout, click and drag rules, saving, and the decoration.
#include "config/settings_screen.h"

#include "config/tool_archive.h"
#include "platform/clock.h"
#include "shell/settings.h"

#include <cstdio>

namespace oru::config {

using graphics::Rect;

namespace {

// One element of the screen: where it goes and where it comes from in 4/tool.png.
struct Element {
    // Both rectangles have the same size in every row below, so the pieces are copied unscaled.
    // The click bounds in handleClick are separate numbers and must follow when a destination
    // moves.
    Rect destination, source;
};

// Title, captions, buttons and tracks, in drawing order.
const Element panelElements[] = {
    {{16, 16, 176, 32}, {0, 0, 160, 16}},        // title
    {{32, 32, 144, 48}, {0, 16, 112, 32}},       // upper slider caption (music)
    {{48, 48, 64, 64}, {192, 0, 208, 16}},       // upper minus
    {{64, 48, 208, 64}, {112, 16, 256, 32}},     // upper track
    {{208, 48, 224, 64}, {208, 0, 224, 16}},     // upper plus
    {{32, 64, 144, 80}, {0, 32, 112, 48}},       // lower slider caption (effects)
    {{48, 80, 64, 96}, {192, 0, 208, 16}},       // lower minus
    {{64, 80, 208, 96}, {112, 16, 256, 32}},     // lower track
    {{208, 80, 224, 96}, {208, 0, 224, 16}},     // lower plus
    {{16, 128, 272, 144}, {0, 96, 256, 112}},    // choice caption
    {{32, 144, 160, 160}, {0, 112, 128, 128}},   // choice 1: wait for the vertical blank
    {{32, 160, 144, 176}, {144, 112, 256, 128}}, // choice 2: do not wait
    {{16, 192, 112, 224}, {0, 64, 96, 96}},      // save
    {{144, 192, 240, 224}, {96, 64, 192, 96}},   // cancel
};

const Rect markSelected{176, 0, 192, 16}, markUnselected{160, 0, 176, 16};
const Rect knobSource{224, 0, 240, 16};
const int trackLeft = 64, trackWidth = 144; // pixels; the knob's left edge runs 56 … 200
const int upperY = 48, lowerY = 80;

// Exclusive bounds on both sides.
bool inside(int v, int low, int high) {
    // A cursor exactly on a shared edge hits neither neighbour: x 144 is neither save nor cancel.
    return low < v && v < high;
}

int knobXFor(int32_t value) {
    // 56 is the track's left edge less half the 16-pixel knob, which centres the knob on its
    // value: 70 gives 10080 / 100 = 100, so x 156.
    return value * trackWidth / 100 + 56;
}

int32_t clampPercent(int32_t v) {
    return v < 0 ? 0 : (v > 100 ? 100 : v);
}

} // namespace

Config::Config(graphics::IRender* renderer, int width, int height, input::Mouse* mouse)
    : render(renderer), screenWidth(width), screenHeight(height), pointer(mouse) {}

Config::~Config() {
    // All three are null until start has run, so a screen that never started deletes nothing; the
    // renderer and the mouse are not deleted here.
    delete background;
    delete panel;
    delete particleImage;
}

void Config::start() {
    eye = graphics::Vector3{0, 0, -20};
    target = graphics::Vector3{0, 0, 0};
    up = graphics::Vector3{0, 1, 0};
    projection = graphics::Matrix::perspective((float)screenWidth / (float)screenHeight, 1, 100);
    viewportMatrix = graphics::Matrix::viewport((float)screenWidth, (float)screenHeight);
    cameraDirty = true;
    background = loadArchiveImage(render, "4/back.png");
    panel = loadArchiveImage(render, "4/tool.png");
    frameCounter = 0;
    PlatformDateTime now;
    platformLocalDateTime(&now);
    dayOfWeek = now.weekday;
    // The shared settings routine reads into the game's globals; fields a short file does not
    // reach keep the values shown before.
    ::vsyncWait = vsyncWait;
    ::seVolume = seVolume;
    ::bgmVolume = bgmVolume;
    if (settingsRead() != 0)
        std::fprintf(stderr, "config: cannot read data/5.bzo; showing the usual settings\n");
    // Values outside what the programs write are shown as the game uses them.
    vsyncWait = ::vsyncWait != 0 ? 1 : 0;
    // Clamping comes before placeKnobs and drawing: a value of 130 would put the knob and the
    // filled bar beyond the track's end.
    seVolume = clampPercent(::seVolume);
    bgmVolume = clampPercent(::bgmVolume);
    placeKnobs();
    mesh = makeQuadMesh();
    particleImage = loadArchiveImage(render, "4/effect.png");
    particles.clear();
}

void Config::placeKnobs() {
    upperKnobX = knobXFor(bgmVolume);
    upperKnobY = upperY;
    lowerKnobX = knobXFor(seVolume);
    lowerKnobY = lowerY;
}

int Config::update() {
    int x = pointer->x(), y = pointer->y();
    int click = pointer->isPressed(input::Mouse::left) ? handleClick(x, y) : 0;
    // Saving copies the screen's values to the globals before settingsWrite runs; a failed write
    // is reported, yet the screen still ends.
    if (click == 1) {
        ::vsyncWait = vsyncWait;
        ::seVolume = seVolume;
        ::bgmVolume = bgmVolume;
        if (settingsWrite() != 0)
            std::fprintf(stderr, "config: cannot write data/5.bzo; the settings were not saved\n");
        return 1;
    }
    if (click == 2) return 1;
    handleDrag(x, y);
    // One particle is added every fourth update, on counts 3, 7, 11; it gets its first
    // updateParticle in the same call.
    if ((frameCounter & 3) == 3) particles.push_back(spawnParticle());
    frameCounter++;
    for (auto it = particles.begin(); it != particles.end();)
        it = updateParticle(*it) ? std::next(it) : particles.erase(it);
    return 0;
}

// The first rule that matches applies.
int Config::handleClick(int x, int y) {
    // Steps of 5 stop at the limits, so a value of 3 goes to 0 and 98 to 100. The knob is moved
    // with each change because drawing uses its stored position.
    if (inside(x, 48, 64) && inside(y, 48, 64) && bgmVolume > 0) {
        bgmVolume = bgmVolume - 5 < 0 ? 0 : bgmVolume - 5;
        upperKnobX = knobXFor(bgmVolume);
    } else if (inside(x, 208, 224) && inside(y, 48, 64) && bgmVolume < 100) {
        bgmVolume = bgmVolume + 5 > 100 ? 100 : bgmVolume + 5;
        upperKnobX = knobXFor(bgmVolume);
    } else if (inside(x, 48, 64) && inside(y, 80, 96) && seVolume > 0) {
        seVolume = seVolume - 5 < 0 ? 0 : seVolume - 5;
        lowerKnobX = knobXFor(seVolume);
    } else if (inside(x, 208, 224) && inside(y, 80, 96) && seVolume < 100) {
        seVolume = seVolume + 5 > 100 ? 100 : seVolume + 5;
        lowerKnobX = knobXFor(seVolume);
    } else if (inside(x, 16, 32) && (inside(y, 144, 160) || inside(y, 160, 176))) {
        vsyncWait = inside(y, 144, 160) ? 1 : 0;
    } else if (inside(x, 16, 144) && inside(y, 192, 224)) {
        // The hit areas of save and cancel are each 128 pixels wide and reach 32 pixels past the
        // right edge of their pictures.
        return 1;
    } else if (inside(x, 144, 272) && inside(y, 192, 224)) {
        return 2;
    }
    return 0;
}

// A press on a knob sets its flag, holding moves that knob by x alone, and releasing clears both
// flags. The drag therefore goes on when the cursor leaves the knob.
void Config::handleDrag(int x, int y) {
    if (pointer->isPressed(input::Mouse::left)) {
        if (inside(x, upperKnobX, upperKnobX + 16) && inside(y, upperKnobY, upperKnobY + 16))
            draggingUpper = true;
        else if (inside(x, lowerKnobX + 4, lowerKnobX + 12) && inside(y, lowerKnobY, lowerKnobY + 16))
            draggingLower = true; // the lower knob's grab area is 8 pixels narrower
    }
    if (pointer->isHeld(input::Mouse::left)) {
        // The knob's left edge is 8 pixels left of the cursor, held within 56 to 200. At x 136 the
        // knob goes to 128 and the value is 7200 / 144 = 50; at x 60 the value -2 is clamped to 0.
        int knobX = x < 64 ? 56 : (x > 208 ? 200 : x - 8);
        int32_t value = clampPercent((x - trackLeft) * 100 / trackWidth); // truncating toward zero
        if (draggingUpper) {
            upperKnobX = knobX;
            bgmVolume = value;
        } else if (draggingLower) {
            lowerKnobX = knobX;
            seVolume = value;
        }
    } else {
        draggingUpper = false;
        draggingLower = false;
    }
}

int Config::draw() {
    render->setDepth(0);
    // The picture is read as four 256-pixel cells to a row: day 5 is column 1, row 1, so its cell
    // starts at 256, 256.
    int cellX = (dayOfWeek & 3) * 256, cellY = (dayOfWeek & ~3) * 64;
    render->drawImage(Rect{0, 0, 256, 256}, background, Rect{cellX, cellY, cellX + 256, cellY + 256});
    drawPanel();
    render->setDepth(1);
    // The flag is set in start, so the first draw builds the product and later ones reuse it; code
    // that changes the eye, target, up, projection or viewport matrix must set it again.
    if (cameraDirty) {
        view = graphics::Matrix::lookAt(eye, target, up);
        product = view * projection * viewportMatrix;
        cameraDirty = false;
    }
    render->setCull(0);
    render->setTexture(particleImage);
    for (const Particle& p : particles)
        drawParticle(render, mesh, p, product);
    render->setTexture(nullptr);
    render->setCull(1);
    return 0;
}

void Config::drawPanel() {
    for (const Element& e : panelElements)
        render->drawImage(e.destination, panel, e.source);
    render->drawImage(Rect{16, 144, 32, 160}, panel, vsyncWait == 1 ? markSelected : markUnselected);
    render->drawImage(Rect{16, 160, 32, 176}, panel, vsyncWait == 1 ? markUnselected : markSelected);
    const int sliderY[2] = {upperY, lowerY};
    const int32_t values[2] = {bgmVolume, seVolume};
    const int knobX[2] = {upperKnobX, lowerKnobX}, knobY[2] = {upperKnobY, lowerKnobY};
    // Later pieces cover earlier ones: the filled bar goes over the empty track and the knob over
    // the bar.
    for (int i = 0; i < 2; i++) {
        // The scaling is that of knobXFor, so the bar ends under the centre of a knob placed
        // there: 50 gives 72, the bar ends at 136 and the knob spans 128 to 144.
        int w = values[i] * trackWidth / 100;
        if (w > 0)
            render->drawImage(Rect{64, sliderY[i], 64 + w, sliderY[i] + 16}, panel,
                              Rect{112, 32, 112 + w, 48});
        render->drawImage(Rect{knobX[i], knobY[i], knobX[i] + 16, knobY[i] + 16}, panel, knobSource);
    }
    drawDigits(bgmVolume, 32);
    drawDigits(seVolume, 64);
}

// Three places, leading zeros included: hundreds at x 144, units at x 176.
void Config::drawDigits(int value, int y) {
    // A value of 70 gives 0, 7, 0, and the digit 7 comes from x 112 to 128 of the panel picture.
    const int places[3] = {value / 100 % 10, value / 10 % 10, value % 10};
    for (int i = 0; i < 3; i++) {
        int d = places[i];
        render->drawImage(Rect{144 + 16 * i, y, 160 + 16 * i, y + 16}, panel,
                          Rect{16 * d, 48, 16 * d + 16, 64});
    }
}

} // namespace oru::config
