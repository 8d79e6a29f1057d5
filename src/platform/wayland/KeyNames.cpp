#include "platform/wayland/KeyNames.h"

#include <xkbcommon/xkbcommon.h>

#include "platform/KeyCodeTable.h"

namespace platform {

std::optional<std::uint32_t> firstKeysym(xkb_keymap* keymap, std::uint32_t keyCode) {
    const auto scanCode = xKeyOfKeyCode(keyCode);
    const xkb_keysym_t* syms = nullptr;
    if (!scanCode || keymap == nullptr ||
        xkb_keymap_key_get_syms_by_level(keymap, *scanCode, 0, 0, &syms) < 1) {
        return std::nullopt;
    }
    return syms[0];
}

std::string firstKeysymName(xkb_keymap* keymap, std::uint32_t keyCode) {
    const auto keysym = firstKeysym(keymap, keyCode);
    char name[64];
    return keysym && xkb_keysym_get_name(*keysym, name, sizeof name) > 0 ? std::string(name)
                                                                         : std::string("NoSymbol");
}

}  // namespace platform
