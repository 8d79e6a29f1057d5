#pragma once

#include <optional>
#include <string>

namespace platform {

/// The window system Qt runs on.
enum class WindowSystem { x11, wayland, other };

/// Chooses the window system before the application object exists: Wayland, through Qt's
/// wayland platform, when WAYLAND_DISPLAY names a compositor (X11 through XWayland when that
/// platform is not installed); X11 otherwise. A platform the user chose in $QT_QPA_PLATFORM (the
/// offscreen one of the tests, or xcb under Wayland) stays chosen. Sets $QT_QPA_PLATFORM for
/// Qt to read; restoreQtPlatformChoice puts it back, so programs started later choose
/// for themselves.
WindowSystem chooseWindowSystem();
/// Puts $QT_QPA_PLATFORM back as it was before chooseWindowSystem.
void restoreQtPlatformChoice();

/// Why Qt would find no X display to show windows on, in a sentence for the user; none when the
/// display in $DISPLAY answers. Asked before the application object exists, since Qt ends the
/// program without a display. The connection it asks through stays open until
/// releaseDisplayCheck: an X server whose last client leaves resets itself and refuses a client
/// that comes meanwhile, so on a server with no other client (a fresh Xvfb, `xinit zembril`)
/// Qt's own connection could fail if this one closed first.
std::optional<std::string> displayProblem();
/// Closes the connection displayProblem kept open, once the application object has its own.
void releaseDisplayCheck();

}  // namespace platform
