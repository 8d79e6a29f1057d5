#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>

#include "platform/DefaultsStore.h"
#include "platform/MainQueue.h"
#include "platform/Workspace.h"

class AppWindows;
class HotkeyMonitor;
struct Hotkey;

// The program's one controller: it opens the picker over the window the user is typing in,
// sends each pick to be pasted or copied, and carries the user through choosing a shortcut and
// allowing pasting. The windows it opens are `AppWindows`; everything runs on the main thread.
class AppDelegate final : public QObject {
public:
    /// `windows` must outlive the controller.
    explicit AppDelegate(AppWindows& windows);
    ~AppDelegate() override;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    /// Builds the picker and the tray item, registers the stored shortcut or starts the first
    /// run, and resumes an interrupted permission setup. Called once, from the event loop.
    void finishLaunching();

    /// Hides the picker when it is shown; otherwise remembers the window in front and opens it.
    void toggle();
    /// Opens the picker unless it is already open, for another start of the program.
    void openPicker();
    /// Brings the settings window to the front, making it the first time.
    void openSettings();

    /// Whether the first run's welcome window is open; it opens the picker itself when done.
    bool isWelcoming() const { return isWelcoming_; }
    HotkeyMonitor* hotkeyMonitor() const { return hotkeyMonitor_.get(); }
    const std::optional<platform::TargetWindow>& capturedTargetWindow() const {
        return capturedTargetWindow_;
    }

private:
    void handlePaste(const std::string& emoji);
    void copy(const std::string& emoji);
    /// Hides the picker and records the pick; the window to deliver to, or none.
    std::optional<platform::TargetWindow> takePick(const std::string& emoji);
    /// Takes the pick, brings its window back and leaves `emoji` on the clipboard for the user
    /// to paste; the window, or none.
    std::optional<platform::TargetWindow> copyPick(const std::string& emoji);
    /// A monitor that registers `hotkey` and toggles the picker on each press of it.
    std::unique_ptr<HotkeyMonitor> monitorFor(const Hotkey& hotkey);
    /// Registers the stored shortcut at launch, and tells the user when another program holds it.
    void registerStoredHotkey(const Hotkey& hotkey);
    /// Makes a recorded `hotkey` the global shortcut, stored and named in the menu; when another
    /// program holds it, answers false and the old shortcut stays as it was.
    bool takeHotkey(const Hotkey& hotkey);
    /// Tells the user, once `delay` has passed, that settings and recents cannot be saved.
    void tellSaveFailureAfter(platform::Duration delay);

    void presentFirstRunSetup();
    void finishOnboarding();
    void beginRecordingShortcut();
    void presentPermissionWindow(bool isOnboarding);
    void restartForPermission(bool isOnboarding);

    AppWindows& windows_;
    bool isLaunched_ = false;
    bool isWelcoming_ = false;
    /// Whether the open permission window is part of onboarding; none while it is closed.
    std::optional<bool> permissionWindowOnboarding_;
    std::unique_ptr<HotkeyMonitor> hotkeyMonitor_;
    std::optional<platform::TargetWindow> capturedTargetWindow_;
    /// Why the preferences cannot be saved, until the user has been told.
    std::optional<platform::DefaultsStore::SaveFailure> untoldSaveFailure_;
    std::shared_ptr<platform::WorkItem> saveFailureNotice_;
};
