#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "shortcut/Hotkey.h"
#include "shortcut/HotkeyRule.h"

// The windows the controller opens, as the controller sees them. The controller decides what
// opens when and what a pick or a click leads to; this side only builds, shows and drops
// windows, so those decisions can be tested without a window system.
class AppWindows {
public:
    using Pick = std::function<void(const std::string& emoji)>;
    /// Receives the shortcut the user recorded and `TakeHotkey` took, or none when the user
    /// skipped or cancelled.
    using ShortcutChosen = std::function<void(std::optional<Hotkey>)>;

    /// What the tray menu's entries lead to.
    struct MenuActions {
        std::function<void()> openPicker;
        std::function<void()> changeShortcut;
        std::function<void()> openSettings;
        std::function<void()> allowPasting;
    };

    AppWindows() = default;
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;
    virtual ~AppWindows() = default;

    /// Builds the picker, hidden. A pick to paste reaches `onPaste`, a pick to copy `onCopy`.
    virtual void makePicker(Pick onPaste, Pick onCopy) = 0;
    virtual bool isPickerVisible() const = 0;
    /// Shows the picker with an empty query and gives it the keyboard.
    virtual void showPicker() = 0;
    virtual void hidePicker() = 0;
    /// Readies the picker's next showing while the program has nothing else to do: reads the
    /// catalogue (and logs what is wrong with it) and builds the grid and the native window,
    /// so that the first opening is as quick as the later ones.
    virtual void preparePicker() = 0;

    /// Puts the program's item in the tray, its menu naming `shortcut` (none: no shortcut yet).
    virtual void makeStatusItem(const std::optional<std::string>& shortcut,
                                MenuActions actions) = 0;
    virtual void showShortcutInMenu(const std::string& shortcut) = 0;

    /// Shows a notice for `duration`, replacing the one on screen; a click on it runs `onClick`.
    virtual void showNotice(const std::string& title, const std::string& detail,
                            std::chrono::seconds duration, std::function<void()> onClick) = 0;

    /// Opens the first-run welcome window. Each safe shortcut the user presses there goes to
    /// `take`; one it refuses is reported in the window, which goes on recording. `done` runs
    /// once, after which the window is dropped.
    virtual void openWelcome(TakeHotkey take, ShortcutChosen done) = 0;
    /// Opens the shortcut recorder on the active screen, which offers shortcuts to `take` as the
    /// welcome window does. `done` runs once, after which the recorder is dropped.
    virtual void openRecorder(TakeHotkey take, ShortcutChosen done) = 0;
    /// Opens the permission window, with the onboarding step line when `isOnboarding`.
    /// `onRestart` runs when the user asks for the restart the permission needs; `onClose` runs
    /// once the user has closed the window, after which it is dropped.
    virtual void openPermissionWindow(bool isOnboarding, std::function<void()> onRestart,
                                      std::function<void()> onClose) = 0;
    /// Brings the open permission window to the front as it is.
    virtual void raisePermissionWindow() = 0;
    /// Shows the settings window, built the first time and only hidden when closed; its pasting
    /// page watches the permission while it is shown. `onRestart` runs when the user asks for
    /// the restart the permission needs.
    virtual void showSettings(std::function<void()> onRestart) = 0;
    /// Shows the settings window as showSettings does, at the page with the line the desktop
    /// needs for the shortcut (where it binds shortcuts itself).
    virtual void showShortcutBinding(std::function<void()> onRestart) = 0;
};
