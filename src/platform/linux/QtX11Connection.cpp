#include "platform/linux/QtX11Connection.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace platform {

std::optional<QtX11Connection> qtX11Connection() {
    // A tool may run on a plain QCoreApplication: qGuiApp would then be a false downcast.
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 = application == nullptr
                          ? nullptr
                          : application->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr || x11->connection() == nullptr) {
        return std::nullopt;
    }
    return QtX11Connection{x11->display(), x11->connection(),
                           static_cast<xcb_window_t>(XDefaultRootWindow(x11->display()))};
}

}  // namespace platform
