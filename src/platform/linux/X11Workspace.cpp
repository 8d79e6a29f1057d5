#include "platform/linux/X11Workspace.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/linux/DesktopActions.h"
#include "platform/linux/ProcessIdentity.h"
#include "platform/linux/QtX11Connection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

namespace platform {
namespace {

// The EWMH source indication of a pager or task bar: the user asked for the window directly,
// so the window manager activates it without its focus-stealing checks.
constexpr long sourcePager = 2;
// The EWMH source indication of an ordinary application.
constexpr std::uint32_t sourceApplication = 1;
// The EWMH desktop number that means every desktop.
constexpr std::uint32_t allDesktops = 0xFFFFFFFF;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

bool isMapped(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool mapped = reply != nullptr && reply->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(reply);
    return mapped;
}

Atom atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

// The first 32-bit value of a window property of the given type, when it has one.
std::optional<unsigned long> cardinalProperty(Display* display, Window window, const char* name,
                                              Atom type) {
    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> value;
    const XErrorTrap trap(display);
    if (XGetWindowProperty(display, window, atom(display, name), 0, 1, False, type, &actualType,
                           &actualFormat, &count, &bytesAfter, &data) == Success &&
        data != nullptr) {
        if (actualType == type && actualFormat == 32 && count == 1) {
            // Xlib hands 32-bit properties over as longs.
            value = *reinterpret_cast<unsigned long*>(data);
        }
        XFree(data);
    }
    return value;
}

TargetWindow describeWindow(Display* display, Window window) {
    TargetWindow target{
        .windowId = window, .pid = std::nullopt, .windowClass = {}, .instanceName = {}};
    if (const auto pid = cardinalProperty(display, window, "_NET_WM_PID", XA_CARDINAL)) {
        target.pid = static_cast<std::int64_t>(*pid);
    }
    XClassHint hint{nullptr, nullptr};
    const XErrorTrap trap(display);
    if (XGetClassHint(display, window, &hint) != 0) {
        if (hint.res_name != nullptr) {
            target.instanceName = hint.res_name;
            XFree(hint.res_name);
        }
        if (hint.res_class != nullptr) {
            target.windowClass = hint.res_class;
            XFree(hint.res_class);
        }
    }
    return target;
}

}  // namespace

X11Workspace::~X11Workspace() {
    if (clockWindow_ != 0) {
        XDestroyWindow(display_.get(), clockWindow_);
    }
}

std::optional<TargetWindow> X11Workspace::frontmostWindow() const {
    Display* display = display_.get();
    if (display == nullptr) {
        return std::nullopt;
    }
    if (hasEwmhWindowManager()) {
        const auto active =
            cardinalProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        if (!active || *active == 0) {
            return std::nullopt;
        }
        return describeWindow(display, *active);
    }
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    if (focus == None || focus == PointerRoot) {
        return std::nullopt;
    }
    return describeWindow(display, focus);
}

void X11Workspace::activate(const TargetWindow& window) {
    Display* display = display_.get();
    if (display == nullptr) {
        return;
    }
    const Window root = DefaultRootWindow(display);
    if (hasEwmhWindowManager()) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window.windowId;
        event.xclient.message_type = atom(display, "_NET_ACTIVE_WINDOW");
        event.xclient.format = 32;
        event.xclient.data.l[0] = sourcePager;
        event.xclient.data.l[1] = static_cast<long>(serverTime());
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(display);
        return;
    }
    // Without a window manager nobody else decides focus: take it straight.
    const XErrorTrap trap(display);
    XRaiseWindow(display, window.windowId);
    XSetInputFocus(display, window.windowId, RevertToParent, serverTime());
}

void X11Workspace::showOnAllDesktops(std::uint64_t windowId) {
    const auto x = qtX11Connection();
    if (!x) {
        return;
    }
    const auto window = static_cast<xcb_window_t>(windowId);
    const xcb_atom_t desktop = internAtom(x->connection, "_NET_WM_DESKTOP");
    if (desktop == XCB_ATOM_NONE) {
        return;
    }
    if (isMapped(x->connection, window)) {
        // A shown window's desktop is the window manager's to change: ask it.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = desktop;
        event.data.data32[0] = allDesktops;
        event.data.data32[1] = sourceApplication;
        xcb_send_event(x->connection, 0, x->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
    } else {
        // A window about to be shown tells the window manager where it wants to be.
        xcb_change_property(x->connection, XCB_PROP_MODE_REPLACE, window, desktop,
                            XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    }
    xcb_flush(x->connection);
}

void X11Workspace::openLink(const std::string& url) {
    openLinkWithDesktop(url);
}

void X11Workspace::launchNewInstance(std::function<void()> completion) {
    launchAnotherInstance(completion);
}

std::string X11Workspace::instanceName() const {
    return thisProcessIdentity();
}

void X11Workspace::terminate() {
    quitThisProgram();
}

bool X11Workspace::hasEwmhWindowManager() const {
    // A running EWMH manager names on the root a window of its own that names itself back; a
    // stale name left by a manager that is gone does not.
    Display* display = display_.get();
    const auto check = cardinalProperty(display, DefaultRootWindow(display),
                                        "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return check && *check != 0 &&
           cardinalProperty(display, *check, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == check;
}

unsigned long X11Workspace::serverTime() {
    // X has no request for the time: a property change reports it in its event.
    Display* display = display_.get();
    if (clockWindow_ == 0) {
        XSetWindowAttributes attributes{};
        attributes.event_mask = PropertyChangeMask;
        clockWindow_ = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0,
                                     InputOnly, CopyFromParent, CWEventMask, &attributes);
    }
    const Atom property = atom(display, "_ZEMBRIL_SERVER_TIME");
    XChangeProperty(display, clockWindow_, property, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    XWindowEvent(display, clockWindow_, PropertyChangeMask, &event);
    return event.xproperty.time;
}

}  // namespace platform
