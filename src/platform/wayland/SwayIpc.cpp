#include "platform/wayland/SwayIpc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(swayLog, "zembril.sway")

constexpr char magic[] = "i3-ipc";
constexpr qsizetype magicSize = sizeof magic - 1;
constexpr qsizetype headerSize = magicSize + 2 * sizeof(std::uint32_t);
// Message types, and the bit that marks an event.
constexpr std::uint32_t runCommandType = 0;
constexpr std::uint32_t subscribeType = 2;
constexpr std::uint32_t eventBit = 0x80000000;
constexpr std::uint32_t workspaceEvent = eventBit | 0;
// sway's answers are small; a longer one means we lost the thread of the stream.
constexpr std::uint32_t maximumPayload = 16 * 1024 * 1024;
constexpr int connectTimeoutMs = 500;

std::uint32_t readWord(const char* bytes) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

}  // namespace

SwayIpc::SwayIpc() {
    const char* path = std::getenv("SWAYSOCK");
    if (path == nullptr || *path == '\0') {
        return;
    }
    socket_ = std::make_unique<QLocalSocket>();
    socket_->connectToServer(QString::fromLocal8Bit(path));
    // A local socket connects at once or not at all; the wait bounds a sway that hangs.
    if (!socket_->waitForConnected(connectTimeoutMs)) {
        socket_.reset();
        return;
    }
    QObject::connect(socket_.get(), &QLocalSocket::readyRead, [this] { readMessages(); });
}

SwayIpc::~SwayIpc() = default;

bool SwayIpc::isConnected() const {
    return socket_ && socket_->state() == QLocalSocket::ConnectedState;
}

QByteArray SwayIpc::message(std::uint32_t type, const QByteArray& payload) {
    QByteArray bytes(magic, magicSize);
    const auto length = static_cast<std::uint32_t>(payload.size());
    bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    bytes.append(reinterpret_cast<const char*>(&type), sizeof type);
    bytes.append(payload);
    return bytes;
}

void SwayIpc::runCommand(const std::string& command) {
    if (isConnected()) {
        socket_->write(message(runCommandType, QByteArray::fromStdString(command)));
        socket_->flush();
    }
}

void SwayIpc::onReload(std::function<void()> onReload) {
    onReload_ = std::move(onReload);
    if (isConnected()) {
        socket_->write(message(subscribeType, R"(["workspace"])"));
        socket_->flush();
    }
}

void SwayIpc::readMessages() {
    received_.append(socket_->readAll());
    while (received_.size() >= headerSize) {
        if (!received_.startsWith(QByteArray(magic, magicSize))) {
            qCWarning(swayLog) << "sway's IPC sent something else than a message; closing it";
            socket_->abort();
            return;
        }
        const std::uint32_t length = readWord(received_.constData() + magicSize);
        const std::uint32_t type = readWord(received_.constData() + magicSize + 4);
        if (length > maximumPayload) {
            socket_->abort();
            return;
        }
        if (received_.size() < headerSize + static_cast<qsizetype>(length)) {
            return;
        }
        const QByteArray payload = received_.mid(headerSize, length);
        received_.remove(0, headerSize + static_cast<qsizetype>(length));
        handle(type, payload);
    }
}

void SwayIpc::handle(std::uint32_t type, const QByteArray& payload) {
    const QJsonDocument document = QJsonDocument::fromJson(payload);
    if (type == workspaceEvent) {
        if (document.object().value("change").toString() == "reload" && onReload_) {
            onReload_();
        }
        return;
    }
    if (type == runCommandType) {
        for (const QJsonValue& outcome : document.array()) {
            if (!outcome.toObject().value("success").toBool()) {
                qCWarning(swayLog)
                    << "sway refused a command:" << outcome.toObject().value("error").toString();
            }
        }
    }
}

}  // namespace platform
