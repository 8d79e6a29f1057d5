#pragma once

#include "platform/Pasteboard.h"
#include "platform/linux/X11SelectionReader.h"

namespace platform {

// The clipboard and the primary selection of an X11 session. Another program's data is read
// by X11SelectionReader, never through QClipboard, which waits up to 5 s for an owner that
// does not answer; the program's own data, and everything written, go through Qt's clipboard,
// whose writes only ever wait on the X server. Needs a QGuiApplication.
class X11Pasteboard final : public Pasteboard {
public:
    explicit X11Pasteboard(MainQueue& queue) : queue_(queue), reader_(queue) {}

    void readContents(Selection selection, ContentsHandler done) override;
    void readText(Selection selection, TextHandler done) override;
    void writeText(Selection selection, const std::string& text,
                   const PasteboardContents& extra) override;
    void restore(Selection selection, const PasteboardContents& contents) override;

private:
    void read(Selection selection, x11selection::Scope scope, SelectionSnapshot::Completion done);

    MainQueue& queue_;
    X11SelectionReader reader_;
};

}  // namespace platform
