#include "platform/wayland/WaylandInputAccess.h"

namespace platform {

RemoteDesktopPortal* WaylandInputAccess::portal() const {
    RemoteDesktopPortal* portal = typing_.portal();
    return portal != nullptr && portal->state() != RemoteDesktopPortal::State::unavailable
               ? portal
               : nullptr;
}

InputObstacle WaylandInputAccess::obstacle() const {
    return portal() != nullptr ? InputObstacle::remoteInteractionNotAllowed
                               : InputObstacle::noVirtualKeyboard;
}

void WaylandInputAccess::requestTrust() {
    if (RemoteDesktopPortal* remote = portal()) {
        remote->ask();
    }
}

bool WaylandInputAccess::asksEachRequest() const {
    return portal() != nullptr;
}

}  // namespace platform
