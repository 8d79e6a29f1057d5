#pragma once

#include <cstdint>

#include "platform/KeyboardLayout.h"
#include "platform/wayland/SeatKeymap.h"

namespace platform {

// The compositor's keyboard layout, read with xkbcommon from the keymap it sends every client.
// Qt on Wayland reports a press's xkb key code (evdev code + 8, as X numbers keys) and its
// depressed, latched and locked modifiers in that keymap's bits, but not the layout group: the
// group is the one in which the key gives the keysym Qt read, and the last such group is taken
// as the one in use between presses.
class WaylandKeyboardLayout final : public KeyboardLayout {
public:
    explicit WaylandKeyboardLayout(const SeatKeymap& keymap) : keymap_(keymap) {}

    std::uint16_t keyCodeOf(std::uint32_t scanCode) const override;
    std::optional<std::string> charactersAtShiftLevel(std::uint32_t scanCode,
                                                      std::uint32_t nativeModifiers,
                                                      std::uint32_t keysym) override;
    std::optional<std::string> baseCharacters(std::uint16_t keyCode) override;
    bool capsLockIsOn(std::uint32_t nativeModifiers) const override;

private:
    const SeatKeymap& keymap_;
    std::uint32_t groupInUse_ = 0;
};

}  // namespace platform
