#pragma once

#include "platform/KeystrokePoster.h"
#include "platform/wayland/FakeInputPoster.h"
#include "platform/wayland/RemoteDesktopPortal.h"
#include "platform/wayland/VirtualKeyboardPoster.h"

namespace platform {

// The ways a Wayland desktop lets a program type into others, in the order they are tried: a
// virtual keyboard (sway and the other wlroots compositors), KWin's fake input device (KDE
// Plasma), the desktop portal's remote desktop, which the user allows once a session (GNOME).
class WaylandTyping final : public KeystrokePoster {
public:
    /// `portal` where no other way types, else null.
    WaylandTyping(VirtualKeyboardPoster& virtualKeyboard, FakeInputPoster& fakeInput,
                  RemoteDesktopPortal* portal)
        : virtualKeyboard_(virtualKeyboard), fakeInput_(fakeInput), portal_(portal) {}

    /// Whether a way to type is open now.
    bool canType() const;
    /// The portal, where typing goes through it; null elsewhere.
    RemoteDesktopPortal* portal() const { return portal_; }

    bool postPaste(PasteKeystroke keystroke) override;

private:
    VirtualKeyboardPoster& virtualKeyboard_;
    FakeInputPoster& fakeInput_;
    RemoteDesktopPortal* portal_;
};

}  // namespace platform
