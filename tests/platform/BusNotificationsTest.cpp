// The desktop's notifications as the program reaches them over D-Bus: a private bus, and a
// notification service on it that records what it is sent.
#include "platform/wayland/BusNotifications.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ChildProcess.h"
#include "platform/fake/FakeMainQueue.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Runs GLib's main loop, where the bus delivers answers and signals, until `done` or a generous
// limit, which is a failure, not a timing check.
bool runUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < limit) {
        if (g_main_context_iteration(nullptr, FALSE) == FALSE) {
            std::this_thread::sleep_for(1ms);
        }
    }
    return done();
}

// Handles everything the service has sent so far: its answer to a ping comes after it.
void drain() {
    GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    GVariant* reply = g_dbus_connection_call_sync(
        connection, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
        "org.freedesktop.DBus.Peer", "Ping", nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
        nullptr);
    if (reply != nullptr) {
        g_variant_unref(reply);
    }
    g_object_unref(connection);
    while (g_main_context_iteration(nullptr, FALSE) != FALSE) {
    }
}

// A session bus of the test's own, made this process's session bus before anything connects.
class PrivateBus {
public:
    PrivateBus() {
        std::string line;
        char c = 0;
        while (read(daemon_.output(), &c, 1) == 1 && c != '\n') {
            line += c;
        }
        address = line;
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    }

    std::string address;

private:
    static std::string daemonPath() {
        gchar* path = g_find_program_in_path("dbus-daemon");
        const std::string found = path != nullptr ? path : "dbus-daemon";
        g_free(path);
        return found;
    }

    test::ChildProcess daemon_{{daemonPath(), "--session", "--nofork", "--print-address=1"}};
};

constexpr const char* serviceXml = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  </interface>
</node>)";

// What one Notify call carried.
struct Received {
    std::string appName;
    std::uint32_t replaces = 0;
    std::string summary;
    std::string body;
    std::vector<std::string> actions;
    bool transient = false;
    int urgency = -1;
    std::string desktopEntry;
    std::int32_t timeout = 0;
};

// The desktop's notification service: numbers each notification from 7 on and answers with
// that number, or with an error while `refuses`.
class NotificationService {
public:
    explicit NotificationService(const std::string& address) {
        GError* error = nullptr;
        connection_ = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        EXPECT_NE(connection_, nullptr) << address << ": " << (error ? error->message : "");
        g_clear_error(&error);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(serviceXml, nullptr);
        static const GDBusInterfaceVTable vtable{
            &NotificationService::handle, nullptr, nullptr, {}};
        g_dbus_connection_register_object(connection_, "/org/freedesktop/Notifications",
                                          node->interfaces[0], &vtable, this, nullptr, nullptr);
        g_dbus_node_info_unref(node);
        GVariant* reply = g_dbus_connection_call_sync(
            connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 0u), nullptr,
            G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        g_variant_unref(reply);
    }
    ~NotificationService() { g_object_unref(connection_); }
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    /// Gives the service's name up, as a desktop without notifications has it.
    void leave() {
        GVariant* reply = g_dbus_connection_call_sync(
            connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "ReleaseName", g_variant_new("(s)", "org.freedesktop.Notifications"), nullptr,
            G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        g_variant_unref(reply);
    }

    void invoke(std::uint32_t id, const char* action) {
        g_dbus_connection_emit_signal(connection_, nullptr, "/org/freedesktop/Notifications",
                                      "org.freedesktop.Notifications", "ActionInvoked",
                                      g_variant_new("(us)", id, action), nullptr);
        g_dbus_connection_flush_sync(connection_, nullptr, nullptr);
    }

    std::vector<Received> received;
    bool refuses = false;

private:
    static void handle(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto& self = *static_cast<NotificationService*>(data);
        if (self.refuses) {
            g_dbus_method_invocation_return_dbus_error(
                invocation, "org.freedesktop.DBus.Error.Failed", "no notifications now");
            return;
        }
        Received call;
        const gchar *appName = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        GVariantIter* actions = nullptr;
        GVariant* hints = nullptr;
        g_variant_get(parameters, "(&su&s&s&sas@a{sv}i)", &appName, &call.replaces, &icon, &summary,
                      &body, &actions, &hints, &call.timeout);
        call.appName = appName;
        call.summary = summary;
        call.body = body;
        const gchar* action = nullptr;
        while (g_variant_iter_next(actions, "&s", &action)) {
            call.actions.emplace_back(action);
        }
        g_variant_iter_free(actions);
        gboolean transient = FALSE;
        guchar urgency = 0;
        const gchar* entry = nullptr;
        call.transient = g_variant_lookup(hints, "transient", "b", &transient) && transient;
        if (g_variant_lookup(hints, "urgency", "y", &urgency)) {
            call.urgency = urgency;
        }
        if (g_variant_lookup(hints, "desktop-entry", "&s", &entry)) {
            call.desktopEntry = entry;
        }
        g_variant_unref(hints);
        self.received.push_back(call);
        g_dbus_method_invocation_return_value(
            invocation, g_variant_new("(u)", static_cast<std::uint32_t>(6 + self.received.size())));
    }

    GDBusConnection* connection_ = nullptr;
};

class BusNotificationsTest : public testing::Test {
protected:
    PrivateBus privateBus;
    NotificationService service{privateBus.address};
    DesktopBus bus;
    FakeMainQueue queue;
    BusNotifications notifications{bus, queue};
    int clicks = 0;
    int failures = 0;
    std::function<void()> countClick = [this] { ++clicks; };
    std::function<void()> countFailure = [this] { ++failures; };

