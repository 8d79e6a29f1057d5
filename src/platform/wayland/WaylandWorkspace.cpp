#include "platform/wayland/WaylandWorkspace.h"

#include "platform/linux/DesktopActions.h"
#include "platform/linux/ProcessIdentity.h"

namespace platform {

std::optional<TargetWindow> WaylandWorkspace::frontmostWindow() const {
    const auto toplevel = toplevels_.activated();
    if (!toplevel) {
        return std::nullopt;
    }
    return TargetWindow{.windowId = toplevel->id,
                        .pid = std::nullopt,
                        .windowClass = toplevel->appId,
                        .instanceName = {}};
}

void WaylandWorkspace::activate(const TargetWindow& window) {
    toplevels_.activate(window.windowId);
}

void WaylandWorkspace::showOnAllDesktops(std::uint64_t) {}

void WaylandWorkspace::floatAtPointer(const std::string& title) {
    if (placement_ != nullptr) {
        placement_->floatAtPointer(title);
    }
}

void WaylandWorkspace::placeAtTopOfPointerScreen(const std::string& title, int topInset) {
    if (placement_ != nullptr) {
        placement_->placeAtTopOfPointerScreen(title, topInset);
    }
}

void WaylandWorkspace::neverFocusOnOpening(const std::string& title) {
    if (placement_ != nullptr) {
        placement_->neverFocus(title);
    }
}

// sway takes the wish through its IPC, and KWin's script hands the keyboard back from such a
// window; mutter (GNOME), where the program can ask nothing of its windows, gives every new
// window the keyboard and leaves it there.
bool WaylandWorkspace::canKeepKeyboardFromNewWindows() const {
    return placement_ != nullptr;
}

void WaylandWorkspace::leaveFullscreenForPanel() {
    const auto toplevel = toplevels_.activated();
    if (toplevel && toplevel->fullscreen && toplevels_.setFullscreen(toplevel->id, false)) {
        leftFullscreen_ = toplevel->id;
    }
}

void WaylandWorkspace::restoreFullscreen() {
    if (leftFullscreen_) {
        toplevels_.setFullscreen(*leftFullscreen_, true);
        leftFullscreen_.reset();
    }
}

void WaylandWorkspace::openLink(const std::string& url) {
    openLinkWithDesktop(url);
}

void WaylandWorkspace::launchNewInstance(std::function<void()> completion) {
    launchAnotherInstance(completion);
}

std::string WaylandWorkspace::instanceName() const {
    return thisProcessIdentity();
}

void WaylandWorkspace::terminate() {
    quitThisProgram();
}

}  // namespace platform
