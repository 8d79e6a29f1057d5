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
    /// An open welcome window or recorder: whom it offers shortcuts to, and where it reports
    /// its end.
    struct ShortcutWindow {
        TakeHotkey take;
        ShortcutChosen done;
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
    void hidePicker() override {
        if (pickerVisible && whenPickerHides) {
            whenPickerHides();
        }
        pickerVisible = false;
    }
    void preparePicker() override { ++pickerPreparations; }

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

    void openWelcome(TakeHotkey take, ShortcutChosen done) override {
        welcome = ShortcutWindow{std::move(take), std::move(done)};
    }
    void openRecorder(TakeHotkey take, ShortcutChosen done) override {
        recorder = ShortcutWindow{std::move(take), std::move(done)};
    }
    void openPermissionWindow(bool isOnboarding, std::function<void()> onRestart,
                              std::function<void()> onClose) override {
        permissionWindow = PermissionWindow{isOnboarding, std::move(onRestart), std::move(onClose)};
    }
    void raisePermissionWindow() override { ++permissionWindow->timesRaised; }
    void showSettings(std::function<void()> onRestart) override {
        ++settingsShown;
        settingsRestart = std::move(onRestart);
    }
    void showShortcutBinding(std::function<void()> onRestart) override {
        ++shortcutBindingShown;
        settingsRestart = std::move(onRestart);
    }

    /// Presses `hotkey` in the open welcome window or recorder: the window offers it and, once
    /// it is taken, ends with it; otherwise it stays open. Answers whether it was taken.
    static bool record(std::optional<ShortcutWindow>& window, const Hotkey& hotkey) {
        if (!window->take(hotkey)) {
            return false;
        }
        end(window, hotkey);
        return true;
    }
    /// Skips or cancels the open welcome window or recorder.
    static void cancel(std::optional<ShortcutWindow>& window) { end(window, std::nullopt); }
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
    /// Runs as the visible picker hides, for a test to see what stands then.
    std::function<void()> whenPickerHides;
    int pickerPreparations = 0;
    int statusItemsMade = 0;
    std::optional<std::string> shortcutInMenu;
    MenuActions menu;
    std::vector<Notice> notices;
    std::optional<ShortcutWindow> welcome;
    std::optional<ShortcutWindow> recorder;
    std::optional<PermissionWindow> permissionWindow;
    int settingsShown = 0;
    int shortcutBindingShown = 0;
    std::function<void()> settingsRestart;

private:
    static void end(std::optional<ShortcutWindow>& window, std::optional<Hotkey> hotkey) {
        const ShortcutChosen done = std::move(window->done);
        window.reset();
        done(std::move(hotkey));
    }
};
