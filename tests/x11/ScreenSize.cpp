// Changes the screen layout of the display, as a user does with xrandr: gives the first output a
// mode of the new size (made, with timings a virtual screen ignores, when the output has none)
// and resizes the screen around it. xrandr cannot do this on Xvfb, whose modes made by one run
// are gone before the next run can set them; this does both in one connection. Xvfb can grow
// back to the size it started with, not beyond. Exits 0 once the server has the new size, 1 when
// it refuses it, 2 on bad arguments or without a display.
//
//   x11_screen_size WIDTHxHEIGHT
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdio>
#include <string>

namespace {

int errorsSeen = 0;

int countError(Display*, XErrorEvent*) {
    ++errorsSeen;
    return 0;
}

RRMode modeSized(Display* display, Window root, XRRScreenResources* resources, RROutput output,
                 unsigned width, unsigned height) {
    for (int i = 0; i < resources->nmode; ++i) {
        const XRRModeInfo& mode = resources->modes[i];
        if (mode.width == width && mode.height == height) {
            XRRAddOutputMode(display, output, mode.id);
            return mode.id;
        }
    }
    std::string name = std::to_string(width) + "x" + std::to_string(height);
    XRRModeInfo info{};
    info.width = width;
    info.height = height;
    info.hTotal = width + 160;
    info.vTotal = height + 30;
    info.dotClock = static_cast<unsigned long>(info.hTotal) * info.vTotal * 60;
    info.name = name.data();
    info.nameLength = static_cast<unsigned>(name.size());
    const RRMode mode = XRRCreateMode(display, root, &info);
    XRRAddOutputMode(display, output, mode);
    return mode;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned width = 0;
    unsigned height = 0;
    if (argc != 2 || std::sscanf(argv[1], "%ux%u", &width, &height) != 2 || width == 0 ||
        height == 0) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(countError);
    const Window root = DefaultRootWindow(display);
    XRRScreenResources* resources = XRRGetScreenResources(display, root);
    if (resources == nullptr || resources->noutput < 1 || resources->ncrtc < 1) {
        std::fprintf(stderr, "%s: the screen has no output\n", argv[0]);
        return 1;
    }
    const RROutput output = resources->outputs[0];
    const RRCrtc crtc = resources->crtcs[0];
    const RRMode mode = modeSized(display, root, resources, output, width, height);
    XRRCrtcInfo* current = XRRGetCrtcInfo(display, resources, crtc);
    const bool growing = width > current->width || height > current->height;
    XRRFreeCrtcInfo(current);

    // The screen always holds the output: it grows before the output does and shrinks after.
    const auto resizeScreen = [&] {
        constexpr double millimetresPerPixel = 25.4 / 96;
        XRRSetScreenSize(display, root, static_cast<int>(width), static_cast<int>(height),
                         static_cast<int>(width * millimetresPerPixel),
                         static_cast<int>(height * millimetresPerPixel));
    };
    if (growing) {
        resizeScreen();
    }
    RROutput outputs[] = {output};
    const Status set = XRRSetCrtcConfig(display, resources, crtc, CurrentTime, 0, 0, mode,
                                        RR_Rotate_0, outputs, 1);
    if (!growing) {
        resizeScreen();
    }
    XSync(display, False);
    XRRFreeScreenResources(resources);

    Window unusedRoot = 0;
    int x = 0;
    int y = 0;
    unsigned rootWidth = 0;
    unsigned rootHeight = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(display, root, &unusedRoot, &x, &y, &rootWidth, &rootHeight, &border, &depth);
    if (set != RRSetConfigSuccess || errorsSeen != 0 || rootWidth != width ||
        rootHeight != height) {
        std::fprintf(stderr, "%s: the server refused %ux%u\n", argv[0], width, height);
        XCloseDisplay(display);
        return 1;
    }
    XCloseDisplay(display);
    return 0;
}
