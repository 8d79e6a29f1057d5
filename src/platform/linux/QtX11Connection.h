#pragma once

#include <cstdint>
#include <optional>

// Declared as Xlib and XCB declare them, so that this header brings in neither: their macros
// break Qt's headers included after them.
typedef struct _XDisplay Display;
typedef struct xcb_connection_t xcb_connection_t;
typedef std::uint32_t xcb_window_t;

namespace platform {

// Qt's own connection to the X server. Requests about Qt's windows go through it, so they reach
// the server after Qt's own requests that made those windows.
struct QtX11Connection {
    Display* display;
    xcb_connection_t* connection;
    xcb_window_t root;
};

/// Qt's connection, when the application runs on X11.
std::optional<QtX11Connection> qtX11Connection();

}  // namespace platform
