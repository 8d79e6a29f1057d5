#pragma once

#include "platform/InputAccess.h"
#include "platform/wayland/VirtualKeyboardPoster.h"

namespace platform {

// On Wayland a program types into another one's window only through a virtual keyboard the
// compositor offers: wlroots compositors offer one to every program, and there is nothing to
// ask for. Where none is offered, picks are copied.
class WaylandInputAccess final : public InputAccess {
public:
    explicit WaylandInputAccess(const VirtualKeyboardPoster& keystrokes)
        : keystrokes_(keystrokes) {}

    bool isTrusted() const override { return keystrokes_.canType(); }
    InputObstacle obstacle() const override { return InputObstacle::noVirtualKeyboard; }
    bool mayPostEvents() const override { return keystrokes_.canType(); }
    /// Nothing to ask: the compositor offers the virtual keyboard or does not.
    void requestTrust() override {}
    void requestPostEventAccess() override {}

private:
    const VirtualKeyboardPoster& keystrokes_;
};

}  // namespace platform
