#pragma once

#include <optional>

#include "shortcut/Hotkey.h"

// The global shortcut kept across launches.
namespace HotkeySettings {

/// The stored shortcut, read afresh and named in the keyboard layout in use now (whatever name
/// was stored with it). Absent until one has been saved, when any of its three stored values is
/// missing, and when the stored key and modifiers could not be recorded as a shortcut today
/// (see HotkeyRule.h): a bare key, Ctrl with a letter, a key code no key has.
std::optional<Hotkey> saved();
/// Stores `hotkey`, replacing any earlier one. Its name is stored too, for older builds that
/// show the stored name.
void save(const Hotkey& hotkey);

}  // namespace HotkeySettings
