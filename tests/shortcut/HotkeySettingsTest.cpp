#include <gtest/gtest.h>

#include "platform/fake/FakePlatform.h"
#include "prefs/PreferenceKeys.h"
#include "shortcut/HotkeySettings.h"

namespace {

class HotkeySettingsTest : public testing::Test {
protected:
    void store(const platform::DefaultsValue& keyCode, const platform::DefaultsValue& modifiers,
               const std::string& name) {
        store_.setObject(prefs::keys::hotkeyKeyCode, keyCode);
        store_.setObject(prefs::keys::hotkeyModifiers, modifiers);
        store_.setObject(prefs::keys::hotkeyDisplayString, name);
    }

    platform::FakePlatform fake_;
    platform::FakeDefaultsStore& store_ = fake_.defaults;
};

TEST_F(HotkeySettingsTest, FreshInstallationHasNoShortcut) {
    EXPECT_FALSE(HotkeySettings::saved());
}

TEST_F(HotkeySettingsTest, SavedShortcutReadsBackAndIsReplacedByTheNextSave) {
    HotkeySettings::save({49, 0x1800, "Ctrl+Alt+Space"});
    EXPECT_EQ(HotkeySettings::saved(), (Hotkey{49, 0x1800, "Ctrl+Alt+Space"}));

    HotkeySettings::save({0, 0x0100, "Super+A"});
    EXPECT_EQ(HotkeySettings::saved(), (Hotkey{0, 0x0100, "Super+A"})) << "key code 0 is A";
    EXPECT_EQ(store_.integer(prefs::keys::hotkeyKeyCode), 0);
    EXPECT_EQ(store_.integer(prefs::keys::hotkeyModifiers), 0x0100);
    EXPECT_EQ(store_.string(prefs::keys::hotkeyDisplayString), "Super+A")
        << "older builds show the stored name";
}

TEST_F(HotkeySettingsTest, NamesTheStoredShortcutAfreshInTheLayoutInUse) {
    store(std::int64_t{49}, std::int64_t{0x1800}, "⌃⌥Space");
    EXPECT_EQ(HotkeySettings::saved(), (Hotkey{49, 0x1800, "Ctrl+Alt+Space"}))
        << "a name an older build stored shows in the new notation";

    store(std::int64_t{0x10}, std::int64_t{0x0900}, "⌥⌘Y");
    fake_.keyboardLayout.use(platform::FakeKeyboardLayout::Layout::german);
    EXPECT_EQ(HotkeySettings::saved(), (Hotkey{0x10, 0x0900, "Alt+Super+Z"}));
}

TEST_F(HotkeySettingsTest, AStoredShortcutThatCouldNotBeRecordedTodayIsNoShortcut) {
    const struct {
        const char* why;
        platform::DefaultsValue keyCode;
        platform::DefaultsValue modifiers;
        std::optional<Hotkey> expected;
    } cases[] = {
        {"Ctrl+Alt+Space", std::int64_t{49}, std::int64_t{0x1800},
         Hotkey{49, 0x1800, "Ctrl+Alt+Space"}},
        {"a bare F-key", std::int64_t{111}, std::int64_t{0}, Hotkey{111, 0, "F12"}},
        {"bits beyond the four modifiers are dropped", std::int64_t{49}, std::int64_t{0x5C01},
         Hotkey{49, 0x1800, "Ctrl+Alt+Space"}},
        {"a mask of 0 would grab bare Space", std::int64_t{49}, std::int64_t{0}, std::nullopt},
        {"a hand-edited \"ctrl\" reads as 0", std::int64_t{49}, std::string("ctrl"), std::nullopt},
        {"Shift alone types", std::int64_t{0}, std::int64_t{0x0200}, std::nullopt},
        {"Ctrl+A selects all", std::int64_t{0}, std::int64_t{0x1000}, std::nullopt},
        {"Ctrl+Shift+T reopens a tab", std::int64_t{0x11}, std::int64_t{0x1200}, std::nullopt},
        {"Ctrl+Left jumps a word", std::int64_t{123}, std::int64_t{0x1000}, std::nullopt},
        {"Escape is no shortcut key", std::int64_t{53}, std::int64_t{0x1800}, std::nullopt},
        {"no key has that number", std::int64_t{0x34}, std::int64_t{0x1800}, std::nullopt},
    };
    for (const auto& c : cases) {
        store(c.keyCode, c.modifiers, "stored name");
        EXPECT_EQ(HotkeySettings::saved(), c.expected) << c.why;
    }
}

TEST_F(HotkeySettingsTest, AnyMissingValueMeansNoShortcut) {
    const std::string_view keys[] = {prefs::keys::hotkeyKeyCode, prefs::keys::hotkeyModifiers,
                                     prefs::keys::hotkeyDisplayString};
    for (const std::string_view missing : keys) {
        HotkeySettings::save({49, 0x1800, "Ctrl+Alt+Space"});
        store_.removeObject(missing);
        EXPECT_FALSE(HotkeySettings::saved()) << "without " << missing;
    }
}

}  // namespace
