#include "platform/wayland/PasteKeys.h"

#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <memory>

namespace platform {
namespace {

struct KeyInGroup {
    xkb_keycode_t key;
    xkb_layout_index_t group;
};

// The lowest key code whose first level gives `keysym`, searching every group from the first.
std::optional<KeyInGroup> findKey(xkb_keymap* keymap, xkb_keysym_t keysym) {
    const xkb_layout_index_t groups = xkb_keymap_num_layouts(keymap);
    for (xkb_layout_index_t group = 0; group < groups; ++group) {
        for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap);
             key <= xkb_keymap_max_keycode(keymap); ++key) {
            const xkb_keysym_t* syms = nullptr;
            const int count = xkb_keymap_key_get_syms_by_level(keymap, key, group, 0, &syms);
            if (count == 1 && syms[0] == keysym) {
                return KeyInGroup{key, group};
            }
        }
    }
    return std::nullopt;
}

std::uint32_t maskOf(xkb_keymap* keymap, const char* name) {
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, name);
    return index == XKB_MOD_INVALID ? 0 : std::uint32_t{1} << index;
}

}  // namespace

std::optional<PasteKeys> pasteKeysIn(xkb_keymap* keymap) {
    if (keymap == nullptr) {
        return std::nullopt;
    }
    const auto v = findKey(keymap, XKB_KEY_v);
    const auto control = findKey(keymap, XKB_KEY_Control_L);
    const auto shift = findKey(keymap, XKB_KEY_Shift_L);
    const std::uint32_t controlMask = maskOf(keymap, XKB_MOD_NAME_CTRL);
    const std::uint32_t shiftMask = maskOf(keymap, XKB_MOD_NAME_SHIFT);
    if (!v || !control || !shift || controlMask == 0 || shiftMask == 0) {
        return std::nullopt;
    }
    return PasteKeys{.control = control->key,
                     .shift = shift->key,
                     .v = v->key,
                     .controlMask = controlMask,
                     .shiftMask = shiftMask,
                     .group = v->group};
}

std::string usKeymapText(xkb_context* context) {
    const xkb_rule_names names{
        .rules = "evdev", .model = "pc105", .layout = "us", .variant = "", .options = ""};
    const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS), &xkb_keymap_unref);
    if (!keymap) {
        return {};
    }
    char* text = xkb_keymap_get_as_string(keymap.get(), XKB_KEYMAP_FORMAT_TEXT_V1);
    std::string result = text != nullptr ? text : "";
    std::free(text);
    return result;
}

}  // namespace platform
