#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QWindow>
#include <functional>
#include <optional>
#include <vector>

#include "WindowsTestSupport.h"
#include "platform/fake/FakePlatform.h"
#include "support/Child.h"
#include "windows/ShortcutField.h"
#include "windows/WelcomeWindow.h"

namespace {

using namespace windows_test;
namespace flag = platform::modifierFlag;
using platform::KeyEvent;

const KeyEvent commandShiftK{40, flag::command | flag::shift, "K"};

class WelcomeWindowTest : public testing::Test {
protected:
    WelcomeWindowTest() {
        platform.resources.folder = ZEMBRIL_SOURCE_DIR "/resources";
        QApplication::setWindowIcon(QIcon(ZEMBRIL_SOURCE_DIR "/resources/icons/face.smiling.svg"));
    }
    ~WelcomeWindowTest() override { QApplication::setWindowIcon(QIcon()); }

    static QString plainText(const QLabel& label) {
        return label.textFormat() == Qt::RichText
                   ? QTextDocumentFragment::fromHtml(label.text()).toPlainText()
                   : label.text();
    }

    platform::FakePlatform platform;
};

TEST_F(WelcomeWindowTest, GreetsAndOpensRecording) {
    WelcomeWindow window;
    window.setPalette(light.palette());
    EXPECT_FALSE(window.isVisible()) << "built, not shown";
    window.present(nullptr, [](std::optional<Hotkey>) {});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(420, 560));
    EXPECT_EQ(window.windowFlags() & Qt::WindowMinMaxButtonsHint, Qt::WindowFlags());

    const struct {
        const char* name;
        Frame frame;
    } frames[] = {
        {"applicationIcon", {162, 424, 96, 96}}, {"title", {20, 384, 380, 28}},
        {"shortcutField", {80, 268, 260, 44}},   {"skipButton", {150, 234, 120, 20}},
        {"preview", {24, 24, 372, 180}},         {"caption", {16, 16, 340, 20}},
        {"windowBackground", {0, 0, 420, 560}},
    };
    for (const auto& [name, frame] : frames) {
        EXPECT_EQ(frameOf(child<QWidget>(window, name)), frame) << name;
    }
    expectWrappedAt(child<QLabel>(window, "subtitle"), Frame{40, 340, 340, 36});
    expectWrappedAt(child<QLabel>(window, "emojiLine"), Frame{16, 56, 340, 90});
    EXPECT_EQ(child<QLabel>(window, "emojiLine").parentWidget()->objectName(), "preview");
    EXPECT_EQ(child<QLabel>(window, "caption").parentWidget()->objectName(), "preview");

    const QColor secondary = alpha(light.text, 0.6);
    const struct {
        const char* name;
        QString text;
        int pixelSize;
        bool bold;
        std::optional<QColor> color;
    } texts[] = {
        {"title", "Welcome to Zembril", 20, true, std::nullopt},
        {"subtitle", "Choose a global shortcut to open Zembril from anywhere on your desktop.", 13,
         false, secondary},
        {"emojiLine",
         QString::fromUtf8("\U0001F600 \U0001F602 \u2764\uFE0F \U0001F389 \U0001F525 \U0001F680 "
                           "\U0001F44D \U0001F355 \U0001F3A8 \U0001F308 \U0001F436 \u2B50\uFE0F"),
         30, false, std::nullopt},
        {"caption", "Search hundreds of emoji instantly", 11, false, secondary},
    };
    for (const auto& [name, text, pixelSize, bold, color] : texts) {
        SCOPED_TRACE(name);
        const QLabel& shown = child<QLabel>(window, name);
        EXPECT_EQ(plainText(shown), text);
        EXPECT_EQ(shown.font().pixelSize(), pixelSize);
        EXPECT_EQ(shown.font().bold(), bold);
        EXPECT_EQ(shown.alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        if (color) {
            EXPECT_EQ(shown.palette().color(QPalette::WindowText), *color);
        }
    }
    EXPECT_EQ(child<QLabel>(window, "emojiLine").text().count("font-family: 'Noto Color Emoji'"),
              12)
        << "every emoji in colour";

    const QPushButton& skip = child<QPushButton>(window, "skipButton");
    EXPECT_EQ(skip.text(), "Skip for now");
    EXPECT_EQ(skip.font().pixelSize(), 12);
    EXPECT_TRUE(skip.isFlat());
    EXPECT_EQ(skip.palette().color(QPalette::ButtonText), secondary);

    const auto& field = child<ShortcutField>(window, "shortcutField");
    EXPECT_TRUE(field.isRecording()) << "the user can type a shortcut at once";
    EXPECT_EQ(child<QLabel>(field, "shortcutLabel").text(), "Press shortcut keys…");
    EXPECT_FALSE(child<QLabel>(window, "applicationIcon").pixmap().isNull());
    saveRender(window, "welcome-window-recording");

    window.setPalette(dark.palette());
    EXPECT_EQ(child<QLabel>(window, "subtitle").palette().color(QPalette::WindowText),
              alpha(dark.text, 0.6))
        << "secondary texts follow the colour scheme";
    saveRender(window, "welcome-window-recording-dark");
}

// How a test ends the window, as a user would.
struct Ending {
    const char* how;
    std::function<void(WelcomeWindow&)> end;
    std::optional<std::string> shortcut;
};

const Ending endings[] = {
    {"a recorded shortcut",
     [](WelcomeWindow& w) { child<ShortcutField>(w, "shortcutField").keyDown(commandShiftK); },
     "Shift+Super+K"},
    {"Skip for now", [](WelcomeWindow& w) { child<QPushButton>(w, "skipButton").click(); },
     std::nullopt},
    {"close()", [](WelcomeWindow& w) { w.close(); }, std::nullopt},
    {"the title-bar button", [](WelcomeWindow& w) { w.windowHandle()->close(); }, std::nullopt},
};

TEST_F(WelcomeWindowTest, CompletesExactlyOnceHoweverItEnds) {
    for (const auto& [how, end, shortcut] : endings) {
        SCOPED_TRACE(how);
        // Owned as the application owns it: dropped with deleteLater from the completion.
        auto* window = new WelcomeWindow;
        QPointer<WelcomeWindow> alive(window);
        std::vector<std::optional<Hotkey>> reports;
        window->present(nullptr, [&](std::optional<Hotkey> hotkey) {
            reports.push_back(hotkey);
            window->deleteLater();
        });

        end(*window);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].has_value(), shortcut.has_value());
        if (shortcut && reports[0]) {
            EXPECT_EQ(reports[0]->name, *shortcut);
            EXPECT_EQ(reports[0]->keyCode, 40u);
            EXPECT_EQ(reports[0]->carbonModifiers,
                      Hotkey::carbonModifiersFrom(commandShiftK.modifierFlags));
        }
        EXPECT_FALSE(window->isVisible());

