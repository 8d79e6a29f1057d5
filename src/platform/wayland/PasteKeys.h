#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct xkb_context;
struct xkb_keymap;

namespace platform {

// Where a keymap has the keys of the paste keystrokes: xkb key codes (evdev codes + 8), the
// modifier bits Ctrl and Shift set in that keymap, and the layout group whose V is a "v".
struct PasteKeys {
    std::uint32_t control = 0;
    std::uint32_t shift = 0;
    std::uint32_t v = 0;
    std::uint32_t controlMask = 0;
    std::uint32_t shiftMask = 0;
    std::uint32_t group = 0;

    bool operator==(const PasteKeys&) const = default;
};

/// The paste keys of `keymap`; none when it lacks a key that types "v" at its first level, or
/// Ctrl or Shift.
std::optional<PasteKeys> pasteKeysIn(xkb_keymap* keymap);

/// A full US keymap as text, for typing where the user's keymap has no V; empty when
/// xkbcommon has no keymap data.
std::string usKeymapText(xkb_context* context);

}  // namespace platform
