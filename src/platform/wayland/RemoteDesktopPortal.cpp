#include "platform/wayland/RemoteDesktopPortal.h"

#include <gio/gio.h>

#include <utility>
#include <vector>

#include "platform/wayland/PasteKeys.h"

namespace platform {
namespace {

constexpr const char* portalService = "org.freedesktop.portal.Desktop";
constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
constexpr const char* remoteDesktop = "org.freedesktop.portal.RemoteDesktop";
// The device types of the portal's remote desktop: the keyboard is the first bit.
constexpr std::uint32_t keyboardDevice = 1;
// The portal's answers: 0 the user allowed it, 1 the user cancelled, 2 it ended otherwise.
constexpr std::uint32_t answeredYes = 0;
// The portal takes evdev codes; xkb numbers keys 8 higher.
constexpr std::uint32_t evdevOffset = 8;

// What the portal names our requests by: our bus name without its colon, dots as underscores.
std::string senderToken(std::string uniqueName) {
    if (!uniqueName.empty() && uniqueName.front() == ':') {
        uniqueName.erase(0, 1);
    }
    for (char& c : uniqueName) {
        if (c == '.') {
            c = '_';
        }
    }
    return uniqueName;
}

// The options of a request: the token its answer is named by, and `more`.
GVariant* options(const std::string& token,
                  std::vector<std::pair<const char*, GVariant*>> more = {}) {
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&builder, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    for (const auto& [key, value] : more) {
        g_variant_builder_add(&builder, "{sv}", key, value);
    }
    return g_variant_builder_end(&builder);
}

}  // namespace

// The one request whose answer is awaited.
struct RemoteDesktopPortal::Request {
    DesktopBus::Subscription response;
};

RemoteDesktopPortal::RemoteDesktopPortal(DesktopBus& bus, const SeatKeymap& seatKeymap)
    : bus_(bus), seatKeymap_(seatKeymap) {
    const Variant reply =
        bus_.call(portalService, portalPath, "org.freedesktop.DBus.Properties", "Get",
                  g_variant_new("(ss)", remoteDesktop, "AvailableDeviceTypes"), "(v)");
    if (!reply) {
        return;
    }
    GVariant* boxed = nullptr;
    g_variant_get(reply.get(), "(v)", &boxed);
    const Variant types(boxed, &g_variant_unref);
    if (g_variant_is_of_type(types.get(), G_VARIANT_TYPE_UINT32) &&
        (g_variant_get_uint32(types.get()) & keyboardDevice) != 0) {
        state_ = State::notAsked;
    }
}

RemoteDesktopPortal::~RemoteDesktopPortal() {
    *alive_ = false;
    closeSession();
}

void RemoteDesktopPortal::ask() {
    if (state_ != State::notAsked && state_ != State::refused) {
        return;
    }
    state_ = State::asking;
    request(
        "CreateSession",
        [](const std::string& token) {
            return g_variant_new(
                "(@a{sv})",
                options(token, {{"session_handle_token", g_variant_new_string("zembril")}}));
        },
        [this](std::uint32_t code, GVariant* results) { createdSession(code, results); });
}

void RemoteDesktopPortal::request(const char* method,
                                  const std::function<GVariant*(const std::string&)>& arguments,
                                  std::function<void(std::uint32_t, GVariant*)> answered) {
    const std::string token = "zembril_" + std::to_string(++requests_);
    const std::string path =
        std::string(portalPath) + "/request/" + senderToken(bus_.uniqueName()) + "/" + token;
    // Listening before asking: the answer may come at once.
    pending_ = std::make_unique<Request>();
    pending_->response =
        bus_.subscribe(nullptr, path.c_str(), "org.freedesktop.portal.Request", "Response",
                       [this, answered = std::move(answered)](GVariant* body) {
                           guint32 code = 2;
                           GVariant* results = nullptr;
                           g_variant_get(body, "(u@a{sv})", &code, &results);
                           const Variant owned(results, &g_variant_unref);
                           // The answer ends the request, and with it this handler: only locals
                           // from here.
                           const auto handler = answered;
                           pending_.reset();
                           handler(code, owned.get());
                       });
    if (!bus_.call(portalService, portalPath, remoteDesktop, method, arguments(token), "(o)")) {
        pending_.reset();
        closeSession();
        state_ = State::refused;
    }
}

void RemoteDesktopPortal::createdSession(std::uint32_t code, GVariant* results) {
    const gchar* handle = nullptr;
    if (code != answeredYes || !g_variant_lookup(results, "session_handle", "&s", &handle)) {
        state_ = State::refused;
        return;
    }
    session_ = handle;
    closed_ = bus_.subscribe(nullptr, session_.c_str(), "org.freedesktop.portal.Session", "Closed",
                             [this](GVariant*) { sessionClosed(); });
    request(
        "SelectDevices",
        [this](const std::string& token) {
            return g_variant_new("(o@a{sv})", session_.c_str(),
                                 options(token, {{"types", g_variant_new_uint32(keyboardDevice)}}));
        },
        [this](std::uint32_t answer, GVariant*) { selectedDevices(answer); });
}

void RemoteDesktopPortal::selectedDevices(std::uint32_t code) {
    if (code != answeredYes) {
        closeSession();
        state_ = State::refused;
        return;
    }
    request(
        "Start",
        [this](const std::string& token) {
            return g_variant_new("(os@a{sv})", session_.c_str(), "", options(token));
        },
        [this](std::uint32_t answer, GVariant* results) { started(answer, results); });
}

void RemoteDesktopPortal::started(std::uint32_t code, GVariant* results) {
    guint32 devices = 0;
    if (code == answeredYes && g_variant_lookup(results, "devices", "u", &devices) &&
        (devices & keyboardDevice) != 0) {
        state_ = State::allowed;
        return;
    }
    closeSession();
    state_ = State::refused;
}

void RemoteDesktopPortal::closeSession() {
    if (!session_.empty()) {
        bus_.send(portalService, session_.c_str(), "org.freedesktop.portal.Session", "Close",
                  nullptr);
    }
    closed_ = {};
    session_.clear();
    keys_.clear();
}

void RemoteDesktopPortal::sessionClosed() {
    closed_ = {};
    session_.clear();
    keys_.clear();
    // The desktop ended it (the user stopped it from the top bar): the next request asks again.
    if (state_ == State::allowed) {
        state_ = State::notAsked;
    }
}

void RemoteDesktopPortal::key(std::uint32_t xkbCode, bool down) {
    keys_.push_back({xkbCode, down});
    typeNextKey();
}

void RemoteDesktopPortal::typeNextKey() {
    if (typing_ || keys_.empty() || session_.empty()) {
        return;
    }
    const KeyChange next = keys_.front();
    keys_.pop_front();
    typing_ = true;
    bus_.call(portalService, portalPath, remoteDesktop, "NotifyKeyboardKeycode",
              g_variant_new("(o@a{sv}iu)", session_.c_str(),
                            g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0),
                            static_cast<gint32>(next.xkbCode - evdevOffset), next.down ? 1U : 0U),
              [this, alive = alive_] {
                  if (*alive) {
                      typing_ = false;
                      typeNextKey();
                  }
              });
}

bool RemoteDesktopPortal::postPaste(PasteKeystroke keystroke) {
    if (state_ != State::allowed) {
        return false;
    }
    const auto keys = pasteKeysIn(seatKeymap_.keymap());
    if (!keys) {
        return false;
    }
    const bool withShift = keystroke == PasteKeystroke::terminal;
    key(keys->control, true);
    if (withShift) {
        key(keys->shift, true);
    }
    key(keys->v, true);
    key(keys->v, false);
    if (withShift) {
        key(keys->shift, false);
    }
    key(keys->control, false);
    return true;
}

}  // namespace platform
