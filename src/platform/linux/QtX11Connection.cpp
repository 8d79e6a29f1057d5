#include "platform/linux/QtX11Connection.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace platform {

std::optional<QtX11Connection> qtX11Connection() {
    const auto* x11 = qGuiApp == nullptr
                          ? nullptr
                          : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr || x11->connection() == nullptr) {
        return std::nullopt;
    }
    return QtX11Connection{x11->display(), x11->connection(),
                           static_cast<xcb_window_t>(XDefaultRootWindow(x11->display()))};
}

}  // namespace platform
