#include "menubar/NoticeController.h"

#include <algorithm>
#include <utility>

#include "platform/Platform.h"

namespace {

void cancel(const std::shared_ptr<platform::WorkItem>& item) {
    if (item) {
        item->cancel();
    }
}

}  // namespace

NoticeController::NoticeController(NoticeView& view) : view_(view) {}

// The queue and the desktop's notifications may outlive the notice; their pending work must
// not reach a view that is gone.
NoticeController::~NoticeController() {
    cancel(hideWorkItem_);
    cancel(fadeCompletion_);
    cancel(panelInstead_);
    cancel(notificationClick_);
}

void NoticeController::show(const std::string& title, const std::string& detail,
                            std::chrono::duration<double> duration, std::function<void()> onClick) {
    const auto shownFor =
        std::max(std::chrono::round<platform::Duration>(duration), platform::Duration::zero());
    cancel(panelInstead_);
    cancel(notificationClick_);
    platform::DesktopNotifications* notifications = platform::desktopNotifications();
    if (notifications == nullptr || platform::workspace().canKeepKeyboardFromNewWindows()) {
        showPanel(title, detail, shownFor, std::move(onClick));
        return;
    }

    hidePanel();
    panelInstead_ = platform::WorkItem::make(
        [this, title, detail, shownFor, onClick] { showPanel(title, detail, shownFor, onClick); });
    std::function<void()> click;
    if (onClick) {
        notificationClick_ = platform::WorkItem::make(std::move(onClick));
        click = [item = notificationClick_] { item->perform(); };
    }
    notifications->show({.title = title, .body = detail, .timeout = shownFor}, std::move(click),
                        [item = panelInstead_] { item->perform(); });
}

void NoticeController::showPanel(const std::string& title, const std::string& detail,
                                 platform::Duration duration, std::function<void()> onClick) {
    onClick_ = std::move(onClick);
    view_.setContent(title, detail, static_cast<bool>(onClick_));
    view_.moveToTopOfPointerScreen();
    cancel(fadeCompletion_);
    view_.orderFrontAtFullOpacity();
    isPanelShown_ = true;

    cancel(hideWorkItem_);
    hideWorkItem_ = platform::WorkItem::make([this] { fadeOut(); });
    platform::mainQueue().asyncAfter(duration, hideWorkItem_);
}

void NoticeController::handleClick() {
    hidePanel();
    // The action may show another notice, which replaces onClick_ while it runs.
    if (const auto action = onClick_) {
        action();
    }
}

void NoticeController::hidePanel() {
    cancel(hideWorkItem_);
    cancel(fadeCompletion_);
    if (std::exchange(isPanelShown_, false)) {
        view_.hideWindow();
    }
}

void NoticeController::fadeOut() {
    view_.beginFadeOut(fadeDuration);
    fadeCompletion_ = platform::WorkItem::make([this] {
        view_.hideWindow();
        isPanelShown_ = false;
    });
    platform::mainQueue().asyncAfter(fadeDuration, fadeCompletion_);
}
