#include "shortcut/HotkeyMonitor.h"

#include <utility>

#include "platform/Platform.h"

HotkeyMonitor::HotkeyMonitor(std::uint32_t keyCode, std::uint32_t modifiers,
                             std::function<void()> onPress, HotkeyRegistry& registry)
    : registry_(registry), id_(registry.add(std::move(onPress))) {
    platform::HotkeyService& service = platform::hotkeys();
    registry_.receivePressesFrom(service);
    isRegistered_ = service.registerHotkey(keyCode, modifiers, id_) == 0;
}

HotkeyMonitor::~HotkeyMonitor() {
    if (isRegistered_) {
        platform::hotkeys().unregisterHotkey(id_);
    }
    registry_.remove(id_);
}
