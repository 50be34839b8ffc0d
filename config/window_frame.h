// The tool's window object, its event handlers and the message pump, in the manner of a Win32
// window procedure: platform events arrive as the messages below and walk the handler list.
#pragma once
#include <cstdint>
#include <list>

namespace oru::system {

// The messages the window procedure sees, by their Windows numbers.
enum : uint32_t {
    WM_DESTROY = 0x0002,
    WM_ACTIVATE = 0x0006, // low word of wParam: non-zero when activated; high word: minimised
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_KEYDOWN = 0x0100, // wParam: virtual-key code
    WM_KEYUP = 0x0101,
    WM_MOUSEWHEEL = 0x020A, // high word of wParam: signed wheel movement, 120 a notch
};

struct Window;

class IWindowEvent {
  public:
    virtual ~IWindowEvent() = default;
    // Non-zero when the message was consumed; the walk over the handlers then stops.
    virtual int handle(Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
};

class IPaintEvent {
  public:
    virtual void paint(void* deviceContext) = 0;

  protected:
    ~IPaintEvent() = default;
};

class IMouseEvent {
  public:
    virtual void onMouseMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;

  protected:
    ~IMouseEvent() = default;
};

// On WM_DESTROY posts the quit message with exit code 0.
class DestroyEvent : public IWindowEvent {
  public:
    int handle(Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam) override;
};

// On WM_PAINT has the target present the frame.
class PaintEvent : public IWindowEvent {
  public:
    explicit PaintEvent(IPaintEvent* paintTarget) : target(paintTarget) {}
    int handle(Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam) override;

  private:
    IPaintEvent* target;
};

// Shows every message to the target and lets it go on to the other handlers.
class MouseEvent : public IWindowEvent {
  public:
    explicit MouseEvent(IMouseEvent* mouseTarget) : target(mouseTarget) {}
    int handle(Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam) override;

  private:
    IMouseEvent* target;
};

// The window object: a plain record owned by the application.
struct Window {
    int handle = 0; // non-zero from creation until WM_DESTROY
    bool active = false;
    std::list<IWindowEvent*> handlers;     // owned; deleted by windowRelease
    int clientWidth = 0, clientHeight = 0; // pixels
    bool platformWindowOpen = false;       // the platform window outlives WM_DESTROY until windowRelease
};

// Makes the hidden window with a client area of the given size, centred on the screen, and
// registers the object for the message pump. Throws Exception("CreateWindow失敗").
void windowCreate(Window* window, const char* caption, int clientWidth, int clientHeight);
void windowAddHandler(Window* window, IWindowEvent* handler); // takes ownership
void windowShow(Window* window);
// The window procedure: WM_ACTIVATE updates `active`; then the handlers in list order. Without a
// handler that consumed it, WM_CLOSE destroys the window (which sends WM_DESTROY).
intptr_t windowProcedure(Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Sends WM_DESTROY and forgets the handle; the picture stays until windowRelease.
void windowDestroy(Window* window);
// Deletes the handlers, then takes the platform window down. The renderer must be gone first.
void windowRelease(Window* window);

// Delivers every waiting event to the registered window. False once the quit message is taken.
bool pumpMessages();
// Blocks until an event is waiting.
void waitMessage();
void postQuitMessage(int exitCode);
// The exit code of the last quit message taken (0 when none).
int quitExitCode();

} // namespace oru::system
