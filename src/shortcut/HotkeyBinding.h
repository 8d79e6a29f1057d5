#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "platform/HotkeyService.h"
#include "shortcut/Hotkey.h"

// Where the desktop lets no program register a global shortcut (sway and the other wlroots
// compositors), the user binds it to `zembril --toggle` in the desktop's own settings: what to
// add there, and the sentence that says where it goes.
struct HotkeyBinding {
    Q_DECLARE_TR_FUNCTIONS(HotkeyBinding)

public:
    /// The line or command to add, as the desktop reads it.
    QString text;
    /// What the user does with it on this desktop.
    QString instruction;
    /// The menu entry that copies it.
    QString copyTitle;

    /// The binding of `hotkey` on this desktop; none where registering the shortcut is enough.
    static std::optional<HotkeyBinding> forHotkey(const Hotkey& hotkey);
    /// Whether this desktop binds shortcuts itself.
    static bool isNeeded();
    /// Where the desktop's settings take the shortcut as soon as it is recorded (GNOME's), the
    /// sentence that says so before the user records one; nothing elsewhere.
    static std::optional<QString> noteBeforeRecording();
};
