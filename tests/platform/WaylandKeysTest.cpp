// The parts of the Wayland services that need no compositor: the keys a keymap pastes with, keys
// read in the compositor's keymap, the line sway needs for a shortcut, a shortcut as
// kglobalaccel and GNOME's settings name it, and the script that places windows on KWin.
#include <gtest/gtest.h>

#include <xkbcommon/xkbcommon.h>

#include <QKeyCombination>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "TemporaryFolder.h"
#include "platform/HotkeyService.h"
#include "platform/KeyEvent.h"
#include "platform/wayland/CompositorShortcuts.h"
#include "platform/wayland/GnomeKeybindings.h"
#include "platform/wayland/KGlobalAccelShortcuts.h"
#include "platform/wayland/KWinPlacement.h"
#include "platform/wayland/PasteKeys.h"
#include "platform/wayland/SeatKeymap.h"
#include "platform/wayland/SwayPlacement.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandKeyboardLayout.h"

namespace platform {
namespace {

using Keymap = std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)>;

// X key codes (evdev codes + 8) of the keys these tests press.
constexpr std::uint32_t keyV = 55;
constexpr std::uint32_t keyY = 29;  // the key right of T: z on a German keyboard
constexpr std::uint32_t keyA = 38;
constexpr std::uint32_t leftControl = 37;
constexpr std::uint32_t leftShift = 50;
constexpr std::uint32_t shiftBit = 1U << 0;
constexpr std::uint32_t capsLockBit = 1U << 1;
constexpr std::uint32_t controlBit = 1U << 2;

class Layouts {
public:
    Keymap of(const char* layouts) {
        const xkb_rule_names names{
            .rules = "evdev", .model = "pc105", .layout = layouts, .variant = "", .options = ""};
        return Keymap(
            xkb_keymap_new_from_names(context_.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS),
            &xkb_keymap_unref);
    }
    xkb_context* context() const { return context_.get(); }

private:
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context_{
        xkb_context_new(XKB_CONTEXT_NO_FLAGS), &xkb_context_unref};
};

TEST(PasteKeysTest, FindsCtrlShiftAndTheVThatTypesAVInEveryLayoutList) {
    Layouts layouts;
    const struct {
        const char* layouts;
        std::optional<PasteKeys> keys;
    } cases[] = {
        {"us", PasteKeys{leftControl, leftShift, keyV, controlBit, shiftBit, 0}},
        {"de", PasteKeys{leftControl, leftShift, keyV, controlBit, shiftBit, 0}},
        // Dvorak's V is where a QWERTY keyboard has a dot.
        {"us(dvorak)", PasteKeys{leftControl, leftShift, 60, controlBit, shiftBit, 0}},
        // Ctrl+V is typed in the group that has a Latin v.
        {"ru,us", PasteKeys{leftControl, leftShift, keyV, controlBit, shiftBit, 1}},
        {"ru", std::nullopt},
    };
    for (const auto& [list, keys] : cases) {
        SCOPED_TRACE(list);
        const Keymap keymap = layouts.of(list);
        ASSERT_TRUE(keymap) << "xkbcommon's keymap data is installed (xkb-data)";
        EXPECT_EQ(pasteKeysIn(keymap.get()), keys);
    }
    EXPECT_EQ(pasteKeysIn(nullptr), std::nullopt);

    const std::string us = usKeymapText(layouts.context());
    const Keymap fallback(
        xkb_keymap_new_from_string(layouts.context(), us.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                   XKB_KEYMAP_COMPILE_NO_FLAGS),
        &xkb_keymap_unref);
    EXPECT_EQ(pasteKeysIn(fallback.get()),
              (PasteKeys{leftControl, leftShift, keyV, controlBit, shiftBit, 0}))
        << "the keymap typed with where the user's has no v";
}

// The keymap of a seat without a keyboard: the one xkbcommon makes from the XKB_DEFAULT_*
// variables, as a compositor does, so a test can choose its layouts.
class WaylandKeyboardLayoutTest : public testing::Test {
protected:
    WaylandKeyboardLayoutTest() {
        // No compositor is reached, whatever the session the tests run in.
        setenv("WAYLAND_DISPLAY", (folder.path() / "no-compositor").c_str(), 1);
        setenv("XKB_DEFAULT_LAYOUT", "us,de", 1);
    }
    ~WaylandKeyboardLayoutTest() override { unsetenv("XKB_DEFAULT_LAYOUT"); }

