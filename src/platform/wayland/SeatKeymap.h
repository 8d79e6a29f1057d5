#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/wayland/WaylandConnection.h"

struct wl_keyboard;
struct xkb_context;
struct xkb_keymap;

namespace platform {

// The keymap of the seat's keyboard as the compositor describes it to every client: the user's
// layouts, options and key codes, sent again whenever they change (a new layout, another
// keyboard typing). Read from a keyboard of our own connection, which never has the focus and
// so learns nothing of what is typed.
class SeatKeymap {
public:
    explicit SeatKeymap(WaylandConnection& connection);
    ~SeatKeymap();
    SeatKeymap(const SeatKeymap&) = delete;
    SeatKeymap& operator=(const SeatKeymap&) = delete;

    /// The compositor's keymap; while the seat has no keyboard (or sent a keymap xkbcommon
    /// cannot read), the one the compositor would make by default (xkbcommon's, from the
    /// XKB_DEFAULT_* variables or a US layout). Null only without xkbcommon's keymap data.
    xkb_keymap* keymap() const { return keymap_.get(); }
    /// The keymap as text, as the compositor sent it.
    const std::string& text() const { return text_; }
    /// The context keymaps are compiled in.
    xkb_context* context() const { return context_.get(); }

private:
    using Context = std::unique_ptr<xkb_context, void (*)(xkb_context*)>;
    using Keymap = std::unique_ptr<xkb_keymap, void (*)(xkb_keymap*)>;

    static void seatCapabilities(void* data, struct wl_seat* seat, std::uint32_t capabilities);
    static void seatName(void* data, struct wl_seat* seat, const char* name);
    static void keyboardKeymap(void* data, wl_keyboard* keyboard, std::uint32_t format,
                               std::int32_t fd, std::uint32_t size);

    WaylandConnection& connection_;
    wl_keyboard* keyboard_ = nullptr;
    Context context_;
    Keymap keymap_;
    std::string text_;
};

}  // namespace platform