        for (const auto& [otherHow, otherEnd, ignored] : endings) {
            otherEnd(*window);
        }
        EXPECT_EQ(reports.size(), 1u) << "nothing reports after the first end";

        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull());
    }
}

TEST_F(WelcomeWindowTest, KeysThatRecordNothingLeaveItOpen) {
    WelcomeWindow window;
    int reports = 0;
    window.present(nullptr, [&](std::optional<Hotkey>) { ++reports; });
    auto& field = child<ShortcutField>(window, "shortcutField");

    field.keyDown(KeyEvent{40, 0, "k"});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(field.isRecording()) << "a key without modifiers is refused";

    field.keyDown(KeyEvent{53, 0, "\x1b"});
    EXPECT_TRUE(window.isVisible()) << "Escape only stops recording";
    EXPECT_FALSE(field.isRecording());
    EXPECT_EQ(reports, 0);

    field.beginRecording();
    field.keyDown(commandShiftK);
    EXPECT_EQ(reports, 1) << "recording again still completes";
}

TEST_F(WelcomeWindowTest, AShortcutAnotherProgramHoldsKeepsItRecordingUntilOneIsTaken) {
    WelcomeWindow window;
    window.setPalette(light.palette());
    std::vector<std::string> offered;
    std::vector<std::optional<Hotkey>> reports;
    window.present(
        [&offered](const Hotkey& hotkey) {
            offered.push_back(hotkey.name);
            return offered.size() > 1;
        },
        [&reports](std::optional<Hotkey> hotkey) { reports.push_back(hotkey); });
    auto& field = child<ShortcutField>(window, "shortcutField");

    field.keyDown(KeyEvent{49, flag::control | flag::option, " "});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(field.isRecording());
    EXPECT_EQ(child<QLabel>(field, "refusalLabel").text(), "Ctrl+Alt+Space is used by another app");
    EXPECT_TRUE(reports.empty());
    saveRender(window, "welcome-window-taken");
    field.keyDown(KeyEvent{8, flag::control, "c"});
    EXPECT_EQ(child<QLabel>(field, "refusalLabel").text(),
              "Ctrl+C is a command every app uses: add Alt or Super");
    saveRender(window, "welcome-window-refused");

    field.keyDown(commandShiftK);
    EXPECT_EQ(offered, (std::vector<std::string>{"Ctrl+Alt+Space", "Shift+Super+K"}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (Hotkey{40, 0x0300, "Shift+Super+K"}));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WelcomeWindowTest, WhereGnomeKeepsTheShortcutItSaysSoUntilOneIsRecorded) {
    const struct {
        const char* desktop;
        std::optional<platform::CompositorBinding> binding;
        bool noted;
    } desktops[] = {
        {"X11", std::nullopt, false},
        {"sway",
         platform::CompositorBinding{.kind = platform::CompositorBinding::Kind::swayConfigLine,
                                     .text = "bindsym"},
         false},
        {"GNOME",
         platform::CompositorBinding{.kind = platform::CompositorBinding::Kind::desktopKeybinding,
                                     .text = "zembril --toggle"},
         true},
    };
    for (const auto& [desktop, binding, noted] : desktops) {
        SCOPED_TRACE(desktop);
        platform.hotkeys.binding = binding;
        WelcomeWindow window;
        window.present(nullptr, [](std::optional<Hotkey>) {});
        const auto& note = child<QLabel>(window, "bindingNote");
        EXPECT_EQ(note.isVisible(), noted);
        if (noted) {
            EXPECT_EQ(note.text(), "The shortcut is added to GNOME’s keyboard shortcuts.");
            saveRender(window, "welcome-window-gnome-note");
            child<ShortcutField>(window, "shortcutField")
                .keyDown(KeyEvent{49, flag::control | flag::option, " "});
            EXPECT_FALSE(note.isVisible()) << "the instruction after the recording says it all";
        }
    }
}

TEST_F(WelcomeWindowTest, WhereTheDesktopBindsShortcutsItShowsTheLineToAddBeforeItCompletes) {
    platform.hotkeys.binding = platform::CompositorBinding{
        .kind = platform::CompositorBinding::Kind::swayConfigLine,
        .text = "bindsym Ctrl+Mod1+space exec zembril --toggle {modifiers}"};
    const struct {
        const char* how;
        std::function<void(WelcomeWindow&)> end;
    } swayEndings[] = {
        {"Done", [](WelcomeWindow& window) { child<QPushButton>(window, "doneButton").click(); }},
        {"Return",
         [](WelcomeWindow& window) {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(&window, &press);
         }},
        {"close", [](WelcomeWindow& window) { window.close(); }},
    };
    for (const auto& [how, end] : swayEndings) {
        SCOPED_TRACE(how);
        WelcomeWindow window;
        window.setPalette(light.palette());
        std::vector<std::optional<Hotkey>> reports;
        window.present(nullptr, [&](std::optional<Hotkey> hotkey) { reports.push_back(hotkey); });
        auto& field = child<ShortcutField>(window, "shortcutField");

        field.keyDown(KeyEvent{49, flag::control | flag::option, " "});
        EXPECT_TRUE(reports.empty()) << "the line comes first";
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(child<QWidget>(window, "preview").isVisible());
        EXPECT_FALSE(child<QWidget>(window, "skipButton").isVisible());
        EXPECT_EQ(child<QLabel>(window, "bindingInstruction").text(),
                  "Sway runs global shortcuts itself: add this line to your sway configuration, "
                  "then reload it.");
        EXPECT_EQ(child<QLineEdit>(window, "line").text(),
                  "bindsym Ctrl+Mod1+space exec zembril --toggle 0x1800");
        auto& copyButton = child<QPushButton>(window, "copyButton");
        EXPECT_EQ(window.focusWidget(), &copyButton) << "Space copies the line";
        copyButton.click();
        EXPECT_EQ(platform.calls.back(),
                  "write clipboard bindsym Ctrl+Mod1+space exec zembril --toggle 0x1800");
        EXPECT_EQ(copyButton.text(), "Copied");
        EXPECT_EQ(frameOf(child<QWidget>(window, "bindingLine")), (Frame{24, 96, 372, 64}));
        EXPECT_EQ(frameOf(child<QWidget>(window, "doneButton")), (Frame{150, 36, 120, 32}));
        saveRender(window, "welcome-window-sway-binding");

        // Another shortcut recorded in the same window brings its own line.
        field.beginRecording();
        field.keyDown(commandShiftK);
        EXPECT_EQ(child<QLineEdit>(window, "line").text(),
                  "bindsym Ctrl+Mod1+space exec zembril --toggle 0x300");
        EXPECT_EQ(copyButton.text(), "Copy");

        end(window);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], (Hotkey{40, 0x0300, "Shift+Super+K"}));
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(WelcomeWindowTest, PresentingAgainReplacesTheCompletion) {
    WelcomeWindow window;
    int first = 0;
    int second = 0;
    window.present(nullptr, [&](std::optional<Hotkey>) { ++first; });
    window.present(nullptr, [&](std::optional<Hotkey>) { ++second; });
    child<QPushButton>(window, "skipButton").click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(WelcomeWindowTest, OnceCompletedItNeverReportsAgain) {
    WelcomeWindow window;
    int first = 0;
    int later = 0;
    window.present(nullptr, [&](std::optional<Hotkey>) { ++first; });
    child<QPushButton>(window, "skipButton").click();

    window.present(nullptr, [&](std::optional<Hotkey>) { ++later; });
    for (const auto& [how, end, shortcut] : endings) {
        end(window);
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(later, 0);
}

}  // namespace
