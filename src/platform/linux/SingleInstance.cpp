#include "platform/linux/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <memory>
#include <thread>
#include <utility>

#include "platform/linux/LineReader.h"
#include "platform/linux/ProcessIdentity.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

using Request = SingleInstance::Request;
using Outcome = SingleInstance::Outcome;

// Activation tokens are short (sway's and KWin's hold a few dozen characters); a longer one
// is not one.
constexpr std::size_t maximumTokenSize = 255;
// Longer than any request with its token: a peer that sends more without ending its line is not
// one of ours.
constexpr std::size_t maximumRequestSize = 16 + maximumTokenSize;
constexpr auto retryInterval = 20ms;
// An instance that holds the lock may be a moment away from listening.
constexpr auto handOverTimeout = 1s;

int remainingMilliseconds(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

QString socketName(const InstancePaths& paths) {
    return QString::fromStdString(paths.socket.string());
}

}  // namespace

SingleInstance::SingleInstance() : SingleInstance(sessionInstancePaths()) {}

SingleInstance::SingleInstance(std::optional<InstancePaths> paths) : paths_(std::move(paths)) {}

SingleInstance::~SingleInstance() {
    // Closing the server removes its socket file. Once the lock is released a new instance may
    // make its own socket at the same path, so the server closes first.
    if (server_ != nullptr) {
        server_->close();
    }
    lockFile_.reset();
}

namespace {

std::string_view wordFor(Request request) {
    switch (request) {
        case Request::open:
            return "open";
        case Request::toggle:
            return "toggle";
        case Request::settings:
            return "settings";
        case Request::quit:
            return "quit";
    }
    return "open";
}

bool isToken(std::string_view token) {
    return !token.empty() && token.size() <= maximumTokenSize &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

}  // namespace

std::string SingleInstance::lineFor(const Message& message) {
    std::string line(wordFor(message.request));
    if (isToken(message.activationToken)) {
        line += ' ' + message.activationToken;
    }
    return line;
}

std::optional<SingleInstance::Message> SingleInstance::messageFrom(std::string_view line) {
    const auto space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    const std::string_view token =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    if (space != std::string_view::npos && !isToken(token)) {
        return std::nullopt;
    }
    for (const Request request :
         {Request::open, Request::toggle, Request::settings, Request::quit}) {
        if (word == wordFor(request)) {
            return Message{.request = request, .activationToken = std::string(token)};
        }
    }
    return std::nullopt;
}

bool SingleInstance::openLockFile() {
    if (!paths_) {
        return false;
    }
    // Close-on-exec: a program this one starts, the instance that replaces it on a relaunch
    // above all, must not inherit the lock and keep it after this process ends.
    lockFile_.emplace(
        ::open(paths_->lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    return lockFile_->valid();
}

Outcome SingleInstance::claim(Request request, const std::optional<std::string>& endingInstance,
                              std::chrono::milliseconds timeout) {
    if (!openLockFile()) {
        return Outcome::claimed;
    }
    auto attempt = tryLock();
    // Only the instance that asked for this start is waited for, and only while it still holds
    // the session: a resume flag left from another time never holds a start up.
    if (attempt == LockAttempt::busy && endingInstance) {
        const auto deadline = Clock::now() + timeout;
        while (attempt == LockAttempt::busy && holder() == *endingInstance &&
               Clock::now() < deadline) {
            std::this_thread::sleep_for(
                std::min<Clock::duration>(retryInterval, deadline - Clock::now()));
            attempt = tryLock();
        }
    }
    switch (attempt) {
        case LockAttempt::taken:
            writeHolder();
            listen();
            return Outcome::claimed;
        case LockAttempt::busy:
            lockFile_.reset();
            return handOver(request);
        case LockAttempt::failed:
            break;
    }
    return Outcome::claimed;
}

Outcome SingleInstance::deliver(Request request) {
    if (!openLockFile()) {
        return Outcome::notRunning;
    }
    const LockAttempt attempt = tryLock();
    // Taking the lock only showed that nothing runs; letting go of it at once leaves the
    // session free for the next start.
    lockFile_.reset();
    return attempt == LockAttempt::busy ? handOver(request) : Outcome::notRunning;
}

std::string SingleInstance::holder() const {
    char buffer[64];
    const ssize_t count = ::pread(lockFile_->get(), buffer, sizeof buffer, 0);
    return count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : std::string();
}

void SingleInstance::writeHolder() {
    // Read by a later start, which waits for this instance only when its resume flag names it.
    const std::string name = thisProcessIdentity();
    if (::ftruncate(lockFile_->get(), 0) == 0) {
        [[maybe_unused]] const ssize_t written =
            ::pwrite(lockFile_->get(), name.data(), name.size(), 0);
    }
}

SingleInstance::LockAttempt SingleInstance::tryLock() {
    while (::flock(lockFile_->get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return LockAttempt::busy;
        }
        if (errno != EINTR) {
            return LockAttempt::failed;
        }
    }
    return LockAttempt::taken;
}

void SingleInstance::listen() {
    // Only the holder of the lock may remove the socket: a file left there now is from an
    // instance that ended without closing its server.
    const QString name = socketName(*paths_);
    QLocalServer::removeServer(name);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        delete server_;
        server_ = nullptr;
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* connection = server_->nextPendingConnection()) {
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        auto reader = std::make_shared<LineReader>(maximumRequestSize);
        connect(connection, &QLocalSocket::readyRead, this, [this, connection, reader] {
            const QByteArray bytes = connection->read(static_cast<qint64>(reader->room()));
            if (!reader->append(
                    std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
                return;
            }
            const auto line = reader->line();
            const std::optional<Message> message = line ? messageFrom(*line) : std::nullopt;
            connection->abort();
            connection->deleteLater();
            if (message && onRequest) {
                onRequest(*message);
            }
        });
    }
}

Outcome SingleInstance::handOver(Request request) const {
    const auto deadline = Clock::now() + handOverTimeout;
    const std::string line =
        lineFor(Message{.request = request, .activationToken = activationToken});
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(socketName(*paths_));
        if (socket.waitForConnected(remainingMilliseconds(deadline))) {
            socket.write(QByteArray(line.data(), static_cast<qsizetype>(line.size())) + '\n');
            socket.waitForBytesWritten(remainingMilliseconds(deadline));
            const bool written = socket.bytesToWrite() == 0;
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState) {
                socket.waitForDisconnected(remainingMilliseconds(deadline));
            }
            return written ? Outcome::delivered : Outcome::noAnswer;
        }
        if (Clock::now() + retryInterval >= deadline) {
            return Outcome::noAnswer;
        }
        std::this_thread::sleep_for(retryInterval);
    }
}

}  // namespace platform
