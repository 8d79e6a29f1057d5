#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// A top-level window of another program, as it was when the user last worked in it.
struct TargetWindow {
    std::uint64_t windowId = 0;
    /// The process that owns the window, when the window tells.
    std::optional<std::int64_t> pid;
    /// The window's class and instance names (WM_CLASS) on X11; on Wayland its app id and no
    /// instance name. Empty when it has none.
    std::string windowClass;
    std::string instanceName;

    bool operator==(const TargetWindow&) const = default;
};

// The desktop around the program: other programs' windows, links and this program's process.
class Workspace {
public:
    Workspace() = default;
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    virtual ~Workspace() = default;

    /// The window the user is working in, or nothing when none has the focus.
    virtual std::optional<TargetWindow> frontmostWindow() const = 0;
    /// Asks for `window` to come to the front and receive the keyboard; the outcome is unknown.
    virtual void activate(const TargetWindow& window) = 0;
    /// Asks for this program's own top-level window `windowId` to show on every virtual
    /// desktop. Window managers forget it when a window is hidden: ask before each showing.
    virtual void showOnAllDesktops(std::uint64_t windowId) = 0;
    /// Asks the desktop to open this program's own window titled `title` floating over the
    /// windows of the current desktop, centred on the pointer, each time it is shown; where the
    /// program places its windows itself (X11) there is nothing to ask.
    virtual void floatAtPointer(const std::string& title) = 0;
    /// Asks the desktop to open this program's own window titled `title` above the other
    /// windows, centred at the top of the work area of the screen under the pointer, `topInset`
    /// below its top edge, each time it is shown; where the program places its windows itself
    /// (X11) there is nothing to ask.
    virtual void placeAtTopOfPointerScreen(const std::string& title, int topInset) = 0;
    /// Called before this program's panel opens over the window the user works in. Where the
    /// desktop shows nothing over a fullscreen window but that window's own dialogs (sway and
    /// other wlroots compositors), the window leaves fullscreen so the panel shows in front;
    /// restoreFullscreen gives it back once the panel has closed. Elsewhere nothing.
    virtual void leaveFullscreenForPanel() = 0;
    /// Asks the desktop never to give the keyboard to this program's window titled `title`
    /// when it opens; where windows that ask for that get it (X11), there is nothing to ask.
    virtual void neverFocusOnOpening(const std::string& title) = 0;
    /// Whether neverFocusOnOpening keeps the keyboard in the window the user types in. Not where
    /// the desktop gives every new window the keyboard and the program cannot have it handed
    /// back (GNOME): a window of ours that only tells the user something would take it there.
    virtual bool canKeepKeyboardFromNewWindows() const = 0;
    virtual void restoreFullscreen() = 0;
    /// Opens `url` with the user's preferred program for it; the outcome is unknown.
    virtual void openLink(const std::string& url) = 0;
    /// Starts another instance of this program, then calls `completion` on the main thread,
    /// whether or not it started.
    virtual void launchNewInstance(std::function<void()> completion) = 0;
    /// A name for this running instance of the program that no other process shares, even
    /// after it has ended, for the instance that replaces it to recognise it by.
    virtual std::string instanceName() const = 0;
    /// Ends this program once the current event has been handled.
    virtual void terminate() = 0;
};

}  // namespace platform
