#include "platform/wayland/WaylandKeyboardLayout.h"

#include <xkbcommon/xkbcommon.h>

#include <memory>

#include "platform/KeyCodeTable.h"
#include "platform/KeyEvent.h"

namespace platform {
namespace {

using State = std::unique_ptr<xkb_state, decltype(&xkb_state_unref)>;

xkb_mod_mask_t maskOf(xkb_keymap* keymap, const char* name) {
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, name);
    return index == XKB_MOD_INVALID ? 0 : xkb_mod_mask_t{1} << index;
}

std::optional<std::string> typed(xkb_state* state, xkb_keycode_t key) {
    char buffer[64];
    const int length = xkb_state_key_get_utf8(state, key, buffer, sizeof buffer);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) {
        return std::nullopt;
    }
    return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace

std::uint16_t WaylandKeyboardLayout::keyCodeOf(std::uint32_t scanCode) const {
    return keyCodeOfXKey(scanCode).value_or(keyCode::unknown);
}

std::optional<std::string> WaylandKeyboardLayout::charactersAtShiftLevel(
    std::uint32_t scanCode, std::uint32_t nativeModifiers, std::uint32_t keysym) {
    xkb_keymap* keymap = keymap_.keymap();
    if (keymap == nullptr) {
        return std::nullopt;
    }
    const State state(xkb_state_new(keymap), &xkb_state_unref);
    if (!state) {
        return std::nullopt;
    }
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, scanCode);
    for (xkb_layout_index_t group = 0; group < groups && keysym != XKB_KEY_NoSymbol; ++group) {
        xkb_state_update_mask(state.get(), nativeModifiers, 0, 0, 0, 0, group);
        if (xkb_state_key_get_one_sym(state.get(), scanCode) == keysym) {
            groupInUse_ = group;
            break;
        }
    }
    const xkb_mod_mask_t depressed = nativeModifiers & maskOf(keymap, XKB_MOD_NAME_SHIFT);
    // Num Lock counts like Caps Lock: with it on, the keypad types its digits.
    const xkb_mod_mask_t locked =
        nativeModifiers & (maskOf(keymap, XKB_MOD_NAME_CAPS) | maskOf(keymap, XKB_MOD_NAME_NUM));
    xkb_state_update_mask(state.get(), depressed, 0, locked, 0, 0, groupInUse_);
    return typed(state.get(), scanCode);
}

std::optional<std::string> WaylandKeyboardLayout::baseCharacters(std::uint16_t keyCode) {
    const auto scanCode = xKeyOfKeyCode(keyCode);
    xkb_keymap* keymap = keymap_.keymap();
    if (!scanCode || keymap == nullptr) {
        return std::nullopt;
    }
    const State state(xkb_state_new(keymap), &xkb_state_unref);
    if (!state) {
        return std::nullopt;
    }
    xkb_state_update_mask(state.get(), 0, 0, 0, 0, 0, groupInUse_);
    return typed(state.get(), *scanCode);
}

bool WaylandKeyboardLayout::capsLockIsOn(std::uint32_t nativeModifiers) const {
    xkb_keymap* keymap = keymap_.keymap();
    return keymap != nullptr && (nativeModifiers & maskOf(keymap, XKB_MOD_NAME_CAPS)) != 0;
}

}  // namespace platform
