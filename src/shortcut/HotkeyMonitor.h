#pragma once

#include <cstdint>
#include <functional>

#include "shortcut/HotkeyRegistry.h"

// Keeps one global shortcut registered for as long as it lives and calls `onPress` on the main
// thread for each press of it, whichever application has the keyboard. To change the shortcut,
// make a new monitor and then drop the old one.
class HotkeyMonitor {
public:
    /// Registers the shortcut; a refused registration leaves the monitor alive but unregistered.
    /// Its presses arrive through `registry`, which must outlive it.
    HotkeyMonitor(std::uint32_t keyCode, std::uint32_t modifiers, std::function<void()> onPress,
                  HotkeyRegistry& registry = HotkeyRegistry::shared());
    /// Unregisters the shortcut, after which its presses call nothing.
    ~HotkeyMonitor();
    HotkeyMonitor(const HotkeyMonitor&) = delete;
    HotkeyMonitor& operator=(const HotkeyMonitor&) = delete;

    /// Unique within its registry and never reused there.
    std::uint32_t id() const { return id_; }
    bool isRegistered() const { return isRegistered_; }

private:
    HotkeyRegistry& registry_;
    std::uint32_t id_;
    bool isRegistered_ = false;
};
