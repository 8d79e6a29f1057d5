#pragma once

#include "platform/KeystrokePoster.h"
#include "platform/wayland/SeatKeymap.h"
#include "platform/wayland/WaylandConnection.h"

namespace platform {

// Keystrokes typed through KWin's fake input device (org_kde_kwin_fake_input), which KWin offers
// only to a program whose installed desktop entry names the protocol in X-KDE-Wayland-Interfaces
// and runs it by its absolute path (the install rules write ours so). KWin reads the keys in the
// layout it uses for every keyboard, the one SeatKeymap describes.
//
// The device shares KWin's keyboard state: a modifier the user still holds on the real keyboard
// joins the keystroke, as it would if the user had typed it.
class FakeInputPoster final : public KeystrokePoster {
public:
    FakeInputPoster(WaylandConnection& connection, const SeatKeymap& seatKeymap);

    /// Whether KWin offered this program its fake input device.
    bool canType() const;

    /// Ctrl+V, or Ctrl+Shift+V for terminals.
    bool postPaste(PasteKeystroke keystroke) override;

private:
    WaylandConnection& connection_;
    const SeatKeymap& seatKeymap_;
};

}  // namespace platform
