#pragma once

#include <functional>
#include <memory>
#include <string>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GVariant GVariant;

namespace platform {

/// A reply or signal body, released when it goes.
using Variant = std::unique_ptr<GVariant, void (*)(GVariant*)>;

// The session's D-Bus bus, for what a desktop offers programs there rather than in Wayland
// protocols: KWin's scripting and kglobalaccel on KDE, the desktop portal, GNOME's settings
// daemon. Through GIO, whose signals arrive in Qt's event loop: on Linux that loop runs GLib's
// main context. Calls wait at most callTimeoutMs for their answer, on the main thread.
class DesktopBus {
public:
    static constexpr int callTimeoutMs = 2000;

    /// One signal subscription; unsubscribes when it goes.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(GDBusConnection* connection, unsigned id) : connection_(connection), id_(id) {}
        ~Subscription();
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

        /// Whether signals arrive through it.
        bool isActive() const { return connection_ != nullptr; }

    private:
        GDBusConnection* connection_ = nullptr;
        unsigned id_ = 0;
    };

    DesktopBus();
    ~DesktopBus();
    DesktopBus(const DesktopBus&) = delete;
    DesktopBus& operator=(const DesktopBus&) = delete;

    /// Whether the session has a bus and we are on it.
    bool isConnected() const { return connection_ != nullptr; }
    /// Our name on the bus (":1.42"); empty without a bus.
    std::string uniqueName() const;
    /// Whether a program owns `name` now.
    bool hasOwner(const char* name) const;

    /// Calls `method` with `arguments` (a floating tuple, taken; null for none) and waits for
    /// the answer: its body, of type `replyType`, or null when there is none (no bus, an error,
    /// no answer in time, another type).
    Variant call(const char* service, const char* path, const char* interface, const char* method,
                 GVariant* arguments, const char* replyType) const;
    /// Calls `method` without waiting for its answer; calls made so far reach the service in
    /// the order they were made.
    void send(const char* service, const char* path, const char* interface, const char* method,
              GVariant* arguments) const;
    /// Calls `method` without waiting; `done` runs from the event loop once the service has
    /// answered or the call has failed (no bus, an error, no answer in time). A service that
    /// handles each call in a thread of its own may act on calls sent one after another in any
    /// order: a call made from the `done` of the one before is acted on after it.
    void call(const char* service, const char* path, const char* interface, const char* method,
              GVariant* arguments, std::function<void()> done) const;
    /// Calls `method` as the call above does, and hands `done` the answer's body, of type
    /// `replyType`, or null when there is none (no bus, an error, no answer in time, another
    /// type). Without a bus, `done` runs from inside this call.
    void call(const char* service, const char* path, const char* interface, const char* method,
              GVariant* arguments, const char* replyType,
              std::function<void(Variant reply)> done) const;
    /// Hands `handler` the body of every signal `member` of `interface` that `sender` emits on
    /// `path`, for as long as the subscription lives.
    Subscription subscribe(const char* sender, const char* path, const char* interface,
                           const char* member, std::function<void(GVariant* body)> handler) const;

private:
    GDBusConnection* connection_ = nullptr;
};

}  // namespace platform
