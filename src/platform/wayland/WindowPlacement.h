#pragma once

#include <string>

namespace platform {

// Where a Wayland desktop opens this program's panels, where the program may ask it: only the
// compositor places windows there.
class WindowPlacement {
public:
    WindowPlacement() = default;
    WindowPlacement(const WindowPlacement&) = delete;
    WindowPlacement& operator=(const WindowPlacement&) = delete;
    virtual ~WindowPlacement() = default;

    /// Opens our window titled `title` floating over the current desktop, centred on the
    /// pointer, from its next showing on.
    virtual void floatAtPointer(const std::string& title) = 0;
    /// Opens our window titled `title` without giving it the keyboard, where the desktop takes
    /// that wish from a program (sway does; KWin's scripts cannot refuse a window the keyboard).
    virtual void neverFocus(const std::string& title) { static_cast<void>(title); }
};

}  // namespace platform
