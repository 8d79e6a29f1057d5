// Walks every window of the program in each of its states, as a user on Linux meets them, and
// fails on any text shown there that speaks of macOS: its key symbols, "Mac", "macOS", its
// "Privacy & Security" and "Accessibility" settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTextDocumentFragment>
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/WidgetAppWindows.h"
#include "menubar/StatusItemController.h"
#include "paste/PastePermissionPrompt.h"
#include "picker/PickerPanel.h"
#include "platform/fake/FakePlatform.h"
#include "prefs/PreferenceKeys.h"
#include "prefs/StoredPreferences.h"
#include "shortcut/HotkeyRecorderPanel.h"
#include "shortcut/HotkeySettings.h"
#include "support/Child.h"
#include "support/PastePermissionStates.h"
#include "windows/ShortcutField.h"

/// Texts print as they read.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace std::chrono_literals;
using PastePermission::State;
using platform::InputObstacle;

// A shortcut stored as it is named on Linux.
const Hotkey controlAltSpace{49, 0x1800, "Ctrl+Alt+Space"};

/// A text where it is shown: which window and which part of it.
struct ShownText {
    std::string where;
    QString text;
};

/// `text` as a button or menu entry shows it: "&&" is one ampersand, a single one marks the
/// mnemonic and is not drawn.
QString withoutMnemonic(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

void addActions(const QList<QAction*>& actions, const std::string& where,
                std::vector<ShownText>& texts) {
    for (const QAction* action : actions) {
        if (action->isVisible() && !action->isSeparator()) {
            texts.push_back({where + " entry", withoutMnemonic(action->text())});
            texts.push_back({where + " entry tooltip", action->toolTip()});
        }
    }
}

/// Every text `window` shows: its title, and the texts, tooltips and actions of its visible
/// parts.
void addWindow(const QWidget& window, std::vector<ShownText>& texts) {
    const std::string name = window.objectName().toStdString();
    texts.push_back({name + " title", window.windowTitle()});
    QList<QWidget*> parts = window.findChildren<QWidget*>();
    parts.prepend(const_cast<QWidget*>(&window));
    for (const QWidget* part : parts) {
        if (part != &window && !part->isVisibleTo(&window)) {
            continue;
        }
        const std::string where = name + "/" + part->objectName().toStdString();
        if (const auto* label = qobject_cast<const QLabel*>(part)) {
            const bool rich =
                label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            texts.push_back(
                {where, rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                             : label->text()});
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(part)) {
            texts.push_back({where, withoutMnemonic(button->text())});
        }
        texts.push_back({where + " tooltip", part->toolTip()});
        addActions(part->actions(), where, texts);
    }
}

/// Every text the program shows now: in each visible window, and in the entries of the tray
/// menu that would show if it opened.
std::vector<ShownText> shownTexts() {
    std::vector<ShownText> texts;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* menu = qobject_cast<const QMenu*>(window)) {
            addActions(menu->actions(), "tray menu", texts);
        } else if (window->isVisible()) {
            addWindow(*window, texts);
        }
    }
    return texts;
}

/// The words and symbols of macOS that no text of ours may show.
const QRegularExpression macWords(
    QStringLiteral("⌘|⌥|⌃|\\bMac\\b|macOS|Privacy & Security|Accessibility"),
    QRegularExpression::CaseInsensitiveOption);

/// Fails for every shown text that speaks of macOS, and unless each of `expected` is shown, so
/// that a walk that missed its state cannot pass.
void expectLinuxWords(const std::string& state, const std::vector<QString>& expected) {
    SCOPED_TRACE(state);
    const std::vector<ShownText> texts = shownTexts();
    std::vector<QString> all;
    for (const auto& [where, text] : texts) {
        all.push_back(text);
        EXPECT_FALSE(macWords.match(text).hasMatch())
            << where << " shows \"" << text.toStdString() << "\"";
    }
    for (const QString& text : expected) {
        EXPECT_THAT(all, testing::Contains(text)) << "the walk did not reach " << state;
    }
}

/// A permission state as the windows show it, with what keeps the session from pasting and
/// whether the user has asked for access before.
struct PermissionCase {
    const char* name;
    State state;
    InputObstacle obstacle;
    bool requested;
};

const PermissionCase permissionCases[] = {
    {"granted", State::granted, InputObstacle::missingXTest, false},
    {"no XTEST", State::needsAccessibility, InputObstacle::missingXTest, false},
    {"no XTEST, asked", State::needsAccessibility, InputObstacle::missingXTest, true},
    {"XWayland", State::needsAccessibility, InputObstacle::waylandSession, false},
    {"XWayland, asked", State::needsAccessibility, InputObstacle::waylandSession, true},
    {"no virtual keyboard", State::needsAccessibility, InputObstacle::noVirtualKeyboard, false},
    {"restart", State::needsRestart, InputObstacle::missingXTest, false},
};

