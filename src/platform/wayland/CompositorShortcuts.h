#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/HotkeyService.h"
#include "platform/wayland/SeatKeymap.h"

namespace platform {

// Global shortcuts on a Wayland compositor that lets no program register one (sway and the
// other wlroots compositors): the user binds the shortcut to `zembril --toggle` in the
// compositor's own configuration, and each press reaches the running program as a request from
// that second start. Registering therefore only remembers; the binding says what to add.
class CompositorShortcuts final : public HotkeyService {
public:
    /// `swayConfig`: the binding is a line for sway's configuration (sway answers on its IPC
    /// socket); otherwise the command to bind.
    CompositorShortcuts(const SeatKeymap& keymap, bool swayConfig)
        : keymap_(keymap), swayConfig_(swayConfig) {}

    bool hasPressHandler() const override { return static_cast<bool>(handler_); }
    void installPressHandler(PressHandler handler) override { handler_ = std::move(handler); }
    /// Always 0: nothing to grab, nothing another program could hold.
    int registerHotkey(std::uint32_t keyCode, std::uint32_t carbonModifiers,
                       std::uint32_t id) override;
    void unregisterHotkey(std::uint32_t id) override;
    std::optional<CompositorBinding> compositorBinding(
        std::uint32_t keyCode, std::uint32_t carbonModifiers) const override;

    /// The sway line that runs `command` on the key whose first keysym is `keysymName` with
    /// the Carbon `carbonModifiers`: "bindsym Ctrl+Mod1+space exec zembril --toggle".
    static std::string swayLine(const std::string& keysymName, std::uint32_t carbonModifiers,
                                const std::string& command);
    /// The command that toggles this program's picker: "zembril --toggle" when this executable
    /// is the zembril that `searchPath` (PATH's folders) finds, its full path otherwise.
    static std::string toggleCommand(const std::string& executable, const std::string& searchPath);

private:
    /// The name of the keysym the key at `keyCode` gives with no modifier in the first layout
    /// of the user's keymap.
    std::string keysymName(std::uint32_t keyCode) const;

    const SeatKeymap& keymap_;
    bool swayConfig_;
    PressHandler handler_;
};

}  // namespace platform
