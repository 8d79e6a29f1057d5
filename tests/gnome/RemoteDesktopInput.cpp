// The keyboard of the GNOME tests: a remote desktop session of mutter's own D-Bus service, which
// types by key code. Reads the steps of support/KeySteps.h on standard input.
//
//   gnome-input           types the steps of standard input
//   gnome-input --hold    plugs in the session's keyboard and keeps it there until killed
//
// A headless mutter has no keyboard: its seat gains one when a remote desktop session sends its
// first key, and loses it when that session ends. The key that plugs it in reaches no window
// (clients bind the keyboard only then), so the session keeps one plugged in (--hold) for the
// whole run, as a desk has; the tests' own sessions then lose nothing.
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "support/KeySteps.h"

#include <wayland-client.h>

namespace {

const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
constexpr auto keyboardTimeout = std::chrono::seconds(20);
constexpr auto pollInterval = std::chrono::milliseconds(20);

class RemoteDesktopKeyboard : public KeySink {
public:
    /// Opens and starts a session; `error` says why when it could not.
    explicit RemoteDesktopKeyboard(QString& error) {
        QDBusInterface desktop(service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), service);
        const QDBusReply<QDBusObjectPath> created = desktop.call(QStringLiteral("CreateSession"));
        if (!created.isValid()) {
            error = created.error().message();
            return;
        }
        session_ = std::make_unique<QDBusInterface>(service, created.value().path(),
                                                    service + QStringLiteral(".Session"));
        const QDBusMessage started = session_->call(QStringLiteral("Start"));
        if (started.type() == QDBusMessage::ErrorMessage) {
            error = started.errorMessage();
            session_.reset();
        }
    }

    ~RemoteDesktopKeyboard() override {
        if (session_) {
            session_->call(QStringLiteral("Stop"));
        }
    }

    RemoteDesktopKeyboard(const RemoteDesktopKeyboard&) = delete;
    RemoteDesktopKeyboard& operator=(const RemoteDesktopKeyboard&) = delete;

    bool started() const { return session_ != nullptr; }

    // Each call returns once mutter has queued the key.
    void key(std::uint32_t evdevCode, bool pressed) override {
        const QDBusMessage reply =
            session_->call(QStringLiteral("NotifyKeyboardKeycode"), evdevCode, pressed);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            std::fprintf(stderr, "gnome-input: mutter refused key %u: %s\n", evdevCode,
                         qPrintable(reply.errorMessage()));
        }
    }

    void sync() override {}

private:
    std::unique_ptr<QDBusInterface> session_;
};

void seatCapabilities(void* data, wl_seat*, std::uint32_t capabilities) {
    *static_cast<bool*>(data) = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
}

void seatName(void*, wl_seat*, const char*) {}

void announce(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t) {
    auto& seat = *static_cast<wl_seat**>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && seat == nullptr) {
        seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    }
}

void removed(void*, wl_registry*, std::uint32_t) {}

// Waits until the compositor's seat tells its clients it has a keyboard.
bool seatHasKeyboard() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "gnome-input: no Wayland display\n");
        return false;
    }
    wl_seat* seat = nullptr;
    static const wl_registry_listener registryListener{.global = &announce,
                                                       .global_remove = &removed};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &seat);
    wl_display_roundtrip(display);
    bool keyboard = false;
    if (seat != nullptr) {
        static const wl_seat_listener seatListener{.capabilities = &seatCapabilities,
                                                   .name = &seatName};
        wl_seat_add_listener(seat, &seatListener, &keyboard);
        const auto deadline = std::chrono::steady_clock::now() + keyboardTimeout;
        while (wl_display_roundtrip(display) >= 0 && !keyboard &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(pollInterval);
        }
        wl_seat_destroy(seat);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return keyboard;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const bool hold = argc == 2 && std::strcmp(argv[1], "--hold") == 0;
    if (argc > 1 && !hold) {
        std::fprintf(stderr, "usage: gnome-input [--hold]\n");
        return 2;
    }
    const KeySteps steps;
    if (!steps.valid()) {
        std::fprintf(stderr, "gnome-input: cannot make the US keymap\n");
        return 1;
    }
    QString error;
    RemoteDesktopKeyboard keyboard(error);
    if (!keyboard.started()) {
        std::fprintf(stderr, "gnome-input: mutter opened no remote desktop session: %s\n",
                     qPrintable(error));
        return 1;
    }
    if (!hold) {
        steps.run(stdin, stdout, keyboard);
        return 0;
    }
    steps.perform("key shift", keyboard);
    if (!seatHasKeyboard()) {
        std::fprintf(stderr, "gnome-input: the seat has no keyboard %lld s after a key\n",
                     static_cast<long long>(keyboardTimeout.count()));
        return 1;
    }
    std::printf("the seat has a keyboard\n");
    std::fflush(stdout);
    for (;;) {
        pause();
    }
}
