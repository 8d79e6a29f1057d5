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
    /// Opens our window titled `title` above the other windows, centred at the top of the work
    /// area of the screen under the pointer, `topInset` below its top edge, from its next showing
    /// on, where the desktop takes that wish from a program (KWin's scripts can place a window
    /// anywhere; sway's rules do not know a window's size when they place it).
    virtual void placeAtTopOfPointerScreen(const std::string& title, int topInset) {
        static_cast<void>(title);
        static_cast<void>(topInset);
    }
    /// Opens our window titled `title` without giving it the keyboard, where the desktop takes
    /// that wish from a program (sway does; KWin gives the keyboard back at once).
    virtual void neverFocus(const std::string& title) { static_cast<void>(title); }
};

}  // namespace platform
