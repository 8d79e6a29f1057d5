#pragma once

#include <memory>

#include "platform/MainQueue.h"
#include "platform/Pasteboard.h"
#include "platform/SelectionSnapshot.h"
#include "platform/linux/X11SelectionDecoding.h"

namespace platform {

// Reads X selections from the programs that hold them without ever waiting on those programs:
// through an XCB connection of its own, opened at the first read and watched from the main
// loop, with an unmapped window of its own as the requestor of each read. It asks for TARGETS,
// then for each format in turn, large ones in INCR pieces, under the deadlines of
// SelectionSnapshot. Only the X server is waited on, as every X client does.
class X11SelectionReader {
public:
    explicit X11SelectionReader(MainQueue& queue);
    ~X11SelectionReader();
    X11SelectionReader(const X11SelectionReader&) = delete;
    X11SelectionReader& operator=(const X11SelectionReader&) = delete;

    /// Reads `selection` and hands what could be read to `done`, from the main queue. Nothing
    /// can be read without an X server, or from a selection nobody holds.
    void read(Selection selection, x11selection::Scope scope, SelectionSnapshot::Completion done);

private:
    class Connection;
    MainQueue& queue_;
    std::shared_ptr<Connection> connection_;
};

}  // namespace platform
