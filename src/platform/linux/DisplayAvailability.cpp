#include "platform/linux/DisplayAvailability.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

// What the user's $QT_QPA_PLATFORM held before we chose; none when it was unset.
std::optional<std::string> userChoice;
bool chose = false;
// The connection of displayProblem's check, open until releaseDisplayCheck.
xcb_connection_t* checkConnection = nullptr;

}  // namespace

WindowSystem chooseWindowSystem() {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen != nullptr && chosen[0] != '\0') {
        // A list ("wayland;xcb") is tried in order; a platform's options follow a colon.
        const std::string_view platform(chosen);
        return platform.starts_with("xcb")       ? WindowSystem::x11
               : platform.starts_with("wayland") ? WindowSystem::wayland
                                                 : WindowSystem::other;
    }
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool useWayland = wayland != nullptr && wayland[0] != '\0';
    if (chosen != nullptr) {
        userChoice = chosen;
    }
    chose = true;
    setenv("QT_QPA_PLATFORM", useWayland ? "wayland;xcb" : "xcb", 1);
    return useWayland ? WindowSystem::wayland : WindowSystem::x11;
}

void restoreQtPlatformChoice() {
    if (!chose) {
        return;
    }
    if (userChoice) {
        setenv("QT_QPA_PLATFORM", userChoice->c_str(), 1);
    } else {
        unsetenv("QT_QPA_PLATFORM");
    }
}

std::optional<std::string> displayProblem() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') {
        return "no display: DISPLAY is not set, and Zembril needs a graphical X11 or Wayland "
               "session.";
    }
    releaseDisplayCheck();
    checkConnection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(checkConnection) != 0) {
        releaseDisplayCheck();
        return "cannot open the X display \"" + std::string(display) + "\".";
    }
    return std::nullopt;
}

void releaseDisplayCheck() {
    if (checkConnection != nullptr) {
        xcb_disconnect(checkConnection);
        checkConnection = nullptr;
    }
}

}  // namespace platform
