#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "platform/HotkeyService.h"
#include "platform/wayland/DesktopBus.h"
#include "platform/wayland/SeatKeymap.h"

namespace platform {

// Global shortcuts on KDE Plasma: actions of our own component in kglobalaccel, the service
// that holds every program's shortcuts (inside KWin on Wayland), registered over D-Bus; it
// reports each press with a signal. A combination that another action holds (KWin's own, another
// program's) is refused, and so is a key kglobalaccel has no name for. Each action lasts while
// its shortcut is registered: it goes from KDE's shortcut settings when the program lets go.
class KGlobalAccelShortcuts final : public HotkeyService {
public:
    KGlobalAccelShortcuts(DesktopBus& bus, const SeatKeymap& keymap);
    ~KGlobalAccelShortcuts() override;
    KGlobalAccelShortcuts(const KGlobalAccelShortcuts&) = delete;
    KGlobalAccelShortcuts& operator=(const KGlobalAccelShortcuts&) = delete;

    /// Whether the session runs kglobalaccel.
    static bool isOffered(const DesktopBus& bus);

    bool hasPressHandler() const override { return static_cast<bool>(handler_); }
    void installPressHandler(PressHandler handler) override { handler_ = std::move(handler); }
    /// 0 once kglobalaccel holds the shortcut for us; 1 when it gives the keys to no one, or to
    /// another action.
    int registerHotkey(std::uint32_t keyCode, std::uint32_t carbonModifiers,
                       std::uint32_t id) override;
    void unregisterHotkey(std::uint32_t id) override;
    /// None: registering is enough.
    std::optional<CompositorBinding> compositorBinding(std::uint32_t,
                                                       std::uint32_t) const override {
        return std::nullopt;
    }

    /// The combination as kglobalaccel names it, Qt's key code with Qt's modifier bits, for
    /// the key giving `keysym` with the Carbon `carbonModifiers`; none for a keysym Qt names no
    /// key for.
    static std::optional<int> qtCombination(std::uint32_t keysym, std::uint32_t carbonModifiers);

private:
    void pressed(GVariant* body);

    DesktopBus& bus_;
    const SeatKeymap& keymap_;
    PressHandler handler_;
    DesktopBus::Subscription presses_;
    /// The ids of our registered shortcuts; each is the action "picker-<id>".
    std::set<std::uint32_t> registered_;
};

}  // namespace platform
