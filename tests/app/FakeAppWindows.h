#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AppWindows.h"

// The controller's windows as plain state: what is open, what each shows, and the callbacks
// the controller handed over, for a test to call as the user would.
class FakeAppWindows final : public AppWindows {
public:
    struct Notice {
        std::string title;
        std::string detail;
        std::chrono::seconds duration;
        std::function<void()> onClick;
    };
    struct PermissionWindow {
        bool isOnboarding;
        std::function<void()> onRestart;
        std::function<void()> onClose;
        int timesRaised = 0;
    };

    void makePicker(Pick paste, Pick copy) override {
        ++pickersMade;
        onPaste = std::move(paste);
        onCopy = std::move(copy);
    }
    bool isPickerVisible() const override { return pickerVisible; }
    void showPicker() override { pickerVisible = true; }
    void hidePicker() override { pickerVisible = false; }

    void makeStatusItem(const std::optional<std::string>& shortcut, MenuActions actions) override {
        ++statusItemsMade;
        shortcutInMenu = shortcut;
        menu = std::move(actions);
    }
    void showShortcutInMenu(const std::string& shortcut) override { shortcutInMenu = shortcut; }

    void showNotice(const std::string& title, const std::string& detail,
                    std::chrono::seconds duration, std::function<void()> onClick) override {
        notices.push_back({title, detail, duration, std::move(onClick)});
    }

    void openWelcome(ShortcutChosen done) override { welcome = std::move(done); }
    void openRecorder(ShortcutChosen done) override { recorder = std::move(done); }
    void openPermissionWindow(bool isOnboarding, std::function<void()> onRestart,
                              std::function<void()> onClose) override {
        permissionWindow = PermissionWindow{isOnboarding, std::move(onRestart), std::move(onClose)};
    }
    void raisePermissionWindow() override { ++permissionWindow->timesRaised; }
    void showSettings(std::function<void()> onRestart) override {
        ++settingsShown;
        settingsRestart = std::move(onRestart);
    }

    /// Ends the open welcome window or recorder as the user would, with `hotkey` or none.
    static void finish(std::optional<ShortcutChosen>& window, std::optional<Hotkey> hotkey) {
        const ShortcutChosen done = std::move(*window);
        window.reset();
        done(std::move(hotkey));
    }
    /// Closes the open permission window as the user would.
    void closePermissionWindow() {
        const std::function<void()> onClose = std::move(permissionWindow->onClose);
        permissionWindow.reset();
        onClose();
    }

    int pickersMade = 0;
    Pick onPaste;
    Pick onCopy;
    bool pickerVisible = false;
    int statusItemsMade = 0;
    std::optional<std::string> shortcutInMenu;
    MenuActions menu;
    std::vector<Notice> notices;
    std::optional<ShortcutChosen> welcome;
    std::optional<ShortcutChosen> recorder;
    std::optional<PermissionWindow> permissionWindow;
    int settingsShown = 0;
    std::function<void()> settingsRestart;
};
