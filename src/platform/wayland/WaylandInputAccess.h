#pragma once

#include "platform/InputAccess.h"
#include "platform/wayland/WaylandTyping.h"

namespace platform {

// On Wayland a program types into another one's window only where the desktop offers a way:
// wlroots compositors offer a virtual keyboard to every program, and KWin its fake input device
// to ours, with nothing to ask; GNOME's remote desktop asks the user, once a session. Where no
// way is open, picks are copied.
class WaylandInputAccess final : public InputAccess {
public:
    explicit WaylandInputAccess(WaylandTyping& typing) : typing_(typing) {}

    bool isTrusted() const override { return typing_.canType(); }
    InputObstacle obstacle() const override;
    bool mayPostEvents() const override { return typing_.canType(); }
    /// Asks the user through the remote desktop, where the desktop types that way.
    void requestTrust() override;
    /// Nothing to ask beyond trust.
    void requestPostEventAccess() override {}
    bool asksEachRequest() const override;

private:
    /// The remote desktop, where the desktop offers one and no other way types.
    RemoteDesktopPortal* portal() const;

    WaylandTyping& typing_;
};

}  // namespace platform
