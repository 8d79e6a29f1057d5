#include "platform/wayland/BusNotifications.h"

#include <gio/gio.h>

#include <string>
#include <utility>

namespace platform {
namespace {

constexpr const char* service = "org.freedesktop.Notifications";
constexpr const char* path = "/org/freedesktop/Notifications";
constexpr const char* interface = "org.freedesktop.Notifications";
// The installed desktop entry and icon, by which the desktop names the notification's program.
constexpr const char* programName = "Zembril";
constexpr const char* desktopEntry = "zembril";
constexpr const char* defaultAction = "default";
// Normal, not low: GNOME Shell shows no banner for a notification of low urgency, only a line
// in its list, which the user would not see while typing.
constexpr guchar normalUrgency = 1;

// The body may hold markup (GNOME, KDE, dunst and mako read it): our texts are shown as they
// are.
std::string escaped(const std::string& text) {
    gchar* escapedText = g_markup_escape_text(text.c_str(), static_cast<gssize>(text.size()));
    std::string result(escapedText);
    g_free(escapedText);
    return result;
}

GVariant* notifyArguments(const DesktopNotification& notification, std::uint32_t replaces,
                          bool clickable) {
    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE_STRING_ARRAY);
    if (clickable) {
        // The body says what a click does; where a desktop shows the action as a button, it
        // says it there too.
        g_variant_builder_add(&actions, "s", defaultAction);
        g_variant_builder_add(&actions, "s", notification.body.c_str());
    }
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&hints, "{sv}", "transient", g_variant_new_boolean(TRUE));
    g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(normalUrgency));
    g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(desktopEntry));
    return g_variant_new("(susssasa{sv}i)", programName, replaces, desktopEntry,
                         notification.title.c_str(), escaped(notification.body).c_str(), &actions,
                         &hints, static_cast<gint32>(notification.timeout.count()));
}

}  // namespace

BusNotifications::BusNotifications(const DesktopBus& bus, MainQueue& queue)
    : bus_(bus),
      queue_(queue),
      actions_(bus.subscribe(service, path, interface, "ActionInvoked",
                             [this](GVariant* body) { actionInvoked(body); })) {}

void BusNotifications::show(const DesktopNotification& notification, std::function<void()> onClick,
                            std::function<void()> onFailure) {
    const unsigned number = ++shown_;
    if (!bus_.isConnected()) {
        queue_.async(std::move(onFailure));
        return;
    }
    const bool clickable = static_cast<bool>(onClick);
    bus_.call(service, path, interface, "Notify", notifyArguments(notification, id_, clickable),
              "(u)",
              [this, alive = std::weak_ptr<int>(alive_), number, onClick = std::move(onClick),
               onFailure = std::move(onFailure)](Variant reply) mutable {
                  if (alive.expired()) {
                      return;
                  }
                  if (!reply) {
                      onFailure();
                      return;
                  }
                  if (number == shown_) {
                      g_variant_get(reply.get(), "(u)", &id_);
                      onClick_ = std::move(onClick);
                  }
              });
}

void BusNotifications::actionInvoked(GVariant* body) {
    if (!g_variant_is_of_type(body, G_VARIANT_TYPE("(us)"))) {
        return;
    }
    std::uint32_t id = 0;
    const gchar* action = nullptr;
    g_variant_get(body, "(u&s)", &id, &action);
    if (id == 0 || id != id_ || std::string(action) != defaultAction || !onClick_) {
        return;
    }
    // The action may show the next notification, which sets its own.
    std::exchange(onClick_, nullptr)();
}

}  // namespace platform
