#include "platform/wayland/SeatKeymap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <xkbcommon/xkbcommon.h>

#include <cstdlib>

#include <wayland-client.h>

namespace platform {
namespace {

// Far above any real keymap (a full one with several layouts is about 100 KiB): a larger one
// is not read.
constexpr std::uint32_t maximumKeymapSize = 8 * 1024 * 1024;

// Without the focus, only the keymap and the repeat settings ever arrive; the rest must still
// have handlers.
void ignoreEnter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void ignoreLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void ignoreKey(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void ignoreModifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t,
                     std::uint32_t, std::uint32_t) {}
void ignoreRepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

}  // namespace

SeatKeymap::SeatKeymap(WaylandConnection& connection)
    : connection_(connection),
      context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS), &xkb_context_unref),
      keymap_(nullptr, &xkb_keymap_unref) {
    if (context_) {
        keymap_.reset(
            xkb_keymap_new_from_names(context_.get(), nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS));
    }
    if (keymap_) {
        char* text = xkb_keymap_get_as_string(keymap_.get(), XKB_KEYMAP_FORMAT_TEXT_V1);
        text_ = text != nullptr ? text : "";
        std::free(text);
    }
    if (connection_.seat() == nullptr) {
        return;
    }
    static const wl_seat_listener seatListener{.capabilities = &SeatKeymap::seatCapabilities,
                                               .name = &SeatKeymap::seatName};
    wl_seat_add_listener(connection_.seat(), &seatListener, this);
    // The seat tells its capabilities, and then the keyboard its keymap.
    connection_.roundtrip();
    connection_.roundtrip();
}

SeatKeymap::~SeatKeymap() {
    if (keyboard_ != nullptr) {
        wl_keyboard_release(keyboard_);
    }
}

void SeatKeymap::seatCapabilities(void* data, struct wl_seat* seat, std::uint32_t capabilities) {
    auto& self = *static_cast<SeatKeymap*>(data);
    const bool hasKeyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
    if (hasKeyboard && self.keyboard_ == nullptr) {
        static const wl_keyboard_listener keyboardListener{
            .keymap = &SeatKeymap::keyboardKeymap,
            .enter = &ignoreEnter,
            .leave = &ignoreLeave,
            .key = &ignoreKey,
            .modifiers = &ignoreModifiers,
            .repeat_info = &ignoreRepeatInfo,
        };
        self.keyboard_ = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(self.keyboard_, &keyboardListener, data);
    } else if (!hasKeyboard && self.keyboard_ != nullptr) {
        wl_keyboard_release(self.keyboard_);
        self.keyboard_ = nullptr;
    }
}

void SeatKeymap::seatName(void*, struct wl_seat*, const char*) {}

void SeatKeymap::keyboardKeymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd,
                                std::uint32_t size) {
    auto& self = *static_cast<SeatKeymap*>(data);
    if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 || size == 0 || size > maximumKeymapSize) {
        close(fd);
        return;
    }
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (mapped == MAP_FAILED) {
        return;
    }
    // The text ends with a NUL byte, counted in the size.
    std::string text(static_cast<const char*>(mapped), size);
    munmap(mapped, size);
    if (const auto end = text.find('\0'); end != std::string::npos) {
        text.resize(end);
    }
    if (text == self.text_ || !self.context_) {
        return;
    }
    Keymap keymap(
        xkb_keymap_new_from_string(self.context_.get(), text.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                   XKB_KEYMAP_COMPILE_NO_FLAGS),
        &xkb_keymap_unref);
    if (!keymap) {
        return;
    }
    self.keymap_ = std::move(keymap);
    self.text_ = std::move(text);
}

}  // namespace platform
