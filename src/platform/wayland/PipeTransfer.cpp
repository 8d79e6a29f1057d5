#include "platform/wayland/PipeTransfer.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t chunkSize = 64 * 1024;

void makeNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) {
        fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    }
}

}  // namespace

PipeReader::PipeReader(int fd, Callbacks callbacks)
    : fd_(fd),
      callbacks_(std::move(callbacks)),
      notifier_(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)) {
    makeNonBlocking(fd);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readAvailable(); });
}

PipeReader::~PipeReader() = default;

void PipeReader::readAvailable() {
    char chunk[chunkSize];
    for (;;) {
        const ssize_t count = ::read(fd_.get(), chunk, sizeof chunk);
        if (count > 0) {
            bytes_.append(chunk, static_cast<std::size_t>(count));
            if (bytes_.size() > maximumSize) {
                notifier_->setEnabled(false);
                const auto failed = callbacks_.failed;
                failed();
                return;
            }
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Copies: a callback may drop the reader, and with it the callbacks.
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const auto progressed = callbacks_.progressed;
            progressed();
            return;
        }
        notifier_->setEnabled(false);
        if (count == 0) {
            const auto finished = callbacks_.finished;
            finished(std::move(bytes_));
        } else {
            const auto failed = callbacks_.failed;
            failed();
        }
        return;
    }
}

PipeWriter::PipeWriter(int fd, std::string bytes, std::function<void()> finished)
    : fd_(fd),
      bytes_(std::move(bytes)),
      finished_(std::move(finished)),
      notifier_(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write)) {
    makeNonBlocking(fd);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { writeAvailable(); });
    timeout_.setSingleShot(true);
    QObject::connect(&timeout_, &QTimer::timeout, [this] { finish(); });
    timeout_.start(timeoutMs);
}

PipeWriter::~PipeWriter() = default;

void PipeWriter::writeAvailable() {
    while (written_ < bytes_.size()) {
        const ssize_t count = ::write(fd_.get(), bytes_.data() + written_,
                                      std::min(chunkSize, bytes_.size() - written_));
        if (count > 0) {
            written_ += static_cast<std::size_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        }
        break;  // the reader went away
    }
    finish();
}

void PipeWriter::finish() {
    notifier_->setEnabled(false);
    timeout_.stop();
    fd_.close();
    if (auto finished = std::exchange(finished_, nullptr)) {
        finished();
    }
}

}  // namespace platform
