#include "platform/wayland/FakeInputPoster.h"

#include "fake-input-client-protocol.h"
#include "platform/wayland/PasteKeys.h"

#include <wayland-client.h>

namespace platform {
namespace {

// The device takes evdev codes; xkb numbers keys 8 higher.
constexpr std::uint32_t evdevOffset = 8;

}  // namespace

FakeInputPoster::FakeInputPoster(WaylandConnection& connection, const SeatKeymap& seatKeymap)
    : connection_(connection), seatKeymap_(seatKeymap) {
    if (canType()) {
        // KWin grants every device; it asks to be told what for.
        org_kde_kwin_fake_input_authenticate(connection_.fakeInput(), "Zembril",
                                             "Pastes the emoji you pick");
        connection_.flush();
    }
}

bool FakeInputPoster::canType() const {
    return connection_.isAlive() && connection_.fakeInput() != nullptr;
}

bool FakeInputPoster::postPaste(PasteKeystroke keystroke) {
    if (!canType()) {
        return false;
    }
    const auto keys = pasteKeysIn(seatKeymap_.keymap());
    if (!keys) {
        return false;
    }
    const auto key = [this](std::uint32_t code, bool down) {
        org_kde_kwin_fake_input_keyboard_key(
            connection_.fakeInput(), code - evdevOffset,
            down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    };
    const bool withShift = keystroke == PasteKeystroke::terminal;
    key(keys->control, true);
    if (withShift) {
        key(keys->shift, true);
    }
    key(keys->v, true);
    key(keys->v, false);
    if (withShift) {
        key(keys->shift, false);
    }
    key(keys->control, false);
    connection_.flush();
    return true;
}

}  // namespace platform
