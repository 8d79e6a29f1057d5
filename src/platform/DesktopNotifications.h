#pragma once

#include <functional>
#include <string>

#include "platform/MainQueue.h"

namespace platform {

// One message for the desktop's own notifications.
struct DesktopNotification {
    std::string title;
    std::string body;
    /// How long it stays up, where the desktop lets the program say.
    Duration timeout{0};
};

// The notifications the desktop shows for programs (org.freedesktop.Notifications): for a
// notice where a window of this program's own would take the keyboard from the user.
class DesktopNotifications {
public:
    DesktopNotifications() = default;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;
    virtual ~DesktopNotifications() = default;

    /// Shows `notification` briefly, without taking the keyboard, in place of the one shown
    /// before. A click on it runs `onClick` (none: it is not clickable). When the desktop does
    /// not show it (no notification service, a refused or unanswered call), `onFailure` runs
    /// from the event loop, never from inside this call.
    virtual void show(const DesktopNotification& notification, std::function<void()> onClick,
                      std::function<void()> onFailure) = 0;
};

}  // namespace platform