class LinuxWordsTest : public testing::Test {
protected:
    LinuxWordsTest() {
        platform.resources.folder = ZEMBRIL_SOURCE_DIR "/resources";
        setPastePermission(platform, State::granted);
    }

    ~LinuxWordsTest() override {
        delegate.reset();
        windows.reset();
        settle();
    }

    /// Deletes the windows dropped from inside their own callbacks.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void launch(const std::optional<Hotkey>& stored) {
        if (stored) {
            HotkeySettings::save(*stored);
        }
        delegate.emplace(*windows);
        delegate->finishLaunching();
        platform.queue.runUntilIdle();
    }

    void setPermission(const PermissionCase& permission) {
        setPastePermission(platform, permission.state);
        platform.inputAccess.untrustedBecause = permission.obstacle;
        if (permission.requested) {
            prefs::setPastePermissionRequested();
        } else {
            platform.defaults.removeObject(std::string(prefs::keys::pastePermissionRequested));
        }
    }

    /// The top-level window named `name`.
    template <typename Window>
    static Window& topLevel(const char* name) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String(name)) {
                if (auto* window = dynamic_cast<Window*>(widget)) {
                    return *window;
                }
            }
        }
        ADD_FAILURE() << "no window " << name;
        throw MissingChild(std::string("no window ") + name);
    }

    /// Chooses the tray menu's entry `title`, then lets the work it defers run.
    void chooseInTrayMenu(const QString& title) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(widget)) {
                for (QAction* action : menu->actions()) {
                    if (withoutMnemonic(action->text()) == title) {
                        action->trigger();
                        platform.queue.runUntilIdle();
                        return;
                    }
                }
            }
        }
        ADD_FAILURE() << "no tray menu entry " << title.toStdString();
    }

    /// Types `text` into the picker as the user would.
    static void typeInPicker(const std::string& text) {
        for (const char c : text) {
            topLevel<PickerPanel>("picker").controller().keyDown({0, 0, std::string(1, c)});
        }
    }

    platform::FakePlatform platform;
    std::optional<WidgetAppWindows> windows{std::in_place};
    std::optional<AppDelegate> delegate;
};

TEST_F(LinuxWordsTest, TheFirstRunAndTheShortcutRecorder) {
    launch(std::nullopt);
    expectLinuxWords("welcome window, recording",
                     {"Welcome to Zembril", "Press shortcut keys…", "Skip for now"});

    QWidget& welcome = topLevel<QWidget>("welcomeWindow");
    child<ShortcutField>(welcome, "shortcutField").keyDown({platform::keyCode::escape, 0, "\x1b"});
    expectLinuxWords("welcome window, not recording", {"Click to record shortcut"});

    child<QAbstractButton>(welcome, "skipButton").click();
    settle();
    platform.queue.runUntilIdle();
    windows->hidePicker();
    chooseInTrayMenu("Set Shortcut…");
    expectLinuxWords("shortcut recorder", {"Press new shortcut…  (Esc to cancel)"});
}

TEST_F(LinuxWordsTest, TheShortcutsLineWhereSwayBindsShortcuts) {
    platform.hotkeys.binding =
        platform::CompositorBinding{.kind = platform::CompositorBinding::Kind::swayConfigLine,
                                    .text = "bindsym Ctrl+Mod1+space exec zembril --toggle"};
    launch(std::nullopt);
    QWidget& welcome = topLevel<QWidget>("welcomeWindow");
    child<ShortcutField>(welcome, "shortcutField")
        .keyDown({platform::keyCode::space,
                  platform::modifierFlag::control | platform::modifierFlag::option, " "});
    expectLinuxWords("welcome window, sway's line",
                     {"Sway runs global shortcuts itself: add this line to your sway "
                      "configuration, then reload it.",
                      "Copy", "Done"});
    child<QAbstractButton>(welcome, "doneButton").click();
    settle();
    platform.queue.runUntilIdle();
    windows->hidePicker();

    chooseInTrayMenu("Change Shortcut (Ctrl+Alt+Space)…");
    auto& recorder = topLevel<HotkeyRecorderPanel>("recorder");
    recorder.keyDown({platform::keyCode::f12, platform::modifierFlag::control, std::nullopt});
    settle();
    expectLinuxWords("settings, shortcut page", {"Shortcut", "Ctrl+F12"});
    topLevel<QWidget>("settingsWindow").close();
    expectLinuxWords("tray menu, sway", {"Copy Shortcut Line for Sway"});
}

TEST_F(LinuxWordsTest, ThePickerWithItsFooterTheEmptyStateAndTheToneChooser) {
    launch(controlAltSpace);
    delegate->toggle();
    expectLinuxWords("picker", {"↩ Paste   Ctrl+C Copy"});

    typeInPicker("zzzzqq");
    expectLinuxWords("picker without results", {"No results found"});

    for (int i = 0; i < 6; ++i) {
        topLevel<PickerPanel>("picker").controller().keyDown(
            {platform::keyCode::deleteKey, 0, "\x7f"});
    }
    typeInPicker("waving hand");
    topLevel<PickerPanel>("picker").controller().keyDown({platform::keyCode::returnKey, 0, "\r"});
    expectLinuxWords("skin-tone chooser", {"Choose a Skin Tone"});
}

