#pragma once

#include <cstdint>
#include <optional>
#include <string>

// How applications use a key, which decides the modifiers a global shortcut on it needs.
enum class KeyUse {
    /// F1 to F20: applications leave them to the desktop, alone or with any modifiers.
    free,
    /// Punctuation and other symbols: applications type them, alone or with Shift.
    typing,
    /// Letters, digits, the arrows, Home, End, Page Up and Down, Insert, Delete, Space, Tab,
    /// Return, Backspace and the keypad: applications type or edit with them, alone or with
    /// Shift, and take them with Ctrl as their own commands.
    typingAndCommands,
};

// One key as a global shortcut names and judges it.
struct ShortcutKey {
    /// As GNOME and KDE settings write it: "A", "Ö", "Space", "F12", "Page Up", "Num+1".
    std::string name;
    KeyUse use;
};

/// The key at `keyCode` (a platform::keyCode position) in the keyboard layout in use now. A key
/// that types a character is named by what it types with no modifier held, in uppercase; the
/// others have fixed names. None for a key that cannot be part of a shortcut: a modifier or lock
/// key, Escape, a dead key, or another key that types nothing.
std::optional<ShortcutKey> shortcutKey(std::uint32_t keyCode);