    // Shows a notification and waits until the service has it.
    void show(const DesktopNotification& notification, std::function<void()> onClick) {
        const std::size_t before = service.received.size();
        notifications.show(notification, std::move(onClick), countFailure);
        ASSERT_TRUE(runUntil([&] { return service.received.size() > before; }));
    }
};

TEST_F(BusNotificationsTest, ANotificationIsTransientClickableAndReplacesTheOneBefore) {
    ASSERT_TRUE(bus.isConnected());
    show({.title = "Copied 🐱 — paste it with Ctrl+V",
          .body = "Click to let <Zembril> & co paste",
          .timeout = 5s},
         countClick);
    drain();
    show({.title = "Settings can't be saved", .body = "Kept", .timeout = 8s}, nullptr);

    ASSERT_EQ(service.received.size(), 2u);
    const Received& first = service.received[0];
    EXPECT_EQ(first.appName, "Zembril");
    EXPECT_EQ(first.desktopEntry, "zembril");
    EXPECT_EQ(first.summary, "Copied 🐱 — paste it with Ctrl+V");
    // The body is markup to the desktop: the text shows as it is.
    EXPECT_EQ(first.body, "Click to let &lt;Zembril&gt; &amp; co paste");
    EXPECT_EQ(first.actions,
              (std::vector<std::string>{"default", "Click to let <Zembril> & co paste"}));
    EXPECT_TRUE(first.transient);
    EXPECT_EQ(first.urgency, 1) << "GNOME shows no banner for a low urgency";
    EXPECT_EQ(first.timeout, 5000);
    EXPECT_EQ(first.replaces, 0u);

    const Received& second = service.received[1];
    EXPECT_TRUE(second.actions.empty()) << "without a click, nothing to click";
    EXPECT_EQ(second.timeout, 8000);
    EXPECT_EQ(second.replaces, 7u) << "the first, as the service numbered it";
    drain();
    EXPECT_EQ(failures, 0);
}

TEST_F(BusNotificationsTest, OnlyTheDefaultActionOfTheLatestNotificationRunsItsClickOnce) {
    show({.title = "First", .body = "one", .timeout = 5s}, countClick);
    drain();
    show({.title = "Second", .body = "two", .timeout = 5s}, countClick);
    drain();

    service.invoke(7, "default");
    service.invoke(8, "other");
    drain();
    EXPECT_EQ(clicks, 0) << "the one replaced, or another action";

    service.invoke(8, "default");
    service.invoke(8, "default");
    drain();
    EXPECT_EQ(clicks, 1);
}

TEST_F(BusNotificationsTest, ANotificationTheServiceRefusesOrNoServiceTakesIsAFailure) {
    const struct {
        const char* when;
        std::function<void(NotificationService&)> prepare;
    } cases[] = {{"the service refuses", [](NotificationService& s) { s.refuses = true; }},
                 {"no service", [](NotificationService& s) { s.leave(); }}};
    for (const auto& [when, prepare] : cases) {
        SCOPED_TRACE(when);
        failures = 0;
        prepare(service);

        notifications.show({.title = "Copied", .body = "Click", .timeout = 5s}, countClick,
                           countFailure);
        EXPECT_EQ(failures, 0) << "never from inside the call";
        EXPECT_TRUE(runUntil([&] { return failures == 1; }));
    }
}

}  // namespace
}  // namespace platform
