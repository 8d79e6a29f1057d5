#include "app/WindowWalk.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>
#include <algorithm>

#include "menubar/StatusItemController.h"
#include "picker/PickerPanel.h"
#include "prefs/PreferenceKeys.h"
#include "prefs/StoredPreferences.h"
#include "shortcut/HotkeyRecorderPanel.h"
#include "shortcut/HotkeyRule.h"
#include "shortcut/HotkeySettings.h"
#include "support/PastePermissionStates.h"
#include "windows/ShortcutField.h"

namespace {

using PastePermission::State;
using platform::InputObstacle;

// A shortcut stored as it is named on Linux.
const Hotkey controlAltSpace{49, 0x1800, "Ctrl+Alt+Space"};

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

void setPermission(platform::FakePlatform& platform, const PermissionCase& permission) {
    setPastePermission(platform, permission.state);
    platform.inputAccess.untrustedBecause = permission.obstacle;
    if (permission.requested) {
        prefs::setPastePermissionRequested();
    } else {
        platform.defaults.removeObject(std::string(prefs::keys::pastePermissionRequested));
    }
}

/// The shortcut's name as the program builds it, in the language in use.
std::string nameOf(const Hotkey& hotkey) {
    return HotkeyCandidate::of(hotkey.keyCode, hotkey.carbonModifiers)->hotkey.name;
}

QString translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

}  // namespace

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

WindowWalk::WindowWalk() {
    platform.resources.folder = ZEMBRIL_SOURCE_DIR "/resources";
    setPastePermission(platform, State::granted);
}

WindowWalk::~WindowWalk() {
    delegate.reset();
    windows.reset();
    settle();
}

void WindowWalk::stopAt(const std::string& state, const char* window,
                        const std::vector<QString>& englishTexts) {
    SCOPED_TRACE(state);
    QApplication::processEvents();
    if (*window != '\0') {
        EXPECT_TRUE(topLevel<QWidget>(window).isVisible()) << "the walk did not reach " << state;
    }
    visit(state, window, englishTexts);
}

void WindowWalk::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowWalk::launch(const std::optional<Hotkey>& stored) {
    if (stored) {
        HotkeySettings::save(*stored);
    }
    delegate.emplace(*windows);
    delegate->finishLaunching();
    platform.queue.runUntilIdle();
}

void WindowWalk::chooseInTrayMenu(const QString& title) {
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

void WindowWalk::typeInPicker(const std::string& text) {
    for (const char c : text) {
        topLevel<PickerPanel>("picker").controller().keyDown({0, 0, std::string(1, c)});
    }
}

void WindowWalk::walkFirstRunAndTheShortcutRecorder() {
    launch(std::nullopt);
    stopAt("welcome window, recording", "welcomeWindow",
           {"Welcome to Zembril", "Press shortcut keys…", "Skip for now"});

    QWidget& welcome = topLevel<QWidget>("welcomeWindow");
    auto& field = child<ShortcutField>(welcome, "shortcutField");
    field.keyDown({platform::keyCode::a, platform::modifierFlag::shift, "A"});
    stopAt("welcome window, a shortcut without Ctrl, Alt or Super", "welcomeWindow",
           {"Every app needs Shift+A: add Ctrl, Alt or Super"});
    field.keyDown({platform::keyCode::a, platform::modifierFlag::control, "a"});
    stopAt("welcome window, every app's command", "welcomeWindow",
           {"Ctrl+A is a command every app uses: add Alt or Super"});
    field.keyDown({platform::keyCode::escape, 0, "\x1b"});
    stopAt("welcome window, not recording", "welcomeWindow", {"Click to record shortcut"});

    child<QAbstractButton>(welcome, "skipButton").click();
    settle();
    platform.queue.runUntilIdle();
    windows->hidePicker();
    chooseInTrayMenu(translated("StatusMenu", "Set Shortcut…"));
    stopAt("shortcut recorder", "recorder", {"Press new shortcut…  (Esc to cancel)"});
}

void WindowWalk::walkTheShortcutsLineWhereSwayBindsShortcuts() {
    platform.hotkeys.binding =
        platform::CompositorBinding{.kind = platform::CompositorBinding::Kind::swayConfigLine,
                                    .text = "bindsym Ctrl+Mod1+space exec zembril --toggle"};
    launch(std::nullopt);
    QWidget& welcome = topLevel<QWidget>("welcomeWindow");
    child<ShortcutField>(welcome, "shortcutField")
        .keyDown({platform::keyCode::space,
                  platform::modifierFlag::control | platform::modifierFlag::option, " "});
    stopAt("welcome window, sway's line", "welcomeWindow",
           {"Sway runs global shortcuts itself: add this line to your sway configuration, then "
            "reload it.",
            "Copy", "Done"});
    child<QAbstractButton>(welcome, "copyButton").click();
    stopAt("welcome window, sway's line copied", "welcomeWindow", {"Copied"});
    child<QAbstractButton>(welcome, "doneButton").click();
    settle();
    platform.queue.runUntilIdle();
    windows->hidePicker();

    chooseInTrayMenu(translated("StatusMenu", "Change Shortcut (%1)…")
                         .arg(QString::fromStdString(nameOf(controlAltSpace))));
    topLevel<HotkeyRecorderPanel>("recorder")
        .keyDown({platform::keyCode::f12, platform::modifierFlag::control, std::nullopt});
    settle();
    platform.queue.runUntilIdle();
    stopAt("settings, shortcut page", "settingsWindow", {"Shortcut", "Ctrl+F12", "Copy"});
    topLevel<QWidget>("settingsWindow").close();
    stopAt("tray menu, sway", "", {"Copy Shortcut Line for Sway"});
}

void WindowWalk::walkTheNoteWhereGnomeKeepsTheShortcut() {
    platform.hotkeys.binding = platform::CompositorBinding{
        .kind = platform::CompositorBinding::Kind::desktopKeybinding, .text = "zembril --toggle"};
    const QString note = "The shortcut is added to GNOME’s keyboard shortcuts.";
    launch(std::nullopt);
    QWidget& welcome = topLevel<QWidget>("welcomeWindow");
    stopAt("welcome window, GNOME's note", "welcomeWindow", {note});
    child<QAbstractButton>(welcome, "skipButton").click();
    settle();
    platform.queue.runUntilIdle();
    windows->hidePicker();
    chooseInTrayMenu(translated("StatusMenu", "Set Shortcut…"));
    stopAt("shortcut recorder, GNOME's note", "recorder",
           {"Press new shortcut…  (Esc to cancel)", note});
}

void WindowWalk::walkThePickerWithItsFooterTheEmptyStateAndTheToneChooser() {
    launch(controlAltSpace);
    delegate->toggle();
    stopAt("picker", "picker", {"↩ Paste   Ctrl+C Copy"});

    typeInPicker("zzzzqq");
    stopAt("picker without results", "picker", {"No results found"});

    for (int i = 0; i < 6; ++i) {
        topLevel<PickerPanel>("picker").controller().keyDown(
            {platform::keyCode::deleteKey, 0, "\x7f"});
    }
    typeInPicker("waving hand");
    topLevel<PickerPanel>("picker").controller().keyDown({platform::keyCode::returnKey, 0, "\r"});
    stopAt("skin-tone chooser", "picker", {"Choose a Skin Tone", "Default"});
}

void WindowWalk::walkTheNoticesTheControllerShows() {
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
        stopAt(name, "notice", {title, "Click to let Zembril paste for you"});
    }

    platform.hotkeys.registrationStatus = 1;
    windows.reset();
    delegate.reset();
    windows.emplace();
    launch(controlAltSpace);
    stopAt("shortcut held by another program", "notice",
           {"Ctrl+Alt+Space is used by another app", "Click to choose another shortcut"});
}

