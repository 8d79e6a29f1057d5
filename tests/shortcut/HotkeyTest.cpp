// Shortcut names and the rule for safe shortcuts, on the fake keyboard layout.
#include <gtest/gtest.h>

#include "platform/fake/FakePlatform.h"
#include "shortcut/Hotkey.h"
#include "shortcut/HotkeyRule.h"

namespace {

namespace flag = platform::modifierFlag;
namespace code = platform::keyCode;
using Layout = platform::FakeKeyboardLayout::Layout;
using platform::KeyEvent;

constexpr std::uint64_t function = 0x800000;
constexpr std::uint64_t numericPad = 0x200000;
constexpr std::uint64_t ctrlAlt = flag::control | flag::option;

TEST(HotkeyTest, CarbonModifiersKeepOnlyTheFourModifiers) {
    const struct {
        const char* why;
        std::uint64_t flags;
        std::uint32_t expected;
    } cases[] = {
        {"none", 0, 0},
        {"control", flag::control, 0x1000},
        {"option", flag::option, 0x0800},
        {"shift", flag::shift, 0x0200},
        {"command", flag::command, 0x0100},
        {"control and option", flag::control | flag::option, 0x1800},
        {"all four", flag::control | flag::option | flag::shift | flag::command, 0x1B00},
        {"caps lock alone", flag::capsLock, 0},
        {"function and keypad ignored", flag::command | function | numericPad, 0x0100},
        {"device-dependent low bits ignored", flag::shift | 0xFFFF, 0x0200},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hotkey::carbonModifiersFrom(c.flags), c.expected) << c.why;
    }
}

class HotkeyNamesTest : public testing::Test {
protected:
    platform::FakePlatform platform_;
};

TEST_F(HotkeyNamesTest, NamesModifiersInLinuxOrderThenTheKeyOfTheLayoutInUse) {
    const struct {
        Layout layout;
        std::uint32_t keyCode;
        std::uint32_t modifiers;
        const char* name;  // none: the key cannot be part of a shortcut
    } cases[] = {
        {Layout::us, code::space, 0x1800, "Ctrl+Alt+Space"},
        {Layout::us, 14, 0x0300, "Shift+Super+E"},
        {Layout::us, code::f12, 0x1000, "Ctrl+F12"},
        {Layout::us, code::a, 0x1B00, "Ctrl+Alt+Shift+Super+A"},
        {Layout::us, 0x5A, 0, "F20"},
        // Letters and symbols are what the key types, uppercased in every locale alike.
        {Layout::us, 0x10, 0x1800, "Ctrl+Alt+Y"},
        {Layout::german, 0x10, 0x1800, "Ctrl+Alt+Z"},
        {Layout::german, 0x29, 0x0800, "Alt+Ö"},
        {Layout::german, 0x1B, 0x0800, "Alt+SS"},
        {Layout::us, 0x2A, 0x0800, "Alt+\\"},
        {Layout::us, 0x12, 0x0900, "Alt+Super+1"},
        // Keys that type nothing or white space, and the keypad, have fixed names.
        {Layout::us, code::leftArrow, 0x1800, "Ctrl+Alt+Left"},
        {Layout::us, code::upArrow, 0x0100, "Super+Up"},
        {Layout::us, code::pageDown, 0x0100, "Super+Page Down"},
        {Layout::us, code::forwardDelete, 0x0800, "Alt+Delete"},
        {Layout::us, code::deleteKey, 0x0800, "Alt+Backspace"},
        {Layout::us, code::returnKey, 0x0100, "Super+Return"},
        {Layout::us, code::tab, 0x0100, "Super+Tab"},
        {Layout::german, 0x53, 0x0800, "Alt+Num+1"},
        {Layout::us, 0x45, 0x0800, "Alt+Num++"},
        {Layout::us, code::keypadEnter, 0x0100, "Super+Num+Enter"},
        // Bits other than the four modifiers are dropped.
        {Layout::us, code::space, 0x5C01, "Ctrl+Alt+Space"},
        {Layout::us, 0x3B, 0x1000, nullptr},  // left Ctrl itself
        {Layout::us, 0x47, 0x0800, nullptr},  // Num Lock
        {Layout::us, code::escape, 0x0800, nullptr},
        {Layout::us, 0x48, 0x0100, nullptr},  // volume up types nothing
        {Layout::us, 0x34, 0x1800, nullptr},  // no key has this number
        {Layout::us, code::unknown, 0x1800, nullptr},
        {Layout::us, 0x10031, 0x1800, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "key code " << c.keyCode << " modifiers " << std::hex << c.modifiers);
        platform_.keyboardLayout.use(c.layout);
        const std::optional<HotkeyCandidate> candidate =
            HotkeyCandidate::of(c.keyCode, c.modifiers);
        ASSERT_EQ(candidate.has_value(), c.name != nullptr);
        if (candidate) {
            EXPECT_EQ(candidate->hotkey.name, c.name);
            EXPECT_EQ(candidate->hotkey.keyCode, c.keyCode);
            EXPECT_EQ(candidate->hotkey.carbonModifiers, c.modifiers & 0x1B00);
        }
    }
}

