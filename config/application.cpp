// The application instance and the tool's entry.
#include "config/application.h"

#include "platform/clock.h"
#include "platform/message_box.h"

#include <exception>

namespace oru::system {

namespace {
Application* registeredApplication; // set by the application's constructor, cleared by its destructor
}

Application::Application() {
    registeredApplication = this;
}

Application::~Application() {
    if (registeredApplication == this) registeredApplication = nullptr;
}

Application* Application::instance() {
    return registeredApplication;
}

int applicationMain() {
    platformTimerResolutionBegin();
    int exitCode;
    bool failed = false;
    std::string failure;
    try {
        if (registeredApplication == nullptr) throw Exception("アプリケーションの実体が作成されていませんよ");
        exitCode = registeredApplication->run();
    } catch (const Exception& exception) {
        failure = exception.text();
        failed = true;
        exitCode = -1;
    } catch (const std::exception& exception) {
        // Out of memory and the like: reported the same way rather than ending unexplained.
        failure = exception.what();
        failed = true;
        exitCode = -1;
    }
    if (failed) platformMessageBox(failure.c_str(), exceptionCaption, PLATFORM_MESSAGE_OK);
    platformTimerResolutionEnd();
    return exitCode;
}

} // namespace oru::system
