#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/KeystrokePoster.h"
#include "platform/wayland/DesktopBus.h"
#include "platform/wayland/SeatKeymap.h"

namespace platform {

// Keystrokes typed through the desktop portal's remote desktop (org.freedesktop.portal.
// RemoteDesktop), the one way GNOME lets a program type into others: the desktop asks the user
// whether the program may control the keyboard ("Allow remote interaction"), and a yes holds
// for one portal session, which is kept for the program's lifetime. Keys go as evdev codes
// (GNOME delivers no keysyms), read in the layout of the seat's keymap.
//
// Portals of version 2 and later remember a yes across sessions with a restore token; the one
// GNOME 43 ships is version 1 and asks at every start.
class RemoteDesktopPortal final : public KeystrokePoster {
public:
    enum class State {
        /// No portal answers, or it offers no keyboard.
        unavailable,
        /// The user has not been asked in this session.
        notAsked,
        /// The question is on the screen.
        asking,
        /// The user allowed it: keys can be typed.
        allowed,
        /// The user refused, or the portal gave up.
        refused,
    };

    RemoteDesktopPortal(DesktopBus& bus, const SeatKeymap& seatKeymap);
    ~RemoteDesktopPortal() override;
    RemoteDesktopPortal(const RemoteDesktopPortal&) = delete;
    RemoteDesktopPortal& operator=(const RemoteDesktopPortal&) = delete;

    State state() const { return state_; }

    /// Asks the user for the keyboard, unless they are being asked or allowed it already; the
    /// state follows their answer.
    void ask();

    /// Ctrl+V, or Ctrl+Shift+V for terminals, once allowed.
    bool postPaste(PasteKeystroke keystroke) override;

private:
    struct Request;

    /// Calls `method` of the portal with the arguments `arguments` makes for the token the
    /// answer will be named by, then hands the answer to `answered`.
    void request(const char* method,
                 const std::function<GVariant*(const std::string& token)>& arguments,
                 std::function<void(std::uint32_t code, GVariant* results)> answered);
    void createdSession(std::uint32_t code, GVariant* results);
    void selectedDevices(std::uint32_t code);
    void started(std::uint32_t code, GVariant* results);
    /// Ends our session, if there is one.
    void closeSession();
    /// The desktop ended our session.
    void sessionClosed();
    /// Types `xkbCode` going down or up once the keys before it are typed.
    void key(std::uint32_t xkbCode, bool down);
    void typeNextKey();

    DesktopBus& bus_;
    const SeatKeymap& seatKeymap_;
    State state_ = State::unavailable;
    std::string session_;
    std::unique_ptr<Request> pending_;
    DesktopBus::Subscription closed_;
    unsigned requests_ = 0;
    struct KeyChange {
        std::uint32_t xkbCode;
        bool down;
    };
    // The portal handles each call in a thread of its own, so that keys sent one after another
    // can reach the desktop in another order (V before Ctrl, or Ctrl left down): each key goes
    // once the portal has answered the one before.
    std::deque<KeyChange> keys_;
    bool typing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