    test::TemporaryFolder folder;
};

TEST_F(WaylandKeyboardLayoutTest, ReadsKeysAtShiftLevelInTheGroupTheirKeysymComesFrom) {
    WaylandConnection connection;
    ASSERT_FALSE(connection.isAlive());
    const SeatKeymap keymap(connection);
    ASSERT_NE(keymap.keymap(), nullptr);
    WaylandKeyboardLayout layout(keymap);

    EXPECT_EQ(layout.keyCodeOf(keyY), 16) << "the key's position, whatever it types";
    EXPECT_EQ(layout.charactersAtShiftLevel(keyA, 0, XKB_KEY_a), "a");
    EXPECT_EQ(layout.charactersAtShiftLevel(keyA, shiftBit, XKB_KEY_A), "A");
    EXPECT_EQ(layout.charactersAtShiftLevel(keyA, capsLockBit, XKB_KEY_A), "A");
    EXPECT_EQ(layout.charactersAtShiftLevel(keyA, controlBit, XKB_KEY_a), "a")
        << "Ctrl leaves what the key types alone";
    EXPECT_TRUE(layout.capsLockIsOn(capsLockBit));
    EXPECT_FALSE(layout.capsLockIsOn(shiftBit));
    EXPECT_EQ(layout.baseCharacters(keyCode::space), " ");

    // The second layout in use: Qt reports the z the key gave, and the layout follows it
    // until a press says otherwise.
    EXPECT_EQ(layout.charactersAtShiftLevel(keyY, shiftBit, XKB_KEY_Z), "Z");
    EXPECT_EQ(layout.baseCharacters(16), "z");
    EXPECT_EQ(layout.charactersAtShiftLevel(keyY, 0, XKB_KEY_NoSymbol), "z");
    EXPECT_EQ(layout.charactersAtShiftLevel(keyY, 0, XKB_KEY_y), "y");
    EXPECT_EQ(layout.baseCharacters(16), "y");
    EXPECT_EQ(layout.charactersAtShiftLevel(9, 0, XKB_KEY_Escape), "\x1b");
}

TEST_F(WaylandKeyboardLayoutTest, SwayLinesNameTheKeyAsItsFirstLayoutDoes) {
    WaylandConnection connection;
    const SeatKeymap keymap(connection);
    CompositorShortcuts sway(keymap, true);
    const struct {
        std::uint32_t keyCode;
        std::uint32_t modifiers;
        const char* combination;
    } cases[] = {
        {keyCode::space, carbonModifier::control | carbonModifier::option, "Ctrl+Mod1+space"},
        {keyCode::f12, carbonModifier::control, "Ctrl+F12"},
        // The key right of T is y in the first layout, whatever the layout in use.
        {16, carbonModifier::shift | carbonModifier::command, "Shift+Mod4+y"},
        {keyCode::returnKey,
         carbonModifier::control | carbonModifier::option | carbonModifier::shift |
             carbonModifier::command,
         "Ctrl+Mod1+Shift+Mod4+Return"},
    };
    for (const auto& [key, modifiers, combination] : cases) {
        SCOPED_TRACE(combination);
        const auto binding = sway.compositorBinding(key, modifiers);
        ASSERT_TRUE(binding);
        EXPECT_EQ(binding->kind, CompositorBinding::Kind::swayConfigLine);
        EXPECT_TRUE(binding->text.starts_with(std::string("bindsym ") + combination + " exec "))
            << binding->text;
        EXPECT_TRUE(binding->text.ends_with(" --toggle")) << binding->text;
    }
    EXPECT_EQ(CompositorShortcuts::swayLine(
                  "space", carbonModifier::control | carbonModifier::option, "zembril --toggle"),
              "bindsym Ctrl+Mod1+space exec zembril --toggle");
    EXPECT_EQ(sway.registerHotkey(keyCode::space, carbonModifier::control, 1), 0)
        << "nothing can be held by another program";

    const CompositorShortcuts elsewhere(keymap, false);
    const auto command = elsewhere.compositorBinding(keyCode::space, carbonModifier::control);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->kind, CompositorBinding::Kind::command);
    EXPECT_TRUE(command->text.ends_with(" --toggle"));
}

