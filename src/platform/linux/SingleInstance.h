#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileDescriptor.h"
#include "platform/linux/InstancePaths.h"

class QLocalServer;

namespace platform {

// One running Zembril per user and display (the Wayland compositor's, or the X display's). The
// running instance holds an flock on a lock file for as long as it lives, so a crash never leaves a
// stale lock, and listens on a local socket beside it, through which a later start passes on what
// it was asked to do. Make it after the Qt application object.
class SingleInstance final : public QObject {
public:
    /// What a later start asks the running instance to do: one line on the socket each.
    enum class Request { open, toggle, settings, quit };

    /// A request as it travels, with the activation token the later start was given by the
    /// desktop that started it (XDG_ACTIVATION_TOKEN; empty without one): with it a window the
    /// running instance opens in answer may take the keyboard.
    struct Message {
        Request request = Request::open;
        std::string activationToken;

        bool operator==(const Message&) const = default;
    };

    /// How a claim or a delivery ended.
    enum class Outcome {
        /// This process is now the session's running instance.
        claimed,
        /// The running instance took the request.
        delivered,
        /// No instance runs.
        notRunning,
        /// An instance holds the lock but did not take the request in time.
        noAnswer,
    };

    /// The instance of this session: $WAYLAND_DISPLAY's or else $DISPLAY's, in $XDG_RUNTIME_DIR
    /// or else under /tmp.
    SingleInstance();
    /// The instance at `paths`; none means no folder could be used.
    explicit SingleInstance(std::optional<InstancePaths> paths);
    ~SingleInstance() override;

    /// Becomes the session's running instance (claimed). When another instance runs: if it is
    /// `endingInstance` (a name from processIdentity), waits up to `timeout` for it to end and
    /// then becomes it; otherwise (or when it is still running after the timeout) passes
    /// `request` on to it (delivered or noAnswer). When the lock cannot be made at all (no
    /// writable folder), answers claimed: run rather than refuse.
    Outcome claim(Request request, const std::optional<std::string>& endingInstance,
                  std::chrono::milliseconds timeout);

    /// Passes `request` on to the running instance without ever becoming it: delivered,
    /// notRunning or noAnswer.
    Outcome deliver(Request request);

    /// Called on the main thread for each request a later start passes on.
    std::function<void(const Message&)> onRequest;
    /// The token passed on with this start's request; empty for none.
    std::string activationToken;

    /// The line that carries `message`, without its newline: the request's word ("toggle"),
    /// then a space and the token when there is one and it is one (printable ASCII without
    /// spaces, at most 255 bytes); a token that is not one is left out.
    static std::string lineFor(const Message& message);
    /// The message a line (without its newline) carries; none for anything else.
    static std::optional<Message> messageFrom(std::string_view line);

private:
    enum class LockAttempt { taken, busy, failed };

    bool openLockFile();
    LockAttempt tryLock();
    /// The name the running instance wrote in the lock file; empty when it wrote none.
    std::string holder() const;
    /// Names this process in the lock file it holds.
    void writeHolder();
    void listen();
    void acceptConnections();
    Outcome handOver(Request request) const;

    std::optional<InstancePaths> paths_;
    std::optional<FileDescriptor> lockFile_;
    QLocalServer* server_ = nullptr;
};

}  // namespace platform
