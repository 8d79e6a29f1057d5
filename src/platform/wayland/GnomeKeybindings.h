#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/HotkeyService.h"
#include "platform/wayland/DesktopBus.h"
#include "platform/wayland/SeatKeymap.h"

namespace platform {

// Global shortcuts on GNOME, which lets no program register one: a custom keybinding of GNOME's
// settings daemon that runs `zembril --toggle`, named "Zembril" in the user's keyboard
// shortcuts (Settings › Keyboard). It is added when the user records a shortcut in our windows
// and replaced when they record another; a start only reads it, so one the user removed in
// GNOME's settings stays removed. Each press reaches the running program as a request from
// that second start.
class GnomeKeybindings final : public HotkeyService {
public:
    explicit GnomeKeybindings(const SeatKeymap& keymap) : keymap_(keymap) {}

    /// Whether the session runs GNOME's media keys, which carry out custom keybindings, and its
    /// settings schemas are installed.
    static bool isOffered(const DesktopBus& bus);

    bool hasPressHandler() const override { return static_cast<bool>(handler_); }
    void installPressHandler(PressHandler handler) override { handler_ = std::move(handler); }
    /// Always 0: GNOME's settings daemon holds the key.
    int registerHotkey(std::uint32_t keyCode, std::uint32_t carbonModifiers,
                       std::uint32_t id) override;
    void unregisterHotkey(std::uint32_t id) override;
    /// The command the keybinding runs.
    std::optional<CompositorBinding> compositorBinding(
        std::uint32_t keyCode, std::uint32_t carbonModifiers) const override;
    void bindInDesktop(std::uint32_t keyCode, std::uint32_t carbonModifiers) override;

    /// The shortcut as GNOME's settings write it: "<Control><Alt>space" for the key whose first
    /// keysym is `keysymName` with the Carbon `carbonModifiers`.
    static std::string accelerator(const std::string& keysymName, std::uint32_t carbonModifiers);

    /// Where our keybinding's settings live.
    static constexpr const char* bindingPath =
        "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/zembril/";

private:
    const SeatKeymap& keymap_;
    PressHandler handler_;
};

}  // namespace platform
