#pragma once

#include <functional>
#include <vector>

#include "platform/DesktopNotifications.h"
#include "platform/fake/FakeCallLog.h"

namespace platform {

// Keeps every notification instead of showing it, logged as "notify <title> / <body> / <ms>",
// with " / clickable" when it has a click. The test clicks one, or has the desktop refuse it,
// through what it kept.
class FakeDesktopNotifications final : public DesktopNotifications {
public:
    struct Shown {
        DesktopNotification notification;
        std::function<void()> onClick;
        std::function<void()> onFailure;
    };

    explicit FakeDesktopNotifications(FakeCallLog& calls) : calls_(calls) {}

    void show(const DesktopNotification& notification, std::function<void()> onClick,
              std::function<void()> onFailure) override;

    std::vector<Shown> shown;

private:
    FakeCallLog& calls_;
};

}  // namespace platform
