#include "platform/wayland/KGlobalAccelShortcuts.h"

#include <gio/gio.h>
#include <xkbcommon/xkbcommon.h>

#include <QCoreApplication>
#include <array>
#include <string>
#include <utility>

#include "platform/wayland/KeyNames.h"

namespace platform {
namespace {

constexpr const char* service = "org.kde.kglobalaccel";
constexpr const char* servicePath = "/kglobalaccel";
constexpr const char* serviceInterface = "org.kde.KGlobalAccel";
constexpr const char* component = "zembril";
constexpr const char* actionPrefix = "picker-";
// kglobalaccel's flags for setShortcut: the action is there now, and these keys replace any
// it had rather than the ones it kept from before.
constexpr guint32 setPresent = 2;
constexpr guint32 noAutoloading = 4;

// Qt's codes for the keys whose keysyms are not their characters.
constexpr std::array<std::pair<std::uint32_t, int>, 20> namedKeys{{
    {XKB_KEY_Escape, Qt::Key_Escape},
    {XKB_KEY_Tab, Qt::Key_Tab},
    {XKB_KEY_ISO_Left_Tab, Qt::Key_Backtab},
    {XKB_KEY_BackSpace, Qt::Key_Backspace},
    {XKB_KEY_Return, Qt::Key_Return},
    {XKB_KEY_KP_Enter, Qt::Key_Enter},
    {XKB_KEY_Insert, Qt::Key_Insert},
    {XKB_KEY_Delete, Qt::Key_Delete},
    {XKB_KEY_Pause, Qt::Key_Pause},
    {XKB_KEY_Print, Qt::Key_Print},
    {XKB_KEY_Home, Qt::Key_Home},
    {XKB_KEY_End, Qt::Key_End},
    {XKB_KEY_Left, Qt::Key_Left},
    {XKB_KEY_Up, Qt::Key_Up},
    {XKB_KEY_Right, Qt::Key_Right},
    {XKB_KEY_Down, Qt::Key_Down},
    {XKB_KEY_Prior, Qt::Key_PageUp},
    {XKB_KEY_Next, Qt::Key_PageDown},
    {XKB_KEY_Menu, Qt::Key_Menu},
    {XKB_KEY_space, Qt::Key_Space},
}};

std::optional<int> qtKeyOf(std::uint32_t keysym) {
    if (keysym >= XKB_KEY_F1 && keysym <= XKB_KEY_F35) {
        return Qt::Key_F1 + static_cast<int>(keysym - XKB_KEY_F1);
    }
    for (const auto& [named, key] : namedKeys) {
        if (named == keysym) {
            return key;
        }
    }
    // Qt names a Latin-1 key by its character, a letter by its capital.
    if ((keysym > XKB_KEY_space && keysym <= XKB_KEY_asciitilde) ||
        (keysym >= XKB_KEY_nobreakspace && keysym <= XKB_KEY_ydiaeresis)) {
        return static_cast<int>(xkb_keysym_to_upper(keysym));
    }
    return std::nullopt;
}

std::string actionName(std::uint32_t id) {
    return actionPrefix + std::to_string(id);
}

// An action's id as kglobalaccel takes it: component, action, and their names in KDE's
// shortcut settings.
GVariant* actionId(std::uint32_t id) {
    const std::string action = actionName(id);
    const std::string friendly =
        QCoreApplication::translate("KGlobalAccelShortcuts", "Open the Emoji Picker").toStdString();
    const std::array<const gchar*, 4> parts{component, action.c_str(), "Zembril", friendly.c_str()};
    return g_variant_new_strv(parts.data(), static_cast<gssize>(parts.size()));
}

}  // namespace

KGlobalAccelShortcuts::KGlobalAccelShortcuts(DesktopBus& bus, const SeatKeymap& keymap)
    : bus_(bus), keymap_(keymap) {}

KGlobalAccelShortcuts::~KGlobalAccelShortcuts() {
    while (!registered_.empty()) {
        unregisterHotkey(*registered_.begin());
    }
}

bool KGlobalAccelShortcuts::isOffered(const DesktopBus& bus) {
    return bus.hasOwner(service);
}

std::optional<int> KGlobalAccelShortcuts::qtCombination(std::uint32_t keysym,
                                                        std::uint32_t carbonModifiers) {
    const auto key = qtKeyOf(keysym);
    if (!key) {
        return std::nullopt;
    }
    int combination = *key;
    const std::array<std::pair<std::uint32_t, int>, 4> modifiers{{
        {carbonModifier::shift, Qt::ShiftModifier},
        {carbonModifier::control, Qt::ControlModifier},
        {carbonModifier::option, Qt::AltModifier},
        {carbonModifier::command, Qt::MetaModifier},
    }};
    for (const auto& [carbon, qt] : modifiers) {
        if ((carbonModifiers & carbon) != 0) {
            combination |= qt;
        }
    }
    return combination;
}

int KGlobalAccelShortcuts::registerHotkey(std::uint32_t keyCode, std::uint32_t carbonModifiers,
                                          std::uint32_t id) {
    const auto keysym = firstKeysym(keymap_.keymap(), keyCode);
    const auto combination = keysym ? qtCombination(*keysym, carbonModifiers) : std::nullopt;
    if (!combination) {
        return 1;
    }
    bus_.call(service, servicePath, serviceInterface, "doRegister",
              g_variant_new("(@as)", actionId(id)), "()");
    const gint32 keys = *combination;
    const Variant reply = bus_.call(
        service, servicePath, serviceInterface, "setShortcut",
        g_variant_new("(@as@aiu)", actionId(id),
                      g_variant_new_fixed_array(G_VARIANT_TYPE_INT32, &keys, 1, sizeof keys),
                      setPresent | noAutoloading),
        "(ai)");
    gsize count = 0;
    const gint32* given = nullptr;
    if (reply) {
        GVariant* array = g_variant_get_child_value(reply.get(), 0);
        given =
            static_cast<const gint32*>(g_variant_get_fixed_array(array, &count, sizeof(gint32)));
        const bool taken = count == 1 && given[0] == keys;
        g_variant_unref(array);
        if (taken) {
            registered_.insert(id);
            if (!presses_.isActive()) {
                presses_ = bus_.subscribe(service, nullptr, "org.kde.kglobalaccel.Component",
                                          "globalShortcutPressed",
                                          [this](GVariant* body) { pressed(body); });
            }
            return 0;
        }
    }
    // Another action holds the keys, or kglobalaccel did not answer: the action goes again.
    bus_.call(service, servicePath, serviceInterface, "unregister",
              g_variant_new("(ss)", component, actionName(id).c_str()), "(b)");
    return 1;
}

void KGlobalAccelShortcuts::unregisterHotkey(std::uint32_t id) {
    if (registered_.erase(id) == 0) {
        return;
    }
    bus_.call(service, servicePath, serviceInterface, "unregister",
              g_variant_new("(ss)", component, actionName(id).c_str()), "(b)");
}

void KGlobalAccelShortcuts::pressed(GVariant* body) {
    const gchar* pressedComponent = nullptr;
    const gchar* action = nullptr;
    gint64 timestamp = 0;
    g_variant_get(body, "(&s&sx)", &pressedComponent, &action, &timestamp);
    const std::string name = action;
    if (std::string(pressedComponent) != component || name.rfind(actionPrefix, 0) != 0 ||
        !handler_) {
        return;
    }
    const std::string number = name.substr(std::string(actionPrefix).size());
    std::uint32_t id = 0;
    for (const char digit : number) {
        if (digit < '0' || digit > '9') {
            return;
        }
        id = id * 10 + static_cast<std::uint32_t>(digit - '0');
    }
    if (registered_.count(id) != 0) {
        handler_(id);
    }
}

}  // namespace platform
