#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/WidgetAppWindows.h"
#include "platform/fake/FakePlatform.h"
#include "shortcut/Hotkey.h"
#include "support/Child.h"

/// `text` as a button or menu entry shows it: "&&" is one ampersand, a single one marks the
/// mnemonic and is not drawn.
QString withoutMnemonic(const QString& text);

// Walks every window of the program in each of its states, as a user meets them, and stops in
// each state for the test to look at what the windows show. The walk finds its way by the texts
// of the language in use, so it walks a translated program as well as the English one.
class WindowWalk : public testing::Test {
protected:
    WindowWalk();
    ~WindowWalk() override;

    /// Called in every state the walk reaches: what the state is, the top-level window it is
    /// about (by object name; empty for the tray menu, which is not shown), and the texts it
    /// shows in English, the program's own language.
    virtual void visit(const std::string& state, const char* window,
                       const std::vector<QString>& englishTexts) = 0;

    void walkFirstRunAndTheShortcutRecorder();
    /// On a desktop that binds shortcuts itself (sway): the line in the welcome window, the
    /// settings and the tray menu.
    void walkTheShortcutsLineWhereSwayBindsShortcuts();
    /// On a desktop whose settings take the shortcut as it is recorded (GNOME): the note that
    /// says so in the welcome window and the recorder.
    void walkTheNoteWhereGnomeKeepsTheShortcut();
    void walkThePickerWithItsFooterTheEmptyStateAndTheToneChooser();
    void walkTheNoticesTheControllerShows();
    void walkThePermissionWindowInEveryStateAndMode();
    void walkTheSettingsWithBothPagesInEveryState();
    void walkTheTrayMenuInEveryStateAndTheAboutBox();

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

    platform::FakePlatform platform;

private:
    void stopAt(const std::string& state, const char* window,
                const std::vector<QString>& englishTexts);
    /// Deletes the windows dropped from inside their own callbacks.
    static void settle();
    void launch(const std::optional<Hotkey>& stored);
    void chooseInTrayMenu(const QString& title);
    static void typeInPicker(const std::string& text);

    std::optional<WidgetAppWindows> windows{std::in_place};
    std::optional<AppDelegate> delegate;
};
