// Holds the clipboard as a program that answers only part of what it offers: its TARGETS, a
// text (UTF8_STRING) at once, an image (image/png, from a file) in INCR pieces of 64 KiB, and
// never text/html, which it offers too. Prints "ready" once it holds the clipboard, and exits
// when another program takes it.
//
//   partly_answering_owner TEXT PNG_FILE
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr std::size_t pieceSize = 64 * 1024;

// The image on its way to one requestor, a piece after each deletion of the property.
struct Transfer {
    Window requestor = None;
    Atom property = None;
    std::size_t sent = 0;
    bool active = false;
};

void notify(Display* display, const XSelectionRequestEvent& request, Atom property) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = property;
    reply.xselection.time = request.time;
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TEXT PNG_FILE\n", argv[0]);
        return 2;
    }
    const std::string text = argv[1];
    std::ifstream file(argv[2], std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || png.empty()) {
        std::fprintf(stderr, "%s: no display or no image\n", argv[0]);
        return 2;
    }
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom image = XInternAtom(display, "image/png", False);
    const Atom html = XInternAtom(display, "text/html", False);
    const Atom incr = XInternAtom(display, "INCR", False);
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    if (XGetSelectionOwner(display, clipboard) != window) {
        std::fprintf(stderr, "%s: could not take the clipboard\n", argv[0]);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    Transfer transfer;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionClear) {
            XCloseDisplay(display);
            return 0;
        }
        if (event.type == PropertyNotify && transfer.active &&
            event.xproperty.window == transfer.requestor &&
            event.xproperty.atom == transfer.property && event.xproperty.state == PropertyDelete) {
            const std::size_t size = std::min(pieceSize, png.size() - transfer.sent);
            XChangeProperty(display, transfer.requestor, transfer.property, image, 8,
                            PropModeReplace,
                            reinterpret_cast<const unsigned char*>(png.data() + transfer.sent),
                            static_cast<int>(size));
            transfer.sent += size;
            transfer.active = size != 0;
            XFlush(display);
            continue;
        }
        if (event.type != SelectionRequest) {
            continue;
        }
        const XSelectionRequestEvent& request = event.xselectionrequest;
        const Atom property = request.property != None ? request.property : request.target;
        if (request.target == targets) {
            const Atom offered[] = {targets, utf8, image, html};
            XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 4);
            notify(display, request, property);
        } else if (request.target == utf8) {
            XChangeProperty(display, request.requestor, property, utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
            notify(display, request, property);
        } else if (request.target == image && !transfer.active) {
            transfer = {request.requestor, property, 0, true};
            XSelectInput(display, request.requestor, PropertyChangeMask);
            const long size = static_cast<long>(png.size());
            XChangeProperty(display, request.requestor, property, incr, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&size), 1);
            notify(display, request, property);
        } else if (request.target != html) {
            notify(display, request, None);
        }
        XFlush(display);
    }
}
