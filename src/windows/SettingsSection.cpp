#include "windows/SettingsSection.h"

#include <QCoreApplication>

namespace settingsSections {

QString title(SettingsSection section) {
    switch (section) {
        case SettingsSection::skinTone:
            return QCoreApplication::translate("SettingsSection", "Skin Tone");
        case SettingsSection::pasting:
            return QCoreApplication::translate("SettingsSection", "Pasting");
    }
    return {};
}

const char* symbolName(SettingsSection section) {
    switch (section) {
        case SettingsSection::skinTone:
            return "hand.raised";
        case SettingsSection::pasting:
            return "doc.on.clipboard";
    }
    return "";
}

}  // namespace settingsSections
