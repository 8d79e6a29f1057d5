#include "app/AppDelegate.h"

#include <QCoreApplication>
#include <QString>
#include <utility>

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
constexpr auto saveFailureNoticeDuration = 8s;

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

std::string saveFailureDetail(platform::DefaultsStore::SaveFailure failure) {
    using SaveFailure = platform::DefaultsStore::SaveFailure;
    switch (failure) {
        case SaveFailure::readOnly:
            return QCoreApplication::translate("AppDelegate",
                                               "The folder is read-only: kept until Zembril quits")
                .toStdString();
        case SaveFailure::diskFull:
            return QCoreApplication::translate("AppDelegate",
                                               "The disk is full: kept until Zembril quits")
                .toStdString();
        case SaveFailure::other:
            break;
    }
    return QCoreApplication::translate("AppDelegate", "Kept until Zembril quits; the log says why")
        .toStdString();
}

}  // namespace

AppDelegate::AppDelegate(AppWindows& windows) : windows_(windows) {}

AppDelegate::~AppDelegate() {
    if (saveFailureNotice_) {
        saveFailureNotice_->cancel();
    }
}

void AppDelegate::finishLaunching() {
    // The store is the platform's and outlives this controller, which the callback holds weakly.
    platform::defaults().onSaveFailure =
        weakly(this, [](AppDelegate& self, platform::DefaultsStore::SaveFailure failure) {
            self.untoldSaveFailure_ = failure;
            self.tellSaveFailureAfter(platform::Duration::zero());
        });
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
    // Once the start is done and its first events handled, not before: the catalogue and the
    // first grid would otherwise be made while the user waits for the first opening.
    platform::mainQueue().asyncAfter(platform::Duration::zero(),
                                     weakly(this, [](AppDelegate& self) {
                                         self.windows_.preparePicker();
                                         timing::mark("picker-prepared");
                                     }));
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
    if (untoldSaveFailure_) {
        // Recording this pick found that nothing can be saved; the copy notice comes first, as
        // the user needs it at once.
        tellSaveFailureAfter(copyNoticeDuration);
    }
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

void AppDelegate::tellSaveFailureAfter(platform::Duration delay) {
    if (saveFailureNotice_) {
        saveFailureNotice_->cancel();
    }
    saveFailureNotice_ = platform::WorkItem::make(weakly(this, [](AppDelegate& self) {
        if (const auto failure = std::exchange(self.untoldSaveFailure_, std::nullopt)) {
            self.windows_.showNotice(QCoreApplication::translate(
                                         "AppDelegate", "Settings and recent emoji can't be saved")
                                         .toStdString(),
                                     saveFailureDetail(*failure), saveFailureNoticeDuration,
                                     nullptr);
        }
    }));
    platform::mainQueue().asyncAfter(delay, saveFailureNotice_);
}
