#include "platform/wayland/WaylandPlatform.h"

#include "platform/wayland/CompositorShortcuts.h"
#include "platform/wayland/GnomeKeybindings.h"
#include "platform/wayland/KGlobalAccelShortcuts.h"
#include "platform/wayland/KWinPlacement.h"
#include "platform/wayland/SwayPlacement.h"

namespace platform {
namespace {

std::unique_ptr<WindowPlacement> placementFor(SwayIpc& sway, DesktopBus& bus) {
    if (sway.isConnected()) {
        return std::make_unique<SwayPlacement>(sway);
    }
    if (KWinPlacement::isOffered(bus)) {
        return std::make_unique<KWinPlacement>(bus);
    }
    return nullptr;
}

std::unique_ptr<HotkeyService> hotkeysFor(DesktopBus& bus, const SeatKeymap& keymap,
                                          bool swayConfig) {
    if (KGlobalAccelShortcuts::isOffered(bus)) {
        return std::make_unique<KGlobalAccelShortcuts>(bus, keymap);
    }
    if (GnomeKeybindings::isOffered(bus)) {
        return std::make_unique<GnomeKeybindings>(keymap);
    }
    return std::make_unique<CompositorShortcuts>(keymap, swayConfig);
}

}  // namespace

WaylandPlatform::WaylandPlatform()
    : defaults_(FileDefaultsStore::defaultPath()),
      placement_(placementFor(sway_, bus_)),
      workspace_(toplevels_, placement_.get()),
      // Only where nothing else types: asking the portal may start it.
      portal_(virtualKeyboard_.canType() || fakeInput_.canType()
                  ? nullptr
                  : std::make_unique<RemoteDesktopPortal>(bus_, seatKeymap_)),
      typing_(virtualKeyboard_, fakeInput_, portal_.get()),
      hotkeys_(hotkeysFor(bus_, seatKeymap_, sway_.isConnected())),
      previous_(install(Services{.mainQueue = &queue_,
                                 .defaults = &defaults_,
                                 .resources = &resources_,
                                 .pasteboard = &pasteboard_,
                                 .workspace = &workspace_,
                                 .keystrokes = &typing_,
                                 .inputAccess = &inputAccess_,
                                 .hotkeys = hotkeys_.get(),
                                 .loginItem = &loginItem_,
                                 .keyboardLayout = &keyboardLayout_,
                                 .notifications = &notifications_})) {}

WaylandPlatform::~WaylandPlatform() {
    install(previous_);
}

}  // namespace platform
