#include "windows/SettingsSection.h"

#include <QCoreApplication>

#include "shortcut/HotkeyBinding.h"

namespace settingsSections {

std::vector<SettingsSection> shown() {
    std::vector<SettingsSection> sections{SettingsSection::skinTone, SettingsSection::pasting};
    if (HotkeyBinding::isNeeded()) {
        sections.push_back(SettingsSection::shortcut);
    }
    return sections;
}

QString title(SettingsSection section) {
    switch (section) {
        case SettingsSection::skinTone:
            return QCoreApplication::translate("SettingsSection", "Skin Tone");
        case SettingsSection::pasting:
            return QCoreApplication::translate("SettingsSection", "Pasting");
        case SettingsSection::shortcut:
            return QCoreApplication::translate("SettingsSection", "Shortcut");
    }
    return {};
}

const char* symbolName(SettingsSection section) {
    switch (section) {
        case SettingsSection::skinTone:
            return "hand.raised";
        case SettingsSection::pasting:
            return "doc.on.clipboard";
        case SettingsSection::shortcut:
            return "keyboard";
    }
    return "";
}

}  // namespace settingsSections
