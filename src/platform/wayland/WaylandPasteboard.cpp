#include "platform/wayland/WaylandPasteboard.h"

namespace platform {
namespace {

// The names text goes by on Wayland and, through XWayland, on X11: what programs ask for.
constexpr const char* textFormats[] = {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING",
                                       "STRING", "TEXT"};

}  // namespace

PasteboardContents WaylandPasteboard::contents(Selection selection) const {
    return qt_.contents(selection);
}

std::optional<std::string> WaylandPasteboard::text(Selection selection) const {
    return qt_.text(selection);
}

void WaylandPasteboard::writeText(Selection selection, const std::string& text,
                                  const PasteboardContents& extra) {
    if (!dataControl_.isAvailable()) {
        qt_.writeText(selection, text, extra);
        return;
    }
    PasteboardContents contents;
    for (const char* format : textFormats) {
        contents.push_back({format, text});
    }
    contents.insert(contents.end(), extra.begin(), extra.end());
    dataControl_.set(selection, std::move(contents));
}

void WaylandPasteboard::restore(Selection selection, const PasteboardContents& contents) {
    if (!dataControl_.isAvailable()) {
        qt_.restore(selection, contents);
        return;
    }
    dataControl_.set(selection, contents);
}

}  // namespace platform