TEST(CompositorShortcutsTest, TheToggleCommandIsZembrilWhenThePathFindsThisProgram) {
    test::TemporaryFolder folder;
    const auto bin = folder.path() / "bin";
    const auto other = folder.path() / "other";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(other);
    test::writeBytes(bin / "zembril", "#!");
    test::writeBytes(other / "zembril", "#!");
    const std::string program = (bin / "zembril").string();
    EXPECT_EQ(CompositorShortcuts::toggleCommand(program, bin.string()), "zembril --toggle");
    EXPECT_EQ(CompositorShortcuts::toggleCommand(program, "/nowhere::" + bin.string()),
              "zembril --toggle");
    EXPECT_EQ(CompositorShortcuts::toggleCommand(program, other.string() + ":" + bin.string()),
              program + " --toggle")
        << "another zembril comes first on the path";
    EXPECT_EQ(CompositorShortcuts::toggleCommand(program, ""), program + " --toggle");
    EXPECT_EQ(CompositorShortcuts::toggleCommand("/opt/My Apps/zembril", "/usr/bin"),
              "'/opt/My Apps/zembril' --toggle");
    EXPECT_EQ(CompositorShortcuts::toggleCommand("/opt/it's/zembril", "/usr/bin"),
              "'/opt/it'\\''s/zembril' --toggle");
}

TEST(SwayPlacementTest, CriteriaMatchTheWholeTitleOfThisProcessOnly) {
    EXPECT_EQ(SwayPlacement::criteriaFor(42, "Zembril"), "[pid=42 title=\"^Zembril$\"]");
    EXPECT_EQ(SwayPlacement::criteriaFor(7, "Sélecteur (emoji) \"x\""),
              "[pid=7 title=\"^Sélecteur .emoji. .x.$\"]")
        << "punctuation, a pattern's and the quoting's, matches any character";
}

TEST(DesktopShortcutsTest, KGlobalAccelAndGnomeNameEachShortcutAsTheirSettingsDo) {
    constexpr std::uint32_t control = carbonModifier::control;
    constexpr std::uint32_t option = carbonModifier::option;
    constexpr std::uint32_t shift = carbonModifier::shift;
    constexpr std::uint32_t super = carbonModifier::command;
    const struct {
        std::uint32_t keysym;
        std::uint32_t modifiers;
        std::optional<int> qt;
        const char* gnome;
    } cases[] = {
        {XKB_KEY_space, control | option, (Qt::CTRL | Qt::ALT | Qt::Key_Space).toCombined(),
         "<Control><Alt>space"},
        {XKB_KEY_e, shift | super, (Qt::SHIFT | Qt::META | Qt::Key_E).toCombined(),
         "<Shift><Super>e"},
        {XKB_KEY_F12, control, (Qt::CTRL | Qt::Key_F12).toCombined(), "<Control>F12"},
        {XKB_KEY_F1, 0, Qt::Key_F1, "F1"},
        {XKB_KEY_semicolon, control | option, (Qt::CTRL | Qt::ALT | Qt::Key_Semicolon).toCombined(),
         "<Control><Alt>semicolon"},
        {XKB_KEY_odiaeresis, control | option,
         (Qt::CTRL | Qt::ALT | Qt::Key_Odiaeresis).toCombined(), "<Control><Alt>odiaeresis"},
        {XKB_KEY_Return, super, (Qt::META | Qt::Key_Return).toCombined(), "<Super>Return"},
        {XKB_KEY_Page_Down, control | shift, (Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown).toCombined(),
         "<Shift><Control>Next"},
        // A key Qt has no code for cannot be given to kglobalaccel.
        {XKB_KEY_Cyrillic_a, control | option, std::nullopt, "<Control><Alt>Cyrillic_a"},
    };
    for (const auto& [keysym, modifiers, qt, gnome] : cases) {
        char name[64];
        xkb_keysym_get_name(keysym, name, sizeof name);
        SCOPED_TRACE(name);
        EXPECT_EQ(KGlobalAccelShortcuts::qtCombination(keysym, modifiers), qt);
        EXPECT_EQ(GnomeKeybindings::accelerator(name, modifiers), gnome);
    }
}

TEST(KWinPlacementTest, TheScriptDoesForThisProcesssWindowsWhatEachTitleAsks) {
    const std::string script = KWinPlacement::script(
        42, {{.title = "Zembril", .atPointer = true, .topInset = std::nullopt, .neverFocus = false},
             {.title = "Say \"hi\"", .atPointer = false, .topInset = 16, .neverFocus = true}});
    EXPECT_NE(script.find("const pid = 42;"), std::string::npos);
    EXPECT_NE(
        script.find(
            R"(const wishes = [{"atPointer":true,"title":"Zembril"},{"neverFocus":true,"title":"Say \"hi\"","topInset":16}];)"),
        std::string::npos)
        << "titles are quoted as JavaScript strings, and each wish has only what was asked:\n"
        << script;
    EXPECT_NE(script.find("workspace.clientAdded.connect("), std::string::npos);
    EXPECT_NE(script.find("window.keepAbove = true;"), std::string::npos);
}

}  // namespace
}  // namespace platform
