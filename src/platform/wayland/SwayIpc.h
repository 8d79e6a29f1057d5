#pragma once

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLocalSocket;

namespace platform {

// sway's IPC socket (SWAYSOCK), spoken as sway speaks it: each message the text "i3-ipc", the
// payload's length and the message's type, both 32-bit in the machine's byte order, then the
// payload (JSON). Commands are sent without waiting for their answers, which are checked as they
// arrive; events come on the same socket once subscribed.
class SwayIpc {
public:
    /// Connects to the socket SWAYSOCK names; see isConnected.
    SwayIpc();
    ~SwayIpc();
    SwayIpc(const SwayIpc&) = delete;
    SwayIpc& operator=(const SwayIpc&) = delete;

    /// Whether sway answers: it runs, and runs this session.
    bool isConnected() const;
    /// Runs `command` as a line of sway's configuration would; a refusal is logged.
    void runCommand(const std::string& command);
    /// Calls `onReload` each time sway has read its configuration again, which forgets the
    /// commands run before.
    void onReload(std::function<void()> onReload);

private:
    /// One message as it goes over the socket.
    static QByteArray message(std::uint32_t type, const QByteArray& payload);

    void readMessages();
    void handle(std::uint32_t type, const QByteArray& payload);

    std::unique_ptr<QLocalSocket> socket_;
    QByteArray received_;
    std::function<void()> onReload_;
};

}  // namespace platform
