#pragma once

#include "platform/Pasteboard.h"
#include "platform/linux/QtPasteboard.h"
#include "platform/wayland/DataControl.h"

namespace platform {

// The clipboard and primary selection on Wayland: set through data-control where the
// compositor offers it, since a program may set Qt's clipboard only while it has the keyboard;
// read through Qt's clipboard.
class WaylandPasteboard final : public Pasteboard {
public:
    explicit WaylandPasteboard(DataControl& dataControl) : dataControl_(dataControl) {}

    PasteboardContents contents(Selection selection) const override;
    std::optional<std::string> text(Selection selection) const override;
    void writeText(Selection selection, const std::string& text,
                   const PasteboardContents& extra) override;
    void restore(Selection selection, const PasteboardContents& contents) override;

private:
    DataControl& dataControl_;
    QtPasteboard qt_;
};

}  // namespace platform
