// The settings screen, the tool's only scene: two volume sliders with minus and plus buttons and
// three-digit read-outs, the choice of waiting for the vertical blank, and the save and cancel
// buttons, over a background of the day of the week with drifting translucent quads.
#pragma once
#include <cstdint>
#include <list>

#include "config/matrix.h"
#include "config/mouse.h"
#include "config/particles.h"
#include "config/render.h"
#include "config/scene_manager.h"

namespace oru::config {

class Config : public game::IScene, public game::IThreadRunable {
  public:
    Config(graphics::IRender* renderer, int width, int height, input::Mouse* mouse);
    ~Config() override;
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    // Loads the pictures (throwing the image-load failure for a missing one), reads the settings
    // file and places the knobs.
    void start() override;
    // Clicks, drags and the decoration. 1 once the player saved (the file is written) or cancelled.
    int update() override;
    int draw() override;
    int work() override { return 0; }

    // What the screen holds, for tests.
    int32_t vsyncWait = 1, bgmVolume = 70, seVolume = 80; // until the file says otherwise
    int upperKnobX = 0, upperKnobY = 48, lowerKnobX = 0, lowerKnobY = 80;
    bool draggingUpper = false, draggingLower = false;
    int frameCounter = 0;
    int dayOfWeek = 0; // 0 Sunday … 6 Saturday
    const std::list<Particle>& particleList() const { return particles; }

  private:
    int handleClick(int x, int y); // 0 nothing, 1 save, 2 cancel
    void handleDrag(int x, int y);
    void placeKnobs();
    void drawPanel();
    void drawDigits(int value, int y);

    graphics::IRender* render;
    int screenWidth, screenHeight;
    input::Mouse* pointer;
    // The camera of the decoration; the product is remade when the camera is dirty.
    graphics::Vector3 eye{0, 0, -20}, target{0, 0, 0}, up{0, 1, 0};
    graphics::Matrix view{}, projection{}, viewportMatrix{}, product{};
    bool cameraDirty = true;
    graphics::IImage* background = nullptr;    // 4/back.png, owned
    graphics::IImage* panel = nullptr;         // 4/tool.png, owned
    graphics::IImage* particleImage = nullptr; // 4/effect.png, owned
    QuadMesh mesh{};
    std::list<Particle> particles;
};

} // namespace oru::config
