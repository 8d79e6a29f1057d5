#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace platform {
class HotkeyService;
}

// The callbacks of the live shortcut monitors, by id. The hot-key service reports every press
// of the process to one handler with the pressed shortcut's id; a registry is that handler and
// passes each press on to the monitor it belongs to. The program has one; a test may make its
// own, whose ids start again at 1.
class HotkeyRegistry {
public:
    /// The program's registry.
    static HotkeyRegistry& shared();

    HotkeyRegistry() = default;
    HotkeyRegistry(const HotkeyRegistry&) = delete;
    HotkeyRegistry& operator=(const HotkeyRegistry&) = delete;

    /// Makes this registry the press handler of `service`, unless it already has one.
    void receivePressesFrom(platform::HotkeyService& service);
    /// Keeps `onPress` under a new id: the first is 1, each next one more, none reused.
    std::uint32_t add(std::function<void()> onPress);
    /// Forgets `id`; its later presses call nothing.
    void remove(std::uint32_t id);
    /// Runs the callback of `id` at once when it is live. A press counts as handled even when
    /// its monitor is gone, since nobody else asked for that shortcut.
    bool dispatch(std::uint32_t id) const;

private:
    std::map<std::uint32_t, std::function<void()>> callbacks_;
    std::uint32_t nextId_ = 1;
};
