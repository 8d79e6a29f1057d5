// The controller's window flows: first run, changing the shortcut, the permission window, the
// restart it may need, and settings.
#include "app/AppDelegate.h"
#include "app/AppWindows.h"
#include "app/WeakCallback.h"
#include "paste/PastePermission.h"
#include "platform/MainQueue.h"
#include "platform/Platform.h"
#include "shortcut/Hotkey.h"
#include "shortcut/HotkeyBinding.h"
#include "shortcut/HotkeyMonitor.h"

void AppDelegate::presentFirstRunSetup() {
    isWelcoming_ = true;
    windows_.openWelcome(
        weakly(this,
               [](AppDelegate& self, const Hotkey& hotkey) { return self.takeHotkey(hotkey); }),
        weakly(this, [](AppDelegate& self, std::optional<Hotkey> hotkey) {
            self.isWelcoming_ = false;
            if (hotkey && PastePermission::current() != PastePermission::State::granted) {
                self.presentPermissionWindow(true);
                return;
            }
            self.finishOnboarding();
        }));
}

void AppDelegate::finishOnboarding() {
    // After the event that ended onboarding, so the picker opens over whatever window is in
    // front once the finished window has gone.
    platform::mainQueue().async(weakly(this, [](AppDelegate& self) { self.openPicker(); }));
}

void AppDelegate::beginRecordingShortcut() {
    // After the menu has closed, so the recorder can take the keyboard.
    platform::mainQueue().async(weakly(this, [](AppDelegate& self) {
        // The recorder ends once its shortcut is taken: nothing is left to do then, except on a
        // desktop that binds shortcuts itself, whose line for the new shortcut is shown.
        self.windows_.openRecorder(
            weakly(&self, [](AppDelegate& owner,
                             const Hotkey& hotkey) { return owner.takeHotkey(hotkey); }),
            weakly(&self, [](AppDelegate& owner, std::optional<Hotkey> hotkey) {
                if (hotkey && HotkeyBinding::forHotkey(*hotkey)) {
                    owner.windows_.showShortcutBinding(weakly(
                        &owner, [](AppDelegate& again) { again.restartForPermission(false); }));
                }
            }));
    }));
}

void AppDelegate::presentPermissionWindow(bool isOnboarding) {
    // An open window keeps the mode it was opened in: asked for again from the menu during
    // onboarding, closing it must still finish onboarding.
    if (permissionWindowOnboarding_) {
        windows_.raisePermissionWindow();
        return;
    }
    permissionWindowOnboarding_ = isOnboarding;
    windows_.openPermissionWindow(
        isOnboarding,
        weakly(this,
               [isOnboarding](AppDelegate& self) { self.restartForPermission(isOnboarding); }),
        weakly(this, [isOnboarding](AppDelegate& self) {
            self.permissionWindowOnboarding_.reset();
            if (isOnboarding) {
                self.finishOnboarding();
            }
        }));
}

void AppDelegate::restartForPermission(bool isOnboarding) {
    // Letting go of the shortcut before the new instance starts lets that one grab it.
    PastePermission::relaunch(isOnboarding,
                              weakly(this, [](AppDelegate& self) { self.hotkeyMonitor_.reset(); }));
}

void AppDelegate::openSettings() {
    windows_.showSettings(
        weakly(this, [](AppDelegate& self) { self.restartForPermission(false); }));
}