// Keeps Ctrl+A for selecting all and Shift+A for typing "A" in every application.
TEST_F(HotkeyNamesTest, RecordsOnlyShortcutsThatLeaveEveryAppItsTypingAndCommands) {
    enum Outcome { ignored, taken, needsModifier, appCommand };
    const struct {
        Layout layout;
        KeyEvent press;
        Outcome outcome;
        const char* line;  // what the user reads: the name taken, or why it was refused
    } cases[] = {
        {Layout::us, {code::space, ctrlAlt, " "}, taken, "Ctrl+Alt+Space"},
        {Layout::us, {code::a, flag::command, "a"}, taken, "Super+A"},
        {Layout::us, {code::a, flag::option | flag::shift, "A"}, taken, "Alt+Shift+A"},
        {Layout::us, {code::a, 0, "a"}, needsModifier, "Every app needs A: add Ctrl, Alt or Super"},
        {Layout::us,
         {code::a, flag::shift, "A"},
         needsModifier,
         "Every app needs Shift+A: add Ctrl, Alt or Super"},
        {Layout::us,
         {code::a, flag::capsLock, "A"},
         needsModifier,
         "Every app needs A: add Ctrl, Alt or Super"},
        {Layout::us,
         {code::c, flag::control, "c"},
         appCommand,
         "Ctrl+C is a command every app uses: add Alt or Super"},
        {Layout::us,
         {0x11, flag::control | flag::shift, "T"},
         appCommand,
         "Ctrl+Shift+T is a command every app uses: add Alt or Super"},
        {Layout::us,
         {0x12, flag::control, "1"},
         appCommand,
         "Ctrl+1 is a command every app uses: add Alt or Super"},
        {Layout::german,
         {0x29, flag::control, "ö"},
         appCommand,
         "Ctrl+Ö is a command every app uses: add Alt or Super"},
        // A symbol with Ctrl is no letter or digit command.
        {Layout::us, {0x2C, flag::control, "/"}, taken, "Ctrl+/"},
        {Layout::us,
         {0x2C, flag::shift, "?"},
         needsModifier,
         "Every app needs Shift+/: add Ctrl, Alt or Super"},
        // F-keys are free: alone, with Shift, with anything.
        {Layout::us, {code::f12, 0, std::nullopt}, taken, "F12"},
        {Layout::us, {code::f1, flag::shift, std::nullopt}, taken, "Shift+F1"},
        {Layout::us, {code::f12, ctrlAlt, std::nullopt}, taken, "Ctrl+Alt+F12"},
        // The keys that type nothing or white space edit text in every application.
        {Layout::us,
         {code::leftArrow, 0, std::nullopt},
         needsModifier,
         "Every app needs Left: add Ctrl, Alt or Super"},
        {Layout::us,
         {code::leftArrow, flag::control, std::nullopt},
         appCommand,
         "Ctrl+Left is a command every app uses: add Alt or Super"},
        {Layout::us,
         {code::insert, flag::shift, std::nullopt},
         needsModifier,
         "Every app needs Shift+Insert: add Ctrl, Alt or Super"},
        {Layout::us,
         {code::insert, flag::control, std::nullopt},
         appCommand,
         "Ctrl+Insert is a command every app uses: add Alt or Super"},
        {Layout::us,
         {code::forwardDelete, flag::shift, std::nullopt},
         needsModifier,
         "Every app needs Shift+Delete: add Ctrl, Alt or Super"},
        {Layout::us,
         {code::space, flag::control, " "},
         appCommand,
         "Ctrl+Space is a command every app uses: add Alt or Super"},
        {Layout::us,
         {code::deleteKey, flag::control | flag::shift, "\b"},
         appCommand,
         "Ctrl+Shift+Backspace is a command every app uses: add Alt or Super"},
        {Layout::us,
         {0x53, flag::control, std::nullopt},
         appCommand,
         "Ctrl+Num+1 is a command every app uses: add Alt or Super"},
        {Layout::us, {code::home, flag::command, std::nullopt}, taken, "Super+Home"},
        {Layout::us, {code::pageUp, ctrlAlt, std::nullopt}, taken, "Ctrl+Alt+Page Up"},
        {Layout::us, {code::keypadEnter, flag::option, "\r"}, taken, "Alt+Num+Enter"},
        // Presses that record nothing: a modifier on its way to a shortcut, Escape, a dead key.
        {Layout::us, {0x3B, flag::control, std::nullopt}, ignored, ""},
        {Layout::us, {code::escape, flag::option, "\x1b"}, ignored, ""},
        {Layout::us, {code::unknown, ctrlAlt, ""}, ignored, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key code " << c.press.keyCode << " flags " << std::hex
                                        << c.press.modifierFlags);
        platform_.keyboardLayout.use(c.layout);
        std::vector<Hotkey> offered;
        const std::optional<HotkeyCandidate> candidate =
            HotkeyCandidate::recorded(c.press, [&offered](const Hotkey& hotkey) {
                offered.push_back(hotkey);
                return true;
            });
        ASSERT_EQ(candidate.has_value(), c.outcome != ignored);
        if (!candidate) {
            EXPECT_TRUE(offered.empty());
            continue;
        }
        if (c.outcome == taken) {
            EXPECT_EQ(candidate->refusal, std::nullopt);
            EXPECT_EQ(candidate->hotkey.name, c.line);
            EXPECT_EQ(offered, std::vector<Hotkey>{candidate->hotkey});
            continue;
        }
        EXPECT_EQ(candidate->refusal, c.outcome == needsModifier ? HotkeyRefusal::needsModifier
                                                                 : HotkeyRefusal::appCommand);
        EXPECT_EQ(refusalMessage(*candidate->refusal, candidate->hotkey.name), c.line);
        EXPECT_TRUE(offered.empty()) << "an unsafe shortcut is never offered";
    }
}

TEST_F(HotkeyNamesTest, AShortcutAnotherProgramHoldsIsRefusedWhenOffered) {
    const KeyEvent ctrlAltSpace{code::space, ctrlAlt, " "};
    const auto refused =
        HotkeyCandidate::recorded(ctrlAltSpace, [](const Hotkey&) { return false; });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->refusal, HotkeyRefusal::takenByDesktop);
    EXPECT_EQ(refusalMessage(*refused->refusal, refused->hotkey.name),
              "Ctrl+Alt+Space is used by another app");

    const auto unasked = HotkeyCandidate::recorded(ctrlAltSpace, nullptr);
    ASSERT_TRUE(unasked);
    EXPECT_EQ(unasked->refusal, std::nullopt) << "without anyone to ask, it is taken";
}

}  // namespace