TEST_F(LinuxWordsTest, TheNoticesTheControllerShows) {
    const struct {
        const char* name;
        std::optional<platform::TargetWindow> target;
        QString title;
    } picks[] = {
        {"copied for an editor", platform::TargetWindow{42, 4242, "gedit", "gedit"},
         "Copied 😀 — paste it with Ctrl+V"},
        {"copied for a terminal", platform::TargetWindow{77, 7777, "XTerm", "xterm"},
         "Copied 😀 — paste it with Ctrl+Shift+V"},
    };
    setPastePermission(platform, State::needsAccessibility);
    launch(controlAltSpace);
    for (const auto& [name, target, title] : picks) {
        platform.workspace.frontmost = target;
        delegate->toggle();
        topLevel<PickerPanel>("picker").controller().onPaste("😀");
        expectLinuxWords(name, {title, "Click to let Zembril paste for you"});
    }

    platform.hotkeys.registrationStatus = 1;
    windows.reset();
    delegate.reset();
    windows.emplace();
    launch(controlAltSpace);
    expectLinuxWords("shortcut held by another program",
                     {"Ctrl+Alt+Space is used by another app", "Click to choose another shortcut"});
}

TEST_F(LinuxWordsTest, ThePermissionWindowInEveryStateAndMode) {
    for (const bool onboarding : {false, true}) {
        for (const PermissionCase& permission : permissionCases) {
            setPermission(permission);
            windows->openPermissionWindow(
                onboarding, [] {}, [] {});
            expectLinuxWords(std::string(onboarding ? "onboarding, " : "") + permission.name,
                             {"Allow Zembril to paste"});
            topLevel<QWidget>("permissionWindow").close();
            settle();
        }
    }
}

TEST_F(LinuxWordsTest, TheSettingsWithBothPagesInEveryState) {
    for (const PermissionCase& permission : permissionCases) {
        setPermission(permission);
        windows->showSettings([] {});
        QWidget& settings = topLevel<QWidget>("settingsWindow");
        QTest::mouseClick(&child<QWidget>(settings, "skinToneRow"), Qt::LeftButton);
        expectLinuxWords(std::string("skin tone page, ") + permission.name, {"Default Skin Tone"});
        QTest::mouseClick(&child<QWidget>(settings, "pastingRow"), Qt::LeftButton);
        expectLinuxWords(std::string("pasting page, ") + permission.name, {"Pasting"});
        settings.close();
    }
}

TEST_F(LinuxWordsTest, TheTrayMenuInEveryStateAndTheAboutBox) {
    for (const bool granted : {true, false}) {
        setPastePermission(platform, granted ? State::granted : State::needsAccessibility);
        StatusItemController tray(
            controlAltSpace.name, [] {}, [] {}, [] {}, [] {});
        QMenu* menu = child<QSystemTrayIcon>(tray, "trayIcon").contextMenu();
        ASSERT_NE(menu, nullptr);
        menu->popup(QPoint(0, 0));
        std::vector<QString> titles;
        for (const QAction* action : menu->actions()) {
            if (action->isVisible()) {
                titles.push_back(withoutMnemonic(action->text()));
            }
        }
        menu->hide();
        EXPECT_THAT(titles, testing::Contains("Change Shortcut (Ctrl+Alt+Space)…"));
        EXPECT_EQ(std::count(titles.begin(), titles.end(), "Allow Pasting…"), granted ? 0 : 1);
        expectLinuxWords(granted ? "tray menu" : "tray menu, pasting not allowed",
                         {"Open Zembril", "Settings…", "Launch at Login", "Quit"});
        EXPECT_EQ(child<QSystemTrayIcon>(tray, "trayIcon").toolTip(), "Zembril");

        for (QAction* action : menu->actions()) {
            if (action->text() == "About Zembril") {
                action->trigger();
            }
        }
        expectLinuxWords("about box",
                         {"An emoji picker in the system tray: press the shortcut, type a name, "
                          "and the emoji is pasted where you were typing."});
    }
}

TEST_F(LinuxWordsTest, TheHelpPageSpeaksLinuxAndNamesWhatTheProgramShows) {
    QFile file(QStringLiteral(ZEMBRIL_SOURCE_DIR "/resources/help/allow-pasting.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(macWords.match(page).hasMatch()) << macWords.match(page).captured().toStdString();

    prefs::setPastePermissionRequested();
    setPastePermission(platform, State::needsAccessibility);
    EXPECT_TRUE(
        page.contains(PastePermissionPrompt::forState(State::needsAccessibility).buttonTitle))
        << "the button that opens the page";
    EXPECT_TRUE(page.contains("Ctrl+Shift+V")) << "the copy notice's key in a terminal";
}

}  // namespace
