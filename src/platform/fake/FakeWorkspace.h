#pragma once

#include <string>
#include <vector>

#include "platform/Workspace.h"
#include "platform/fake/FakeCallLog.h"

namespace platform {

// A desktop whose frontmost window the test sets. Requests are logged as "activate 42",
// "all desktops 42", "float at pointer <title>", "top of pointer screen <title> <inset>",
// "leave fullscreen", "restore fullscreen", "never focus <title>", "open <url>",
// "launch new instance" and "terminate"; a launch completes when the test says.
class FakeWorkspace final : public Workspace {
public:
    explicit FakeWorkspace(FakeCallLog& calls) : calls_(calls) {}

    std::optional<TargetWindow> frontmostWindow() const override { return frontmost; }
    void activate(const TargetWindow& window) override;
    void showOnAllDesktops(std::uint64_t windowId) override;
    void floatAtPointer(const std::string& title) override;
    void placeAtTopOfPointerScreen(const std::string& title, int topInset) override;
    void leaveFullscreenForPanel() override;
    void neverFocusOnOpening(const std::string& title) override;
    bool canKeepKeyboardFromNewWindows() const override { return keepsKeyboardFromNewWindows; }
    void restoreFullscreen() override;
    void openLink(const std::string& url) override;
    void launchNewInstance(std::function<void()> completion) override;
    std::string instanceName() const override { return name; }
    void terminate() override;

    /// Runs the completions of the launches requested so far, oldest first.
    void completeLaunches();

    std::optional<TargetWindow> frontmost;
    std::string name = "4242 1000";
    /// As on GNOME when false.
    bool keepsKeyboardFromNewWindows = true;

private:
    FakeCallLog& calls_;
    std::vector<std::function<void()>> pendingLaunches_;
};

}  // namespace platform
