#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/KeyEvent.h"
#include "shortcut/Hotkey.h"

// Which keys may be the global shortcut. A global shortcut takes its keys away from every
// application, so it must leave their typing, editing and own commands alone: a key that types
// or edits needs Ctrl, Alt or Super (Shift alone is typing), and one that applications also
// take with Ctrl as a command (letters, digits, the editing keys) needs Alt or Super. F1 to F20
// may be used alone or with any modifiers.

/// Why a key with its modifiers cannot be the global shortcut.
enum class HotkeyRefusal {
    /// Without Ctrl, Alt or Super it would take typing or editing from every application.
    needsModifier,
    /// With Ctrl (and Shift) alone it is every application's own command, such as Ctrl+C.
    appCommand,
    /// Another program holds it.
    takenByDesktop,
};

/// Asks the program to make `hotkey` its global shortcut; answers whether it could, false when
/// another program holds the shortcut.
using TakeHotkey = std::function<bool(const Hotkey& hotkey)>;

// A key with modifiers as the global shortcut it would make, named and judged.
struct HotkeyCandidate {
    Hotkey hotkey;
    /// Why it cannot be the shortcut; none when it can.
    std::optional<HotkeyRefusal> refusal;

    /// The key at `keyCode` with the Ctrl, Alt, Shift and Super bits of `carbonModifiers` (other
    /// bits are dropped), named in the keyboard layout in use now. None for a key that cannot be
    /// part of a shortcut at all (see shortcutKey).
    static std::optional<HotkeyCandidate> of(std::uint32_t keyCode, std::uint32_t carbonModifiers);
    /// The candidate of a key press while a shortcut is recorded. None for a press that records
    /// nothing, such as a modifier pressed on its way to a shortcut: recording goes on quietly.
    /// A safe candidate is offered to `take` (when set), and refused when `take` answers false.
    static std::optional<HotkeyCandidate> recorded(const platform::KeyEvent& event,
                                                   const TakeHotkey& take);
};

/// The short line that tells the user why `name` cannot be the shortcut.
std::string refusalMessage(HotkeyRefusal refusal, std::string_view name);
