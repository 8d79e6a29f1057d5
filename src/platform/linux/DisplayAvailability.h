#pragma once

#include <optional>
#include <string>

struct xcb_connection_t;

namespace platform {

// Whether Qt will find an X display to show windows on, asked before the application object
// exists, since Qt ends the program without one. The connection it asks through stays open for
// as long as the object lives: an X server whose last client leaves resets itself and refuses
// the next client for a moment, so on a server with no other client (a fresh Xvfb, `xinit
// zembril`) Qt's own connection could fail if this one closed first. Keep the object until the
// application object exists.
class DisplayAvailability {
public:
    /// Connects to the display in $DISPLAY, unless $QT_QPA_PLATFORM names a platform other than
    /// X11 (the offscreen one of the tests, for instance), which then decides for itself.
    DisplayAvailability();
    ~DisplayAvailability();
    DisplayAvailability(const DisplayAvailability&) = delete;
    DisplayAvailability& operator=(const DisplayAvailability&) = delete;

    /// Why Qt would find no X display, in a sentence for the user; none when the display
    /// answers or Qt will not use X11.
    const std::optional<std::string>& problem() const { return problem_; }

private:
    xcb_connection_t* connection_ = nullptr;
    std::optional<std::string> problem_;
};

}  // namespace platform
