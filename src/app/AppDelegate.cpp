#include "app/AppDelegate.h"

#include <QCoreApplication>
#include <QString>

#include "app/AppWindows.h"
#include "app/TimingLog.h"
#include "app/WeakCallback.h"
#include "catalogue/RecentsStore.h"
#include "paste/Paste.h"
#include "paste/PastePermission.h"
#include "paste/TerminalWindows.h"
#include "platform/Pasteboard.h"
#include "platform/Platform.h"
#include "shortcut/Hotkey.h"
#include "shortcut/HotkeyMonitor.h"
#include "shortcut/HotkeyRule.h"
#include "shortcut/HotkeySettings.h"

namespace {

using namespace std::chrono_literals;

constexpr auto copyNoticeDuration = 5s;
// Longer than the copy notice: the user has to act on it, and may be looking elsewhere while
// the program starts.
constexpr auto refusedShortcutNoticeDuration = 8s;

// The copy notice's title, naming the keys that paste in `target`: terminals take Ctrl+V as a
// character of their own and paste with Ctrl+Shift+V.
std::string copyNoticeTitle(const std::string& emoji,
                            const std::optional<platform::TargetWindow>& target) {
    const QString title =
        target && TerminalWindows::contains(*target)
            ? QCoreApplication::translate("AppDelegate", "Copied %1 — paste it with Ctrl+Shift+V")
            : QCoreApplication::translate("AppDelegate", "Copied %1 — paste it with Ctrl+V");
    return title.arg(QString::fromStdString(emoji)).toStdString();
}

}  // namespace

AppDelegate::AppDelegate(AppWindows& windows) : windows_(windows) {}

AppDelegate::~AppDelegate() = default;

void AppDelegate::finishLaunching() {
    windows_.makePicker(
        weakly(this, [](AppDelegate& self, const std::string& emoji) { self.handlePaste(emoji); }),
        weakly(this, [](AppDelegate& self, const std::string& emoji) { self.copy(emoji); }));
    isLaunched_ = true;

    const std::optional<Hotkey> stored = HotkeySettings::saved();

    windows_.makeStatusItem(
        stored ? std::optional(stored->name) : std::nullopt,
        {.openPicker = weakly(this, [](AppDelegate& self) { self.toggle(); }),
         .changeShortcut = weakly(this, [](AppDelegate& self) { self.beginRecordingShortcut(); }),
         .openSettings = weakly(this, [](AppDelegate& self) { self.openSettings(); }),
         .allowPasting =
             weakly(this, [](AppDelegate& self) { self.presentPermissionWindow(false); })});

    if (stored) {
        registerStoredHotkey(*stored);
    } else {
        presentFirstRunSetup();
    }

    if (const std::optional<bool> resume = PastePermission::consumeResume()) {
        presentPermissionWindow(*resume);
    }
    PastePermission::askAgainIfAllowedBefore();
    timing::mark("launched");
}

void AppDelegate::toggle() {
    if (!isLaunched_) {
        return;
    }
    if (windows_.isPickerVisible()) {
        windows_.hidePicker();
        return;
    }
    capturedTargetWindow_ = platform::workspace().frontmostWindow();
    timing::mark("picker-opening");
    windows_.showPicker();
}

void AppDelegate::openPicker() {
    if (isLaunched_ && !windows_.isPickerVisible()) {
        toggle();
    }
}

std::optional<platform::TargetWindow> AppDelegate::takePick(const std::string& emoji) {
    std::optional<platform::TargetWindow> target = capturedTargetWindow_;
    windows_.hidePicker();
    RecentsStore::record(emoji);
    return target;
}

void AppDelegate::handlePaste(const std::string& emoji) {
    if (PastePermission::current() == PastePermission::State::granted) {
        if (Paste::writesBeforeHiding()) {
            // The clipboard takes writes only from the window with the keyboard: the emoji goes
            // on it while the picker still has it.
            Paste::placeEmoji(emoji, capturedTargetWindow_);
            Paste::pastePlaced(takePick(emoji));
        } else {
            Paste::pasteEmoji(emoji, takePick(emoji));
        }
        return;
    }
    const std::optional<platform::TargetWindow> target = copyPick(emoji);
    windows_.showNotice(
        copyNoticeTitle(emoji, target),
        QCoreApplication::translate("AppDelegate", "Click to let Zembril paste for you")
            .toStdString(),
        copyNoticeDuration,
        weakly(this, [](AppDelegate& self) { self.presentPermissionWindow(false); }));
}

void AppDelegate::copy(const std::string& emoji) {
    copyPick(emoji);
}

std::optional<platform::TargetWindow> AppDelegate::copyPick(const std::string& emoji) {
    const auto write = [&emoji] {
        platform::pasteboard().writeText(platform::Selection::clipboard, emoji, {});
    };
    // Where the clipboard takes writes only from the window with the keyboard, before the
    // picker hides.
    const bool writeFirst = Paste::writesBeforeHiding();
    if (writeFirst) {
        write();
    }
    const std::optional<platform::TargetWindow> target = takePick(emoji);
    if (target) {
        platform::workspace().activate(*target);
    }
    if (!writeFirst) {
        write();
    }
    return target;
}

std::unique_ptr<HotkeyMonitor> AppDelegate::monitorFor(const Hotkey& hotkey) {
    return std::make_unique<HotkeyMonitor>(hotkey.keyCode, hotkey.carbonModifiers,
                                           weakly(this, [](AppDelegate& self) {
                                               timing::mark("shortcut-pressed");
                                               self.toggle();
                                           }));
}

void AppDelegate::registerStoredHotkey(const Hotkey& hotkey) {
    hotkeyMonitor_ = monitorFor(hotkey);
    timing::mark("shortcut-registered");
    if (!hotkeyMonitor_->isRegistered()) {
        // Another program holds the combination; the menu would otherwise name a shortcut that
        // does nothing.
        windows_.showNotice(
            refusalMessage(HotkeyRefusal::takenByDesktop, hotkey.name),
            QCoreApplication::translate("AppDelegate", "Click to choose another shortcut")
                .toStdString(),
            refusedShortcutNoticeDuration,
            weakly(this, [](AppDelegate& self) { self.beginRecordingShortcut(); }));
    }
}

bool AppDelegate::takeHotkey(const Hotkey& hotkey) {
    // The new monitor grabs its keys before the old one lets go of its own, so re-recording the
    // same shortcut never leaves a moment without it, and a refused one leaves the old working.
    std::unique_ptr<HotkeyMonitor> monitor = monitorFor(hotkey);
    if (!monitor->isRegistered()) {
        return false;
    }
    hotkeyMonitor_ = std::move(monitor);
    timing::mark("shortcut-registered");
    platform::hotkeys().bindInDesktop(hotkey.keyCode, hotkey.carbonModifiers);
    HotkeySettings::save(hotkey);
    windows_.showShortcutInMenu(hotkey.name);
    return true;
}
