#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The modifier mask a global shortcut is registered with (the Carbon bits).
namespace carbonModifier {
inline constexpr std::uint32_t command = 0x0100;
inline constexpr std::uint32_t shift = 0x0200;
inline constexpr std::uint32_t option = 0x0800;
inline constexpr std::uint32_t control = 0x1000;
}  // namespace carbonModifier

// What the user adds to the desktop's own settings for a shortcut to open the picker, on
// desktops that let no program register a global shortcut: the desktop runs
// `zembril --toggle` itself.
struct CompositorBinding {
    enum class Kind {
        /// A line for sway's configuration file: "bindsym Ctrl+Mod1+space exec zembril --toggle".
        swayConfigLine,
        /// The command to bind to the shortcut in the desktop's keyboard settings.
        command,
        /// The command of the keybinding the program added to the desktop's keyboard shortcuts
        /// itself (GNOME's custom keybindings), which runs it on the shortcut.
        desktopKeybinding,
    };

    Kind kind = Kind::command;
    std::string text;

    bool operator==(const CompositorBinding&) const = default;
};

// System-wide shortcuts: each registered one reports its presses, whichever window has the
// keyboard, to the one handler of the process.
class HotkeyService {
public:
    /// Called on the main thread with the id of the shortcut pressed; answers whether the press
    /// was handled, so that nothing else sees it.
    using PressHandler = std::function<bool(std::uint32_t id)>;

    HotkeyService() = default;
    HotkeyService(const HotkeyService&) = delete;
    HotkeyService& operator=(const HotkeyService&) = delete;
    virtual ~HotkeyService() = default;

    /// Whether a press handler has been installed.
    virtual bool hasPressHandler() const = 0;
    /// Makes `handler` receive every press of every registered shortcut from now on.
    virtual void installPressHandler(PressHandler handler) = 0;
    /// Registers `keyCode` (a platform::keyCode position) with the `carbonModifiers` mask under
    /// `id`; 0 when registered, else a non-zero status and nothing is registered.
    virtual int registerHotkey(std::uint32_t keyCode, std::uint32_t carbonModifiers,
                               std::uint32_t id) = 0;
    /// Ends the registration made under `id`.
    virtual void unregisterHotkey(std::uint32_t id) = 0;
    /// What the user adds to the desktop's settings for `keyCode` with `carbonModifiers` to open
    /// the picker, where registering cannot do it; none where it can.
    virtual std::optional<CompositorBinding> compositorBinding(
        std::uint32_t keyCode, std::uint32_t carbonModifiers) const = 0;
    /// The user has just recorded `keyCode` with `carbonModifiers` in the program's windows: on
    /// a desktop whose own keyboard shortcuts the program may change (GNOME), adds it there,
    /// replacing the one added before. Nothing elsewhere.
    virtual void bindInDesktop(std::uint32_t /*keyCode*/, std::uint32_t /*carbonModifiers*/) {}
};

}  // namespace platform
