#pragma once

#include <memory>

#include "platform/HotkeyService.h"
#include "platform/Platform.h"
#include "platform/linux/ExecutableResourceLocator.h"
#include "platform/linux/FileDefaultsStore.h"
#include "platform/linux/QtMainQueue.h"
#include "platform/linux/XdgAutostartLoginItem.h"
#include "platform/wayland/BusNotifications.h"
#include "platform/wayland/DataControl.h"
#include "platform/wayland/DesktopBus.h"
#include "platform/wayland/FakeInputPoster.h"
#include "platform/wayland/ForeignToplevels.h"
#include "platform/wayland/RemoteDesktopPortal.h"
#include "platform/wayland/SeatKeymap.h"
#include "platform/wayland/SwayIpc.h"
#include "platform/wayland/VirtualKeyboardPoster.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandInputAccess.h"
#include "platform/wayland/WaylandKeyboardLayout.h"
#include "platform/wayland/WaylandPasteboard.h"
#include "platform/wayland/WaylandTyping.h"
#include "platform/wayland/WaylandWorkspace.h"
#include "platform/wayland/WindowPlacement.h"

namespace platform {

// The real services of a Wayland session, installed for as long as this object lives: what a
// desktop offers is found by the protocols it announces, sway's IPC socket and the services on
// the session's D-Bus bus (KWin, kglobalaccel, the desktop portal, GNOME's media keys), never
// by its name. The files, the queue and the autostart entry are as on every Linux desktop. Make
// it after the Qt application object, in main, when Qt runs on its wayland platform.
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
    DesktopBus bus_;
    std::unique_ptr<WindowPlacement> placement_;
    DataControl dataControl_{connection_};
    WaylandPasteboard pasteboard_{dataControl_, queue_};
    WaylandWorkspace workspace_;
    BusNotifications notifications_{bus_, queue_};
    VirtualKeyboardPoster virtualKeyboard_{connection_, seatKeymap_};
    FakeInputPoster fakeInput_{connection_, seatKeymap_};
    std::unique_ptr<RemoteDesktopPortal> portal_;
    WaylandTyping typing_;
    WaylandInputAccess inputAccess_{typing_};
    std::unique_ptr<HotkeyService> hotkeys_;
    XdgAutostartLoginItem loginItem_{XdgAutostartLoginItem::defaultEntryPath(),
                                     XdgAutostartLoginItem::runningExecutable()};
    WaylandKeyboardLayout keyboardLayout_{seatKeymap_};
    Services previous_;
};

}  // namespace platform
