// Start-up and the frame loop of the configuration tool.
#include "config/game.h"

#include "config/settings_screen.h"
#include "config/tool_archive.h"
#include "platform/clock.h"

#include <cstdio>
#include <cstdlib>

namespace oru {

namespace {
const char* caption = "快適なプレイの為に";
}

Game::~Game() {
    release();
}

void Game::release() {
    delete scenes;
    scenes = nullptr;
    delete pointer;
    pointer = nullptr;
    delete bmf;
    bmf = nullptr;
    delete fps;
    fps = nullptr;
    delete render; // lets go of the display before the window goes
    render = nullptr;
    if (windowObject != nullptr) {
        system::windowRelease(windowObject);
        delete windowObject;
        windowObject = nullptr;
    }
}

int Game::run() {
    release();                                       // a second run starts from nothing
    std::srand((unsigned)platformCalendarSeconds()); // the decoration's randomness
    clientWidth = clientHeight = viewWidth = viewHeight = 256;
    windowObject = new system::Window();
    system::windowCreate(windowObject, caption, clientWidth, clientHeight);
    system::windowAddHandler(windowObject, new system::DestroyEvent());
    system::windowAddHandler(windowObject, new system::PaintEvent(this));
    system::windowAddHandler(windowObject, new system::MouseEvent(this));
    // A missing archive shows up as the first picture that cannot be loaded.
    if (archiveOpen(&toolArchive, "data/4.bzo") != 0)
        std::fprintf(stderr, "config: cannot open data/4.bzo (the tool's pictures)\n");
    render = new graphics::D3D9Render();
    render->init(windowObject, false);
    render->setViewport(graphics::Rect{0, 0, viewWidth, viewHeight});
    fps = new game::Fps(60);
    bmf = new game::Bmf(render);
    bmf->loadDefault();
    pointer = new input::Mouse();
    scenes = new game::SceneManager();
    scenes->setCurrent(new config::Config(render, viewWidth, viewHeight, pointer));
    system::windowShow(windowObject);
    while (system::pumpMessages()) {
        if (!windowObject->active) {
            system::waitMessage();
            continue;
        }
        if (scenes->currentScene() != nullptr && scenes->currentScene()->update() != 0) break;
        scenes->updateTransition();
        fps->wait();
        if (render->beginScene()) {
            render->clearAll(0);
            scenes->draw();
            render->endScene();
            paint(nullptr);
        }
        pointer->update(1);
    }
    // A closed window goes now; one left by the screen goes with the application object.
    if (windowObject->handle == 0) {
        render->closeDisplay();
        system::windowRelease(windowObject);
    }
    return 0;
}

void Game::paint(void*) {
    if (render == nullptr) return;
    graphics::Rect source{0, 0, 256, 256};
    render->present(windowObject, &source);
}

void Game::onMouseMessage(uint32_t message, uintptr_t wParam, intptr_t) {
    if (message == system::WM_MOUSEWHEEL && pointer != nullptr)
        pointer->setWheel((int16_t)((wParam >> 16) & 0xFFFF));
}

} // namespace oru
