#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct xkb_keymap;

namespace platform {

// What desktops call the key of a shortcut: the keysym the key gives with no modifier in the
// first layout of the user's keymap, the one a desktop's settings name it by.

/// The keysym of the key at `keyCode` (a platform::keyCode position) in `keymap`; none for a
/// position with no key, or a key with no keysym there.
std::optional<std::uint32_t> firstKeysym(xkb_keymap* keymap, std::uint32_t keyCode);
/// That keysym's name ("space", "F12", "e"), or "NoSymbol".
std::string firstKeysymName(xkb_keymap* keymap, std::uint32_t keyCode);

}  // namespace platform
