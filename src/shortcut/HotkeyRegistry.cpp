#include "shortcut/HotkeyRegistry.h"

#include <utility>

#include "platform/HotkeyService.h"

HotkeyRegistry& HotkeyRegistry::shared() {
    static HotkeyRegistry registry;
    return registry;
}

void HotkeyRegistry::receivePressesFrom(platform::HotkeyService& service) {
    if (!service.hasPressHandler()) {
        service.installPressHandler([this](std::uint32_t id) { return dispatch(id); });
    }
}

std::uint32_t HotkeyRegistry::add(std::function<void()> onPress) {
    const std::uint32_t id = nextId_++;
    callbacks_[id] = std::move(onPress);
    return id;
}

void HotkeyRegistry::remove(std::uint32_t id) {
    callbacks_.erase(id);
}

bool HotkeyRegistry::dispatch(std::uint32_t id) const {
    const auto found = callbacks_.find(id);
    if (found != callbacks_.end()) {
        // A copy, so that a callback that drops its own monitor does not destroy itself while
        // it runs.
        const std::function<void()> callback = found->second;
        callback();
    }
    return true;
}
