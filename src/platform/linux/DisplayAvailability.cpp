#include "platform/linux/DisplayAvailability.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

bool qtUsesX11() {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen == nullptr || chosen[0] == '\0') {
        return true;
    }
    // A list ("wayland;xcb") is tried in order; a platform's options follow a colon.
    return std::string_view(chosen).starts_with("xcb");
}

}  // namespace

DisplayAvailability::DisplayAvailability() {
    if (!qtUsesX11()) {
        return;
    }
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') {
        problem_ = "no display: DISPLAY is not set, and Zembril needs a graphical X11 session.";
        return;
    }
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_) != 0) {
        problem_ = "cannot open the X display \"" + std::string(display) + "\".";
    }
}

DisplayAvailability::~DisplayAvailability() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}

}  // namespace platform
