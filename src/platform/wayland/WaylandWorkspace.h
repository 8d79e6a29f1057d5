#pragma once

#include <cstdint>
#include <optional>

#include "platform/Workspace.h"
#include "platform/wayland/ForeignToplevels.h"
#include "platform/wayland/WindowPlacement.h"

namespace platform {

// Other programs' windows through the compositor's list of toplevels, where it offers one:
// the window with the keyboard is the frontmost, its app id its class, and activating it asks
// the compositor. Without the list no window is known, and the window that had the keyboard
// gets it back by itself when the picker hides. Links and this program as on every Linux
// desktop.
class WaylandWorkspace final : public Workspace {
public:
    /// `placement` is sway's or KWin's, where one runs; elsewhere the compositor places our
    /// windows.
    WaylandWorkspace(ForeignToplevels& toplevels, WindowPlacement* placement)
        : toplevels_(toplevels), placement_(placement) {}

    std::optional<TargetWindow> frontmostWindow() const override;
    void activate(const TargetWindow& window) override;
    /// Nothing: a compositor opens a window where the user is.
    void showOnAllDesktops(std::uint64_t windowId) override;
    void floatAtPointer(const std::string& title) override;
    void placeAtTopOfPointerScreen(const std::string& title, int topInset) override;
    void leaveFullscreenForPanel() override;
    void neverFocusOnOpening(const std::string& title) override;
    bool canKeepKeyboardFromNewWindows() const override;
    void restoreFullscreen() override;
    void openLink(const std::string& url) override;
    void launchNewInstance(std::function<void()> completion) override;
    std::string instanceName() const override;
    void terminate() override;

private:
    ForeignToplevels& toplevels_;
    WindowPlacement* placement_;
    // The window that left fullscreen for the panel, to go back to it.
    std::optional<std::uint64_t> leftFullscreen_;
};

}  // namespace platform
