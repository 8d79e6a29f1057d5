#pragma once

#include <cstdint>
#include <string>

// A global shortcut: one key with its modifiers, in the form the hot-key service takes and in
// the form the user reads. HotkeyCandidate makes them, named and judged.
struct Hotkey {
    /// The key's position (see platform::keyCode), not what the layout types there.
    std::uint32_t keyCode = 0;
    /// The OR of the platform::carbonModifier bits held with the key.
    std::uint32_t carbonModifiers = 0;
    /// As GNOME and KDE settings name it, "Ctrl+Alt+Space", in the keyboard layout that was in
    /// use when the hotkey was made.
    std::string name;

    /// The Carbon mask of the Ctrl, Alt, Shift and Super flags among a key event's modifier
    /// flags; every other flag is ignored.
    static std::uint32_t carbonModifiersFrom(std::uint64_t modifierFlags);

    bool operator==(const Hotkey&) const = default;
};
