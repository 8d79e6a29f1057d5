#include "platform/wayland/VirtualKeyboardPoster.h"

#include <sys/mman.h>

#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <memory>

#include "platform/FileDescriptor.h"
#include "platform/wayland/PasteKeys.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <wayland-client.h>

namespace platform {
namespace {

// The virtual keyboard takes evdev codes; xkb numbers keys 8 higher.
constexpr std::uint32_t evdevOffset = 8;
constexpr std::uint32_t pressed = WL_KEYBOARD_KEY_STATE_PRESSED;
constexpr std::uint32_t released = WL_KEYBOARD_KEY_STATE_RELEASED;

std::uint32_t milliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// The keymap as the protocol wants it: a file holding the text and its closing NUL byte; -1
// when none could be made.
int keymapFile(const std::string& keymap) {
    FileDescriptor file(memfd_create("zembril-keymap", MFD_CLOEXEC));
    if (!file.valid() ||
        !writeAll(file.get(), std::string_view(keymap.c_str(), keymap.size() + 1))) {
        return -1;
    }
    return file.release();
}

}  // namespace

VirtualKeyboardPoster::VirtualKeyboardPoster(WaylandConnection& connection,
                                             const SeatKeymap& seatKeymap)
    : connection_(connection), seatKeymap_(seatKeymap) {
    // A keyboard that appears makes the compositor take the keyboard focus away from the
    // window that has it and give it back, which a window may take as the user leaving it: the
    // keyboard appears now, not in the middle of a paste.
    if (canType()) {
        useKeymap(pasteKeymap().first);
        connection_.flush();
    }
}

VirtualKeyboardPoster::~VirtualKeyboardPoster() {
    if (keyboard_ != nullptr) {
        zwp_virtual_keyboard_v1_destroy(keyboard_);
        connection_.flush();
    }
}

bool VirtualKeyboardPoster::canType() const {
    return connection_.isAlive() && connection_.virtualKeyboardManager() != nullptr &&
           connection_.seat() != nullptr;
}

bool VirtualKeyboardPoster::useKeymap(const std::string& keymap) {
    if (keyboard_ != nullptr && keymap == keyboardKeymap_) {
        return true;
    }
    const FileDescriptor file(keymapFile(keymap));
    if (!file.valid()) {
        return false;
    }
    if (keyboard_ == nullptr) {
        keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(
            connection_.virtualKeyboardManager(), connection_.seat());
    }
    zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, file.get(),
                                   static_cast<std::uint32_t>(keymap.size() + 1));
    keyboardKeymap_ = keymap;
    return true;
}

std::pair<std::string, std::optional<PasteKeys>> VirtualKeyboardPoster::pasteKeymap() const {
    if (auto keys = pasteKeysIn(seatKeymap_.keymap())) {
        return {seatKeymap_.text(), keys};
    }
    std::string us = usKeymapText(seatKeymap_.context());
    const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        xkb_keymap_new_from_string(seatKeymap_.context(), us.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                   XKB_KEYMAP_COMPILE_NO_FLAGS),
        &xkb_keymap_unref);
    auto keys = pasteKeysIn(keymap.get());
    return {std::move(us), keys};
}

bool VirtualKeyboardPoster::postPaste(PasteKeystroke keystroke) {
    if (!canType()) {
        return false;
    }
    const auto [keymap, keys] = pasteKeymap();
    if (!keys || !useKeymap(keymap)) {
        return false;
    }
    const bool withShift = keystroke == PasteKeystroke::terminal;
    const std::uint32_t held = keys->controlMask | (withShift ? keys->shiftMask : 0);
    const auto key = [this](std::uint32_t code, std::uint32_t state) {
        zwp_virtual_keyboard_v1_key(keyboard_, milliseconds(), code - evdevOffset, state);
    };
    const auto modifiers = [this, &keys](std::uint32_t depressed) {
        zwp_virtual_keyboard_v1_modifiers(keyboard_, depressed, 0, 0, keys->group);
    };
    // The key events change no modifier state by themselves: each change is sent after them.
    key(keys->control, pressed);
    if (withShift) {
        key(keys->shift, pressed);
    }
    modifiers(held);
    key(keys->v, pressed);
    key(keys->v, released);
    if (withShift) {
        key(keys->shift, released);
    }
    key(keys->control, released);
    modifiers(0);
    connection_.flush();
    return true;
}

}  // namespace platform
