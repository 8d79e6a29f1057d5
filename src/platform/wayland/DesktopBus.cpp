#include "platform/wayland/DesktopBus.h"

#include <gio/gio.h>

#include <memory>
#include <utility>

namespace platform {
namespace {

Variant owned(GVariant* value) {
    return Variant(value, &g_variant_unref);
}

void deliver(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
             GVariant* body, gpointer data) {
    (*static_cast<std::function<void(GVariant*)>*>(data))(body);
}

void forget(gpointer data) {
    delete static_cast<std::function<void(GVariant*)>*>(data);
}

}  // namespace

DesktopBus::Subscription::~Subscription() {
    if (connection_ != nullptr) {
        g_dbus_connection_signal_unsubscribe(connection_, id_);
    }
}

DesktopBus::Subscription::Subscription(Subscription&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)), id_(other.id_) {}

DesktopBus::Subscription& DesktopBus::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        if (connection_ != nullptr) {
            g_dbus_connection_signal_unsubscribe(connection_, id_);
        }
        connection_ = std::exchange(other.connection_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

DesktopBus::DesktopBus() : connection_(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {}

DesktopBus::~DesktopBus() {
    if (connection_ != nullptr) {
        g_object_unref(connection_);
    }
}

std::string DesktopBus::uniqueName() const {
    const gchar* name =
        connection_ != nullptr ? g_dbus_connection_get_unique_name(connection_) : nullptr;
    return name != nullptr ? name : "";
}

bool DesktopBus::hasOwner(const char* name) const {
    const Variant reply =
        call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
             "NameHasOwner", g_variant_new("(s)", name), "(b)");
    gboolean owned = FALSE;
    if (reply) {
        g_variant_get(reply.get(), "(b)", &owned);
    }
    return owned != FALSE;
}

Variant DesktopBus::call(const char* service, const char* path, const char* interface,
                         const char* method, GVariant* arguments, const char* replyType) const {
    if (connection_ == nullptr) {
        if (arguments != nullptr) {
            g_variant_unref(g_variant_ref_sink(arguments));
        }
        return owned(nullptr);
    }
    return owned(g_dbus_connection_call_sync(
        connection_, service, path, interface, method, arguments, G_VARIANT_TYPE(replyType),
        G_DBUS_CALL_FLAGS_NONE, callTimeoutMs, nullptr, nullptr));
}

void DesktopBus::send(const char* service, const char* path, const char* interface,
                      const char* method, GVariant* arguments) const {
    if (connection_ == nullptr) {
        if (arguments != nullptr) {
            g_variant_unref(g_variant_ref_sink(arguments));
        }
        return;
    }
    g_dbus_connection_call(connection_, service, path, interface, method, arguments, nullptr,
                           G_DBUS_CALL_FLAGS_NONE, callTimeoutMs, nullptr, nullptr, nullptr);
}

void DesktopBus::call(const char* service, const char* path, const char* interface,
                      const char* method, GVariant* arguments, std::function<void()> done) const {
    if (connection_ == nullptr) {
        if (arguments != nullptr) {
            g_variant_unref(g_variant_ref_sink(arguments));
        }
        done();
        return;
    }
    g_dbus_connection_call(
        connection_, service, path, interface, method, arguments, nullptr, G_DBUS_CALL_FLAGS_NONE,
        callTimeoutMs, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            const std::unique_ptr<std::function<void()>> then(
                static_cast<std::function<void()>*>(data));
            GVariant* reply =
                g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
            if (reply != nullptr) {
                g_variant_unref(reply);
            }
            (*then)();
        },
        new std::function<void()>(std::move(done)));
}

void DesktopBus::call(const char* service, const char* path, const char* interface,
                      const char* method, GVariant* arguments, const char* replyType,
                      std::function<void(Variant reply)> done) const {
    if (connection_ == nullptr) {
        if (arguments != nullptr) {
            g_variant_unref(g_variant_ref_sink(arguments));
        }
        done(owned(nullptr));
        return;
    }
    using Done = std::function<void(Variant)>;
    g_dbus_connection_call(
        connection_, service, path, interface, method, arguments, G_VARIANT_TYPE(replyType),
        G_DBUS_CALL_FLAGS_NONE, callTimeoutMs, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            const std::unique_ptr<Done> then(static_cast<Done*>(data));
            (*then)(
                owned(g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr)));
        },
        new Done(std::move(done)));
}

DesktopBus::Subscription DesktopBus::subscribe(const char* sender, const char* path,
                                               const char* interface, const char* member,
                                               std::function<void(GVariant*)> handler) const {
    if (connection_ == nullptr) {
        return {};
    }
    auto* data = new std::function<void(GVariant*)>(std::move(handler));
    const unsigned id =
        g_dbus_connection_signal_subscribe(connection_, sender, interface, member, path, nullptr,
                                           G_DBUS_SIGNAL_FLAGS_NONE, &deliver, data, &forget);
    return {connection_, id};
}

}  // namespace platform
