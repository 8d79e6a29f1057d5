#include "app/WidgetAppWindows.h"

#include <QWindow>
#include <utility>

#include "app/CatalogueLog.h"
#include "app/WeakCallback.h"
#include "catalogue/EmojiDataStore.h"
#include "menubar/NoticePanel.h"
#include "menubar/StatusItemController.h"
#include "paste/PastePermissionMonitor.h"
#include "paste/PermissionWindow.h"
#include "picker/DrawableEmoji.h"
#include "picker/PickerPanel.h"
#include "platform/linux/UserFolders.h"
#include "shortcut/HotkeyRecorderPanel.h"
#include "windows/SettingsWindow.h"
#include "windows/WelcomeWindow.h"

namespace {

// A window's end is reported from inside its own event handling, and the receiver may open
// the next window from there: the finished one is dropped first and deleted once that event
// has returned, never under it.
template <typename Window, typename... Args>
auto droppingFirst(std::unique_ptr<Window>& window, std::function<void(Args...)> done) {
    return [&window, done = std::move(done)](Args... args) {
        releaseLater(window);
        done(std::forward<Args>(args)...);
    };
}

// The bundled catalogue less what the installed emoji font cannot draw, worked out on the
// picker's first showing; what the font draws is cached in the user's cache folder.
const std::vector<EmojiEntry>& shownCatalogue() {
    static const std::vector<EmojiEntry> shown = DrawableEmoji::filtered(
        EmojiDataStore::entries(), platform::userCacheFolder() / "zembril" / "emoji-font.json");
    return shown;
}

}  // namespace

WidgetAppWindows::WidgetAppWindows() = default;

WidgetAppWindows::~WidgetAppWindows() = default;

void WidgetAppWindows::makePicker(Pick onPaste, Pick onCopy) {
    picker_ = std::make_unique<PickerPanel>(&shownCatalogue);
    picker_->setObjectName("picker");
    picker_->controller().onPaste = std::move(onPaste);
    picker_->controller().onCopy = std::move(onCopy);
    answerMenuKeys(*picker_);
}

bool WidgetAppWindows::isPickerVisible() const {
    return picker_ && picker_->isVisible();
}

void WidgetAppWindows::showPicker() {
    picker_->present();
}

void WidgetAppWindows::hidePicker() {
    picker_->dismiss();
}

void WidgetAppWindows::preparePicker() {
    logCatalogueReport(EmojiDataStore::report());
    if (picker_ && !picker_->isVisible()) {
        picker_->prepare();
    }
}

void WidgetAppWindows::makeStatusItem(const std::optional<std::string>& shortcut,
                                      MenuActions actions) {
    statusItem_ = std::make_unique<StatusItemController>(
        shortcut, std::move(actions.openPicker), std::move(actions.changeShortcut),
        std::move(actions.openSettings), std::move(actions.allowPasting));
    if (picker_) {
        answerMenuKeys(*picker_);
    }
}

void WidgetAppWindows::showShortcutInMenu(const std::string& shortcut) {
    statusItem_->updateShortcutTitle(shortcut);
}

void WidgetAppWindows::showNotice(const std::string& title, const std::string& detail,
                                  std::chrono::seconds duration, std::function<void()> onClick) {
    if (!notice_) {
        notice_ = std::make_unique<NoticePanel>();
        notice_->setObjectName("notice");
    }
    notice_->show(title, detail, duration, std::move(onClick));
}

void WidgetAppWindows::openWelcome(TakeHotkey take, ShortcutChosen done) {
    welcome_ = std::make_unique<WelcomeWindow>();
    welcome_->setObjectName("welcomeWindow");
    answerMenuKeys(*welcome_);
    welcome_->present(std::move(take), droppingFirst(welcome_, std::move(done)));
}

void WidgetAppWindows::openRecorder(TakeHotkey take, ShortcutChosen done) {
    recorder_ = std::make_unique<HotkeyRecorderPanel>();
    recorder_->setObjectName("recorder");
    recorder_->take = std::move(take);
    recorder_->completion = droppingFirst(recorder_, std::move(done));
    recorder_->centerOnActiveScreen();
    recorder_->showAndActivate();
}

void WidgetAppWindows::openPermissionWindow(bool isOnboarding, std::function<void()> onRestart,
                                            std::function<void()> onClose) {
    permissionWindow_ = std::make_unique<PermissionWindow>(isOnboarding);
    permissionWindow_->setObjectName("permissionWindow");
    answerMenuKeys(*permissionWindow_);
    permissionWindow_->onRestart = std::move(onRestart);
    permissionWindow_->onClose = droppingFirst(permissionWindow_, std::move(onClose));
    permissionWindow_->present();
}

void WidgetAppWindows::raisePermissionWindow() {
    if (permissionWindow_) {
        permissionWindow_->present();
    }
}

void WidgetAppWindows::showSettings(std::function<void()> onRestart) {
    if (!settings_) {
        settings_ = std::make_unique<SettingsWindow>();
        settings_->setObjectName("settingsWindow");
        answerMenuKeys(*settings_);
    }
    settings_->onRestart = std::move(onRestart);
    settings_->center();
    settings_->showAndActivate();
    settings_->pasteMonitor().start();
}

void WidgetAppWindows::showShortcutBinding(std::function<void()> onRestart) {
    showSettings(std::move(onRestart));
    settings_->select(SettingsSection::shortcut);
}

void WidgetAppWindows::answerMenuKeys(QWidget& window) const {
    if (statusItem_) {
        window.addActions(statusItem_->keyedActions());
    }
}

bool WidgetAppWindows::isPicker(const QObject* object) const {
    return picker_ && (object == picker_.get() || object == picker_->windowHandle());
}
