#pragma once

#include <QString>
#include <array>
#include <vector>

// The sections of the settings window, in the order of its sidebar.
enum class SettingsSection { skinTone = 0, pasting = 1, shortcut = 2 };

namespace settingsSections {

/// Every section, top row first.
inline constexpr std::array<SettingsSection, 3> allCases = {
    SettingsSection::skinTone, SettingsSection::pasting, SettingsSection::shortcut};

/// The sections this desktop has, top row first: the shortcut's only where the desktop binds
/// shortcuts itself and the user adds a line to its settings.
std::vector<SettingsSection> shown();

/// The section's name in the sidebar.
QString title(SettingsSection section);
/// The symbol beside that name.
const char* symbolName(SettingsSection section);

}  // namespace settingsSections