void WindowWalk::walkThePermissionWindowInEveryStateAndMode() {
    for (const bool onboarding : {false, true}) {
        for (const PermissionCase& permission : permissionCases) {
            setPermission(platform, permission);
            windows->openPermissionWindow(
                onboarding, [] {}, [] {});
            stopAt(std::string(onboarding ? "onboarding, " : "") + permission.name,
                   "permissionWindow", {"Allow Zembril to paste"});
            topLevel<QWidget>("permissionWindow").close();
            settle();
        }
    }
}

void WindowWalk::walkTheSettingsWithBothPagesInEveryState() {
    for (const PermissionCase& permission : permissionCases) {
        setPermission(platform, permission);
        windows->showSettings([] {});
        QWidget& settings = topLevel<QWidget>("settingsWindow");
        QTest::mouseClick(&child<QWidget>(settings, "skinToneRow"), Qt::LeftButton);
        stopAt(std::string("skin tone page, ") + permission.name, "settingsWindow",
               {"Default Skin Tone"});
        QTest::mouseClick(&child<QWidget>(settings, "pastingRow"), Qt::LeftButton);
        stopAt(std::string("pasting page, ") + permission.name, "settingsWindow", {"Pasting"});
        settings.close();
    }
}

void WindowWalk::walkTheTrayMenuInEveryStateAndTheAboutBox() {
    for (const bool granted : {true, false}) {
        setPastePermission(platform, granted ? State::granted : State::needsAccessibility);
        StatusItemController tray(
            nameOf(controlAltSpace), [] {}, [] {}, [] {}, [] {});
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
        EXPECT_EQ(
            std::count(titles.begin(), titles.end(), translated("StatusMenu", "Allow Pasting…")),
            granted ? 0 : 1);
        stopAt(granted ? "tray menu" : "tray menu, pasting not allowed", "",
               {"Open Zembril", "Change Shortcut (Ctrl+Alt+Space)…", "Settings…", "Launch at Login",
                "Quit"});
        EXPECT_EQ(child<QSystemTrayIcon>(tray, "trayIcon").toolTip(), "Zembril");

        for (QAction* action : menu->actions()) {
            if (action->text() == translated("StatusMenu", "About Zembril")) {
                action->trigger();
            }
        }
        stopAt("about box", "aboutBox",
               {"An emoji picker in the system tray: press the shortcut, type a name, and the "
                "emoji is pasted where you were typing."});
    }
}
