#include "shortcut/HotkeyBinding.h"

#include "platform/KeyEvent.h"
#include "platform/Platform.h"

std::optional<HotkeyBinding> HotkeyBinding::forHotkey(const Hotkey& hotkey) {
    const auto binding =
        platform::hotkeys().compositorBinding(hotkey.keyCode, hotkey.carbonModifiers);
    if (!binding) {
        return std::nullopt;
    }
    const QString text = QString::fromStdString(binding->text);
    switch (binding->kind) {
        case platform::CompositorBinding::Kind::swayConfigLine:
            return HotkeyBinding{text,
                                 tr("Sway runs global shortcuts itself: add this line to your "
                                    "sway configuration, then reload it."),
                                 tr("Copy Shortcut Line for Sway")};
        case platform::CompositorBinding::Kind::desktopKeybinding:
            return HotkeyBinding{text,
                                 tr("Zembril added %1 to GNOME’s keyboard shortcuts (Settings › "
                                    "Keyboard), where it runs this command.")
                                     .arg(QString::fromStdString(hotkey.name)),
                                 tr("Copy Shortcut Command")};
        case platform::CompositorBinding::Kind::command:
            break;
    }
    return HotkeyBinding{text,
                         tr("This desktop runs global shortcuts itself: in its keyboard "
                            "settings, make %1 run this command.")
                             .arg(QString::fromStdString(hotkey.name)),
                         tr("Copy Shortcut Command")};
}

std::optional<QString> HotkeyBinding::noteBeforeRecording() {
    const auto binding = platform::hotkeys().compositorBinding(platform::keyCode::space,
                                                               platform::carbonModifier::control);
    if (!binding || binding->kind != platform::CompositorBinding::Kind::desktopKeybinding) {
        return std::nullopt;
    }
    return tr("The shortcut is added to GNOME’s keyboard shortcuts.");
}

bool HotkeyBinding::isNeeded() {
    // Any shortcut tells: the desktop binds every one or none.
    return platform::hotkeys()
        .compositorBinding(platform::keyCode::space, platform::carbonModifier::control)
        .has_value();
}
