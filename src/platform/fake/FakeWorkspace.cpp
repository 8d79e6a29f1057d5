#include "platform/fake/FakeWorkspace.h"

#include <utility>

namespace platform {

void FakeWorkspace::activate(const TargetWindow& window) {
    calls_.push_back("activate " + std::to_string(window.windowId));
}

void FakeWorkspace::showOnAllDesktops(std::uint64_t windowId) {
    calls_.push_back("all desktops " + std::to_string(windowId));
}

void FakeWorkspace::floatAtPointer(const std::string& title) {
    calls_.push_back("float at pointer " + title);
}

void FakeWorkspace::placeAtTopOfPointerScreen(const std::string& title, int topInset) {
    calls_.push_back("top of pointer screen " + title + " " + std::to_string(topInset));
}

void FakeWorkspace::leaveFullscreenForPanel() {
    calls_.push_back("leave fullscreen");
}

void FakeWorkspace::neverFocusOnOpening(const std::string& title) {
    calls_.push_back("never focus " + title);
}

void FakeWorkspace::restoreFullscreen() {
    calls_.push_back("restore fullscreen");
}

void FakeWorkspace::openLink(const std::string& url) {
    calls_.push_back("open " + url);
}

void FakeWorkspace::launchNewInstance(std::function<void()> completion) {
    calls_.push_back("launch new instance");
    pendingLaunches_.push_back(std::move(completion));
}

void FakeWorkspace::terminate() {
    calls_.push_back("terminate");
}

void FakeWorkspace::completeLaunches() {
    auto launches = std::exchange(pendingLaunches_, {});
    for (auto& completion : launches) {
        completion();
    }
}

}  // namespace platform
