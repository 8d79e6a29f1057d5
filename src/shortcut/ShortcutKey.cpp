#include "shortcut/ShortcutKey.h"

#include <QChar>
#include <QCoreApplication>
#include <algorithm>
#include <iterator>

#include "catalogue/UnicodeText.h"
#include "platform/KeyEvent.h"
#include "platform/Platform.h"

namespace {

namespace code = platform::keyCode;

struct FunctionKey {
    std::uint32_t keyCode;
    int number;
};

constexpr FunctionKey functionKeys[] = {
    {code::f1, 1},   {code::f2, 2},   {code::f3, 3}, {code::f4, 4}, {code::f5, 5},
    {code::f6, 6},   {code::f7, 7},   {code::f8, 8}, {code::f9, 9}, {code::f10, 10},
    {code::f11, 11}, {code::f12, 12}, {0x69, 13},    {0x6B, 14},    {0x71, 15},
    {0x6A, 16},      {0x40, 17},      {0x4F, 18},    {0x50, 19},    {0x5A, 20},
};

struct FixedName {
    std::uint32_t keyCode;
    const char* name;
};

// Keys that type nothing or only white space, with the labels GTK gives them in GNOME's
// keyboard settings.
constexpr FixedName editingKeys[] = {
    {code::space, QT_TRANSLATE_NOOP("ShortcutKey", "Space")},
    {code::tab, QT_TRANSLATE_NOOP("ShortcutKey", "Tab")},
    {code::returnKey, QT_TRANSLATE_NOOP("ShortcutKey", "Return")},
    {code::deleteKey, QT_TRANSLATE_NOOP("ShortcutKey", "Backspace")},
    {code::forwardDelete, QT_TRANSLATE_NOOP("ShortcutKey", "Delete")},
    {code::insert, QT_TRANSLATE_NOOP("ShortcutKey", "Insert")},
    {code::home, QT_TRANSLATE_NOOP("ShortcutKey", "Home")},
    {code::end, QT_TRANSLATE_NOOP("ShortcutKey", "End")},
    {code::pageUp, QT_TRANSLATE_NOOP("ShortcutKey", "Page Up")},
    {code::pageDown, QT_TRANSLATE_NOOP("ShortcutKey", "Page Down")},
    {code::leftArrow, QT_TRANSLATE_NOOP("ShortcutKey", "Left")},
    {code::rightArrow, QT_TRANSLATE_NOOP("ShortcutKey", "Right")},
    {code::upArrow, QT_TRANSLATE_NOOP("ShortcutKey", "Up")},
    {code::downArrow, QT_TRANSLATE_NOOP("ShortcutKey", "Down")},
};

// The keypad as KDE names it, "Num+1", apart from the keys of the main block. What a keypad key
// types depends on Num Lock, so the name does not.
constexpr FixedName keypadKeys[] = {
    {0x52, "0"}, {0x53, "1"}, {0x54, "2"},
    {0x55, "3"}, {0x56, "4"}, {0x57, "5"},
    {0x58, "6"}, {0x59, "7"}, {0x5B, "8"},
    {0x5C, "9"}, {0x41, "."}, {0x5F, ","},
    {0x43, "*"}, {0x45, "+"}, {0x4B, "/"},
    {0x4E, "-"}, {0x51, "="}, {code::keypadEnter, QT_TRANSLATE_NOOP("ShortcutKey", "Enter")},
};

template <typename Key, std::size_t N>
const Key* find(const Key (&keys)[N], std::uint32_t keyCode) {
    const auto* found = std::find_if(std::begin(keys), std::end(keys),
                                     [keyCode](const Key& key) { return key.keyCode == keyCode; });
    return found == std::end(keys) ? nullptr : found;
}

std::string translated(const char* text) {
    return QCoreApplication::translate("ShortcutKey", text).toStdString();
}

// A key that types a character is named and judged by what it types in the layout in use.
std::optional<ShortcutKey> typingKey(std::uint32_t keyCode) {
    if (keyCode > 0xFFFF) {
        return std::nullopt;
    }
    const std::optional<std::string> typed =
        platform::keyboardLayout().baseCharacters(static_cast<std::uint16_t>(keyCode));
    if (!typed || typed->empty()) {
        return std::nullopt;
    }
    const std::u32string scalars = UnicodeText::scalars(*typed);
    // Escape and the keys a layout gives a control character type nothing a user can read.
    if (std::any_of(scalars.begin(), scalars.end(), UnicodeText::isControlCharacter)) {
        return std::nullopt;
    }
    const char32_t first = scalars.front();
    const bool isLetterOrDigit = QChar::isLetter(first) || QChar::isDigit(first);
    return ShortcutKey{UnicodeText::uppercased(*typed),
                       isLetterOrDigit ? KeyUse::typingAndCommands : KeyUse::typing};
}

}  // namespace

std::optional<ShortcutKey> shortcutKey(std::uint32_t keyCode) {
    if (const FunctionKey* key = find(functionKeys, keyCode)) {
        return ShortcutKey{
            QCoreApplication::translate("ShortcutKey", "F%1").arg(key->number).toStdString(),
            KeyUse::free};
    }
    if (const FixedName* key = find(editingKeys, keyCode)) {
        return ShortcutKey{translated(key->name), KeyUse::typingAndCommands};
    }
    if (const FixedName* key = find(keypadKeys, keyCode)) {
        return ShortcutKey{QCoreApplication::translate("ShortcutKey", "Num+%1")
                               .arg(QCoreApplication::translate("ShortcutKey", key->name))
                               .toStdString(),
                           KeyUse::typingAndCommands};
    }
    return typingKey(keyCode);
}
