#include "platform/wayland/WaylandConnection.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "fake-input-client-protocol.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include <wayland-client.h>

namespace platform {
namespace {

// The highest versions we speak; the compositor may offer less.
constexpr std::uint32_t seatVersion = 5;
constexpr std::uint32_t virtualKeyboardVersion = 1;
constexpr std::uint32_t toplevelVersion = 3;
constexpr std::uint32_t dataControlVersion = 2;
// The first version with a keyboard.
constexpr std::uint32_t fakeInputVersion = 4;

template <class Proxy>
Proxy* bind(wl_registry* registry, std::uint32_t name, const wl_interface& interface,
            std::uint32_t offered, std::uint32_t spoken) {
    return static_cast<Proxy*>(
        wl_registry_bind(registry, name, &interface, std::min(offered, spoken)));
}

}  // namespace

WaylandConnection::WaylandConnection() : display_(wl_display_connect(nullptr)) {
    if (display_ == nullptr) {
        return;
    }
    registry_ = wl_display_get_registry(display_);
    static const wl_registry_listener listener{.global = &WaylandConnection::announceGlobal,
                                               .global_remove = &WaylandConnection::removeGlobal};
    wl_registry_add_listener(registry_, &listener, this);
    notifier_ =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(display_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    // The globals first, then what binding them brings (the seat's keyboard and keymap, the
    // toplevels there are), so the services start with the desktop as it is.
    roundtrip();
    roundtrip();
}

WaylandConnection::~WaylandConnection() {
    if (display_ == nullptr) {
        return;
    }
    notifier_.reset();
    if (fakeInput_ != nullptr) {
        org_kde_kwin_fake_input_destroy(fakeInput_);
    }
    if (dataControlManager_ != nullptr) {
        zwlr_data_control_manager_v1_destroy(dataControlManager_);
    }
    if (toplevelManager_ != nullptr) {
        zwlr_foreign_toplevel_manager_v1_destroy(toplevelManager_);
    }
    if (virtualKeyboardManager_ != nullptr) {
        zwp_virtual_keyboard_manager_v1_destroy(virtualKeyboardManager_);
    }
    if (seat_ != nullptr) {
        wl_seat_release(seat_);
    }
    wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

bool WaylandConnection::isAlive() const {
    return display_ != nullptr && wl_display_get_error(display_) == 0;
}

void WaylandConnection::flush() {
    if (isAlive()) {
        wl_display_flush(display_);
    }
}

void WaylandConnection::roundtrip() {
    if (isAlive()) {
        wl_display_roundtrip(display_);
    }
}

void WaylandConnection::readEvents() {
    if (!isAlive()) {
        // A connection the compositor closed stays readable: stop asking.
        notifier_->setEnabled(false);
        return;
    }
    if (wl_display_prepare_read(display_) == 0) {
        wl_display_read_events(display_);
    }
    wl_display_dispatch_pending(display_);
    wl_display_flush(display_);
}

void WaylandConnection::announceGlobal(void* data, wl_registry* registry, std::uint32_t name,
                                       const char* interface, std::uint32_t version) {
    auto& self = *static_cast<WaylandConnection*>(data);
    self.globals_.emplace_back(interface);
    const std::string_view announced(interface);
    if (announced == wl_seat_interface.name && self.seat_ == nullptr) {
        self.seat_ = bind<wl_seat>(registry, name, wl_seat_interface, version, seatVersion);
    } else if (announced == zwp_virtual_keyboard_manager_v1_interface.name) {
        self.virtualKeyboardManager_ = bind<zwp_virtual_keyboard_manager_v1>(
            registry, name, zwp_virtual_keyboard_manager_v1_interface, version,
            virtualKeyboardVersion);
    } else if (announced == zwlr_foreign_toplevel_manager_v1_interface.name) {
        self.toplevelManager_ = bind<zwlr_foreign_toplevel_manager_v1>(
            registry, name, zwlr_foreign_toplevel_manager_v1_interface, version, toplevelVersion);
    } else if (announced == zwlr_data_control_manager_v1_interface.name) {
        self.dataControlManager_ = bind<zwlr_data_control_manager_v1>(
            registry, name, zwlr_data_control_manager_v1_interface, version, dataControlVersion);
    } else if (announced == org_kde_kwin_fake_input_interface.name && version >= fakeInputVersion) {
        self.fakeInput_ = bind<org_kde_kwin_fake_input>(
            registry, name, org_kde_kwin_fake_input_interface, version, fakeInputVersion);
    }
}

void WaylandConnection::removeGlobal(void*, wl_registry*, std::uint32_t) {
    // The globals we bind (the seat, the managers) last as long as the compositor; an output or
    // a second seat that goes changes nothing here.
}

std::optional<std::string> waylandDisplayProblem() {
    wl_display* display = wl_display_connect(nullptr);
    if (display != nullptr) {
        wl_display_disconnect(display);
        return std::nullopt;
    }
    const char* name = std::getenv("WAYLAND_DISPLAY");
    return "cannot connect to the Wayland display \"" + std::string(name != nullptr ? name : "") +
           "\".";
}

}  // namespace platform
