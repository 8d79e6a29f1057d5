#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/MainQueue.h"
#include "platform/Pasteboard.h"
#include "platform/SelectionSnapshot.h"
#include "platform/wayland/DataControl.h"

namespace platform {

// The clipboard and the primary selection on Wayland. Where the compositor offers data-control
// (wlroots compositors, KWin) every format is read and set through it, with or without the
// keyboard focus, and a read never waits on the program that holds the selection longer than
// the pasteboard's bounds. Elsewhere Qt's clipboard stands in, which reads and sets the clipboard
// only while a window of ours has the keyboard. Needs a QGuiApplication.
class WaylandPasteboard final : public Pasteboard {
public:
    WaylandPasteboard(DataControl& dataControl, MainQueue& queue);
    ~WaylandPasteboard() override;

    void readContents(Selection selection, ContentsHandler done) override;
    void readText(Selection selection, TextHandler done) override;
    void writeText(Selection selection, const std::string& text,
                   const PasteboardContents& extra) override;
    void restore(Selection selection, const PasteboardContents& contents) override;
    bool writesNeedFocus() const override;

private:
    class Read;

    /// Reads `formats` of `selection` through data-control.
    void read(Selection selection, std::vector<std::string> formats,
              SelectionSnapshot::Completion done);

    DataControl& dataControl_;
    MainQueue& queue_;
    std::list<std::unique_ptr<Read>> reads_;
};

}  // namespace platform
