#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "menubar/NoticeView.h"
#include "platform/WorkItem.h"

// The life of a transient notice: shown at once, faded out after its duration and then hidden,
// or hidden at once by a click that runs its action. A new notice replaces the one on screen
// and stays for its own full duration, even when the old one was already fading.
//
// Where the desktop gives every new window the keyboard (GNOME), the panel would take it from
// the window the user types in: there the notice is one of the desktop's own notifications,
// with the same texts, duration and click, and the panel shows only when the desktop does not
// take the notification.
class NoticeController {
public:
    static constexpr platform::Duration fadeDuration{300};

    explicit NoticeController(NoticeView& view);
    NoticeController(const NoticeController&) = delete;
    NoticeController& operator=(const NoticeController&) = delete;
    ~NoticeController();

    /// Shows `title` and `detail` for `duration`, then fades them out; a click runs `onClick`.
    void show(const std::string& title, const std::string& detail,
              std::chrono::duration<double> duration, std::function<void()> onClick);
    /// A mouse press anywhere on the notice.
    void handleClick();

private:
    void showPanel(const std::string& title, const std::string& detail, platform::Duration duration,
                   std::function<void()> onClick);
    /// Takes the panel off the screen at once, with its hide and fade.
    void hidePanel();
    void fadeOut();

    NoticeView& view_;
    bool isPanelShown_ = false;
    std::function<void()> onClick_;
    std::shared_ptr<platform::WorkItem> hideWorkItem_;
    // The end of a fade under way. Cancelled by a newer notice, so an older notice's fade
    // never hides it.
    std::shared_ptr<platform::WorkItem> fadeCompletion_;
    // The panel in place of a notification the desktop did not take, and the notification's
    // click; both cancelled by a newer notice.
    std::shared_ptr<platform::WorkItem> panelInstead_;
    std::shared_ptr<platform::WorkItem> notificationClick_;
};
