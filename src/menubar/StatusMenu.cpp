#include "menubar/StatusMenu.h"

#include <algorithm>
#include <utility>

#include "paste/PastePermission.h"
#include "platform/Platform.h"
#include "shortcut/HotkeyBinding.h"
#include "shortcut/HotkeySettings.h"

namespace {

using Kind = StatusMenuEntry::Kind;

void call(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

StatusMenu::StatusMenu(const std::optional<std::string>& displayString,
                       std::function<void()> onOpenPicker, std::function<void()> onChangeShortcut,
                       std::function<void()> onOpenSettings, std::function<void()> onAllowPasting)
    : entries_{
          {.kind = Kind::allowPasting, .title = tr("Allow Pasting…").toStdString()},
          {.kind = Kind::allowPastingSeparator},
          {.kind = Kind::openPicker, .title = tr("Open Zembril").toStdString()},
          {.kind = Kind::separator},
          {.kind = Kind::changeShortcut},
          {.kind = Kind::copyShortcutBinding, .visible = false},
          {.kind = Kind::settings, .title = tr("Settings…").toStdString(), .keyEquivalent = ","},
          {.kind = Kind::launchAtLogin, .title = tr("Launch at Login").toStdString(), .checkable = true},
          {.kind = Kind::separator},
          {.kind = Kind::about, .title = tr("About Zembril").toStdString()},
          {.kind = Kind::separator},
          {.kind = Kind::quit, .title = tr("Quit").toStdString(), .keyEquivalent = "q"},
      },
      onOpenPicker_(std::move(onOpenPicker)),
      onChangeShortcut_(std::move(onChangeShortcut)),
      onOpenSettings_(std::move(onOpenSettings)),
      onAllowPasting_(std::move(onAllowPasting)) {
    refreshLaunchAtLogin();
    updateShortcutTitle(displayString);
    refreshAllowPasting();
}

void StatusMenu::refreshShortcutBinding() {
    const std::optional<Hotkey> hotkey = HotkeySettings::saved();
    const std::optional<HotkeyBinding> binding =
        hotkey ? HotkeyBinding::forHotkey(*hotkey) : std::nullopt;
    StatusMenuEntry& entry = mutableEntry(Kind::copyShortcutBinding);
    entry.visible = binding.has_value();
    entry.title = binding ? binding->copyTitle.toStdString() : std::string();
    shortcutBinding_ = binding ? binding->text.toStdString() : std::string();
}

const StatusMenuEntry& StatusMenu::entry(Kind kind) const {
    return *std::find_if(
        entries_.begin(), entries_.end(),
        [kind](const StatusMenuEntry& candidate) { return candidate.kind == kind; });
}

StatusMenuEntry& StatusMenu::mutableEntry(Kind kind) {
    return const_cast<StatusMenuEntry&>(std::as_const(*this).entry(kind));
}

void StatusMenu::updateShortcutTitle(const std::optional<std::string>& displayString) {
    mutableEntry(Kind::changeShortcut).title =
        (displayString ? tr("Change Shortcut (%1)…").arg(QString::fromStdString(*displayString))
                       : tr("Set Shortcut…"))
            .toStdString();
    refreshShortcutBinding();
}

void StatusMenu::menuWillOpen() {
    refreshAllowPasting();
    refreshShortcutBinding();
}

void StatusMenu::refreshAllowPasting() {
    const bool permitted = PastePermission::current() == PastePermission::State::granted;
    mutableEntry(Kind::allowPasting).visible = !permitted;
    mutableEntry(Kind::allowPastingSeparator).visible = !permitted;
}

void StatusMenu::refreshLaunchAtLogin() {
    mutableEntry(Kind::launchAtLogin).checked =
        platform::loginItem().status() == platform::LoginItemStatus::enabled;
}

void StatusMenu::openPickerClicked() {
    call(onOpenPicker_);
}

void StatusMenu::changeShortcutClicked() {
    call(onChangeShortcut_);
}

void StatusMenu::copyShortcutBindingClicked() {
    if (!shortcutBinding_.empty()) {
        platform::pasteboard().writeText(platform::Selection::clipboard, shortcutBinding_, {});
    }
}

void StatusMenu::settingsClicked() {
    call(onOpenSettings_);
}

void StatusMenu::allowPastingClicked() {
    call(onAllowPasting_);
}

void StatusMenu::toggleLaunchAtLoginClicked() {
    auto& loginItem = platform::loginItem();
    if (loginItem.status() == platform::LoginItemStatus::enabled) {
        loginItem.unregisterItem();
    } else {
        loginItem.registerItem();
    }
    refreshLaunchAtLogin();
}

void StatusMenu::quitClicked() {
    platform::workspace().terminate();
}
