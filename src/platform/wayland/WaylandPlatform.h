#pragma once

#include <memory>

#include "platform/Platform.h"
#include "platform/linux/ExecutableResourceLocator.h"
#include "platform/linux/FileDefaultsStore.h"
#include "platform/linux/QtMainQueue.h"
#include "platform/linux/XdgAutostartLoginItem.h"
#include "platform/wayland/CompositorShortcuts.h"
#include "platform/wayland/DataControl.h"
#include "platform/wayland/ForeignToplevels.h"
#include "platform/wayland/SeatKeymap.h"
#include "platform/wayland/SwayIpc.h"
#include "platform/wayland/SwayPlacement.h"
#include "platform/wayland/VirtualKeyboardPoster.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandInputAccess.h"
#include "platform/wayland/WaylandKeyboardLayout.h"
#include "platform/wayland/WaylandPasteboard.h"
#include "platform/wayland/WaylandWorkspace.h"

namespace platform {

// The real services of a Wayland session, installed for as long as this object lives: what a
// compositor offers is found by the protocols it announces and by sway's IPC socket, never by
// its name. The files, the queue and the autostart entry are as on every Linux desktop. Make it
// after the Qt application object, in main, when Qt runs on its wayland platform.
class WaylandPlatform {
public:
    WaylandPlatform();
    ~WaylandPlatform();
    WaylandPlatform(const WaylandPlatform&) = delete;
    WaylandPlatform& operator=(const WaylandPlatform&) = delete;

private:
    QtMainQueue queue_;
    FileDefaultsStore defaults_;
    ExecutableResourceLocator resources_;
    WaylandConnection connection_;
    SeatKeymap seatKeymap_{connection_};
    ForeignToplevels toplevels_{connection_};
    SwayIpc sway_;
    std::unique_ptr<SwayPlacement> placement_;
    DataControl dataControl_{connection_};
    WaylandPasteboard pasteboard_{dataControl_, queue_};
    WaylandWorkspace workspace_;
    VirtualKeyboardPoster keystrokes_{connection_, seatKeymap_};
    WaylandInputAccess inputAccess_{keystrokes_};
    CompositorShortcuts hotkeys_{seatKeymap_, sway_.isConnected()};
    XdgAutostartLoginItem loginItem_{XdgAutostartLoginItem::defaultEntryPath(),
                                     XdgAutostartLoginItem::runningExecutable()};
    WaylandKeyboardLayout keyboardLayout_{seatKeymap_};
    Services previous_;
};

}  // namespace platform
