#include "platform/wayland/WaylandTyping.h"

namespace platform {

bool WaylandTyping::canType() const {
    return virtualKeyboard_.canType() || fakeInput_.canType() ||
           (portal_ != nullptr && portal_->state() == RemoteDesktopPortal::State::allowed);
}

bool WaylandTyping::postPaste(PasteKeystroke keystroke) {
    if (virtualKeyboard_.canType()) {
        return virtualKeyboard_.postPaste(keystroke);
    }
    if (fakeInput_.canType()) {
        return fakeInput_.postPaste(keystroke);
    }
    return portal_ != nullptr && portal_->postPaste(keystroke);
}

}  // namespace platform
