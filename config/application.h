// The tool's application frame: the one application object, the entry that runs it, and the
// exception by which every failure of the tool is reported.
#pragma once
#include <string>
#include <utility>

namespace oru::system {

// Thrown by value; the entry shows its text in a message box and ends with exit code -1.
class Exception {
  public:
    explicit Exception(std::string text) : message(std::move(text)) {}
    const std::string& text() const { return message; }

  private:
    std::string message;
};

// The abstract application. Exactly one exists at a time: constructing it registers it as the
// instance the entry runs (the tool's is a static object, so it is there before main).
class Application {
  public:
    Application();
    virtual int run() = 0; // the process exit code
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* instance();
};

// Caption of the message box that reports a failure.
inline constexpr const char* exceptionCaption = "例外のため強制終了";

// The tool's entry: runs the registered application and returns its exit code. An exception
// escaping from it is shown in a message box and gives -1; so does a missing application.
int applicationMain();

} // namespace oru::system
