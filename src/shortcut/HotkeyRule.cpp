#include "shortcut/HotkeyRule.h"

#include <QCoreApplication>
#include <QStringList>
#include <utility>

#include "platform/HotkeyService.h"
#include "shortcut/ShortcutKey.h"

namespace {

namespace carbon = platform::carbonModifier;

constexpr std::uint32_t shortcutModifiers =
    carbon::control | carbon::option | carbon::shift | carbon::command;

std::optional<HotkeyRefusal> refusalFor(KeyUse use, std::uint32_t carbonModifiers) {
    if (use == KeyUse::free) {
        return std::nullopt;
    }
    if ((carbonModifiers & (carbon::control | carbon::option | carbon::command)) == 0) {
        return HotkeyRefusal::needsModifier;
    }
    if (use == KeyUse::typingAndCommands &&
        (carbonModifiers & (carbon::option | carbon::command)) == 0) {
        return HotkeyRefusal::appCommand;
    }
    return std::nullopt;
}

// Modifiers first, in the order GNOME and KDE write them, then the key.
std::string nameOf(const ShortcutKey& key, std::uint32_t carbonModifiers) {
    constexpr std::pair<std::uint32_t, const char*> modifiers[] = {
        {carbon::control, QT_TRANSLATE_NOOP("Hotkey", "Ctrl")},
        {carbon::option, QT_TRANSLATE_NOOP("Hotkey", "Alt")},
        {carbon::shift, QT_TRANSLATE_NOOP("Hotkey", "Shift")},
        {carbon::command, QT_TRANSLATE_NOOP("Hotkey", "Super")},
    };
    QStringList parts;
    for (const auto& [bit, name] : modifiers) {
        if ((carbonModifiers & bit) != 0) {
            parts << QCoreApplication::translate("Hotkey", name);
        }
    }
    parts << QString::fromStdString(key.name);
    return parts.join(u'+').toStdString();
}

}  // namespace

std::optional<HotkeyCandidate> HotkeyCandidate::of(std::uint32_t keyCode,
                                                   std::uint32_t carbonModifiers) {
    const std::optional<ShortcutKey> key = shortcutKey(keyCode);
    if (!key) {
        return std::nullopt;
    }
    const std::uint32_t modifiers = carbonModifiers & shortcutModifiers;
    return HotkeyCandidate{Hotkey{keyCode, modifiers, nameOf(*key, modifiers)},
                           refusalFor(key->use, modifiers)};
}

std::optional<HotkeyCandidate> HotkeyCandidate::recorded(const platform::KeyEvent& event,
                                                         const TakeHotkey& take) {
    std::optional<HotkeyCandidate> candidate =
        of(event.keyCode, Hotkey::carbonModifiersFrom(event.modifierFlags));
    if (candidate && !candidate->refusal && take && !take(candidate->hotkey)) {
        candidate->refusal = HotkeyRefusal::takenByDesktop;
    }
    return candidate;
}

std::string refusalMessage(HotkeyRefusal refusal, std::string_view name) {
    QString text;
    switch (refusal) {
        case HotkeyRefusal::needsModifier:
            text = QCoreApplication::translate("HotkeyRule",
                                               "Every app needs %1: add Ctrl, Alt or Super");
            break;
        case HotkeyRefusal::appCommand:
            text = QCoreApplication::translate("HotkeyRule",
                                               "%1 is a command every app uses: add Alt or Super");
            break;
        case HotkeyRefusal::takenByDesktop:
            text = QCoreApplication::translate("HotkeyRule", "%1 is used by another app");
            break;
    }
    return text.arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
        .toStdString();
}
