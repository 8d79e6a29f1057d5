#include "shortcut/HotkeySettings.h"

#include "prefs/StoredPreferences.h"
#include "shortcut/HotkeyRule.h"

namespace HotkeySettings {

std::optional<Hotkey> saved() {
    const auto stored = prefs::shortcut();
    if (!stored) {
        return std::nullopt;
    }
    const std::optional<HotkeyCandidate> candidate =
        HotkeyCandidate::of(stored->keyCode, stored->modifiers);
    if (!candidate || candidate->refusal) {
        return std::nullopt;
    }
    return candidate->hotkey;
}

void save(const Hotkey& hotkey) {
    prefs::setShortcut({hotkey.keyCode, hotkey.carbonModifiers, hotkey.name});
}

}  // namespace HotkeySettings
