#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/DesktopNotifications.h"
#include "platform/MainQueue.h"
#include "platform/wayland/DesktopBus.h"

namespace platform {

// The desktop's notifications through org.freedesktop.Notifications on the session bus (on
// GNOME, the shell's own banners). Each is transient, so the desktop shows it and forgets it
// rather than keeping it in its list; each replaces the one before, and a click on the latest
// reaches its "default" action.
class BusNotifications final : public DesktopNotifications {
public:
    BusNotifications(const DesktopBus& bus, MainQueue& queue);
    BusNotifications(const BusNotifications&) = delete;
    BusNotifications& operator=(const BusNotifications&) = delete;

    void show(const DesktopNotification& notification, std::function<void()> onClick,
              std::function<void()> onFailure) override;

private:
    void actionInvoked(GVariant* body);

    const DesktopBus& bus_;
    MainQueue& queue_;
    DesktopBus::Subscription actions_;
    // Counts the notifications shown; an answer to one that a newer one has replaced since is
    // not the latest.
    unsigned shown_ = 0;
    // What the service calls the latest notification it took (0: none), and its click.
    std::uint32_t id_ = 0;
    std::function<void()> onClick_;
    // The service answers from the event loop, maybe after this object has gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace platform
