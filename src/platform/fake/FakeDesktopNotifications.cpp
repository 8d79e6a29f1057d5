#include "platform/fake/FakeDesktopNotifications.h"

#include <string>
#include <utility>

namespace platform {

void FakeDesktopNotifications::show(const DesktopNotification& notification,
                                    std::function<void()> onClick,
                                    std::function<void()> onFailure) {
    calls_.push_back("notify " + notification.title + " / " + notification.body + " / " +
                     std::to_string(notification.timeout.count()) +
                     (onClick ? " / clickable" : ""));
    shown.push_back({notification, std::move(onClick), std::move(onFailure)});
}

}  // namespace platform
