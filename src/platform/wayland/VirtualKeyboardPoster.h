#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/KeystrokePoster.h"
#include "platform/wayland/PasteKeys.h"
#include "platform/wayland/SeatKeymap.h"
#include "platform/wayland/WaylandConnection.h"

struct zwp_virtual_keyboard_v1;

namespace platform {

// Keystrokes typed through a virtual keyboard of the compositor's (zwp_virtual_keyboard_v1),
// which wlroots compositors offer. The keyboard carries a full keymap: the user's own, as the
// compositor sends it, so the window that receives the keystroke reads it in the user's layout
// (GTK reads Ctrl+V wrongly with a minimal keymap); a US keymap when the user's has no V.
//
// The virtual keyboard is a device of its own with its own modifier state: a modifier the user
// holds on the real keyboard does not join the keystroke, and nothing pressed here is left held.
class VirtualKeyboardPoster final : public KeystrokePoster {
public:
    VirtualKeyboardPoster(WaylandConnection& connection, const SeatKeymap& seatKeymap);
    ~VirtualKeyboardPoster() override;

    /// Whether keystrokes can be typed here: the compositor offers virtual keyboards and a seat.
    bool canType() const;

    /// Ctrl+V, or Ctrl+Shift+V for terminals.
    bool postPaste(PasteKeystroke keystroke) override;

private:
    /// The keymap to type with, and where its paste keys are: the user's, or a US one when the
    /// user's has no V (none when even that cannot be made).
    std::pair<std::string, std::optional<PasteKeys>> pasteKeymap() const;
    /// Makes the virtual keyboard, or gives it `keymap` when it has another one.
    bool useKeymap(const std::string& keymap);

    WaylandConnection& connection_;
    const SeatKeymap& seatKeymap_;
    zwp_virtual_keyboard_v1* keyboard_ = nullptr;
    std::string keyboardKeymap_;
};

}  // namespace platform
