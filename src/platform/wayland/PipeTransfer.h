#pragma once

#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "platform/FileDescriptor.h"

class QSocketNotifier;

namespace platform {

// Reads a pipe to its end in Qt's event loop, never waiting on the writer: the bytes a program
// sends for a selection format.
class PipeReader {
public:
    struct Callbacks {
        /// A piece arrived: the writer is still writing.
        std::function<void()> progressed;
        /// The writer closed its end: everything it sent.
        std::function<void(std::string bytes)> finished;
        /// Reading failed, or the writer sent more than maximumSize.
        std::function<void()> failed;
    };

    /// Larger than any clipboard content worth keeping; more is given up.
    static constexpr std::size_t maximumSize = 64 * 1024 * 1024;

    /// Takes `fd` over. The callbacks run from the event loop; the reader may be dropped from
    /// inside one.
    PipeReader(int fd, Callbacks callbacks);
    ~PipeReader();
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

private:
    void readAvailable();

    FileDescriptor fd_;
    Callbacks callbacks_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::string bytes_;
};

// Writes bytes into a pipe in Qt's event loop, never waiting on the reader, and closes it: the
// bytes of a selection format another program asked for. A reader that stops reading is given
// up after `timeout`.
class PipeWriter {
public:
    static constexpr int timeoutMs = 5000;

    /// Takes `fd` over; `finished` runs once, from the event loop, when all was written, the
    /// reader went away or the time ran out.
    PipeWriter(int fd, std::string bytes, std::function<void()> finished);
    ~PipeWriter();
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;

private:
    void writeAvailable();
    void finish();

    FileDescriptor fd_;
    std::string bytes_;
    std::size_t written_ = 0;
    std::function<void()> finished_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer timeout_;
};

}  // namespace platform
