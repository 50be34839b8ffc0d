// The configuration tool's application: the window, the renderer, the frame keeper, the bitmap
// font, the mouse and the scene manager, and the frame loop that runs the settings screen.
#pragma once
#include "config/application.h"
#include "config/bmf.h"
#include "config/d3d9_render.h"
#include "config/fps.h"
#include "config/mouse.h"
#include "config/scene_manager.h"
#include "config/window_frame.h"

namespace oru {

class Game : public system::Application, public system::IPaintEvent, public system::IMouseEvent {
  public:
    Game() = default;
    // Releases everything it owns, the window last.
    ~Game() override;

    // Start-up, then the frame loop until the window closes or the screen ends. Returns 0;
    // failures throw system::Exception.
    int run() override;
    // Presents the frame.
    void paint(void* deviceContext) override;
    // Keeps the wheel's movement for this frame.
    void onMouseMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;

    // What it owns, for tests (null before run).
    system::Window* window() { return windowObject; }
    graphics::D3D9Render* renderer() { return render; }
    input::Mouse* mouse() { return pointer; }
    game::SceneManager* sceneManager() { return scenes; }

  private:
    void release();

    system::Window* windowObject = nullptr;
    graphics::D3D9Render* render = nullptr;
    game::Fps* fps = nullptr;
    game::Bmf* bmf = nullptr;
    input::Mouse* pointer = nullptr;
    game::SceneManager* scenes = nullptr;
    int clientWidth = 0, clientHeight = 0; // pixels
    int viewWidth = 0, viewHeight = 0;     // the back buffer's viewport
};

} // namespace oru
