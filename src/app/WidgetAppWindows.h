#pragma once

#include <memory>

#include "app/AppWindows.h"

class HotkeyRecorderPanel;
class NoticePanel;
class PermissionWindow;
class PickerPanel;
class QObject;
class QWidget;
class SettingsWindow;
class StatusItemController;
class WelcomeWindow;

// The controller's windows as Qt widgets. Each is made when first asked for; the welcome
// window, the recorder and the permission window are dropped once they have reported their
// end, the others live as long as this does.
class WidgetAppWindows final : public AppWindows {
public:
    WidgetAppWindows();
    ~WidgetAppWindows() override;

    void makePicker(Pick onPaste, Pick onCopy) override;
    bool isPickerVisible() const override;
    void showPicker() override;
    void hidePicker() override;
    void preparePicker() override;

    void makeStatusItem(const std::optional<std::string>& shortcut, MenuActions actions) override;
    void showShortcutInMenu(const std::string& shortcut) override;

    void showNotice(const std::string& title, const std::string& detail,
                    std::chrono::seconds duration, std::function<void()> onClick) override;

    void openWelcome(TakeHotkey take, ShortcutChosen done) override;
    void openRecorder(TakeHotkey take, ShortcutChosen done) override;
    void openPermissionWindow(bool isOnboarding, std::function<void()> onRestart,
                              std::function<void()> onClose) override;
    void raisePermissionWindow() override;
    void showSettings(std::function<void()> onRestart) override;
    void showShortcutBinding(std::function<void()> onRestart) override;

    /// Whether `object` is the picker or its native window, for timing what it paints.
    bool isPicker(const QObject* object) const;

private:
    /// Lets `window` answer the tray menu's keys (Ctrl+, and Ctrl+Q), as a window answers its
    /// own menu's keys.
    void answerMenuKeys(QWidget& window) const;

    std::unique_ptr<PickerPanel> picker_;
    std::unique_ptr<StatusItemController> statusItem_;
    std::unique_ptr<NoticePanel> notice_;
    std::unique_ptr<WelcomeWindow> welcome_;
    std::unique_ptr<HotkeyRecorderPanel> recorder_;
    std::unique_ptr<PermissionWindow> permissionWindow_;
    std::unique_ptr<SettingsWindow> settings_;
};
