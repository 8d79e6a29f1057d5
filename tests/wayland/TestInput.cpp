// The keyboard and pointer of the sway tests: a virtual keyboard with a full US keymap and a
// virtual pointer, used as a user at a real keyboard and mouse would. One of each serves a whole
// test, as on a real desk: sway moves the focus out and back in when a keyboard is added, which
// a window takes as losing the keyboard.
//
//   wayland-input          reads one step a line from standard input, and answers each with
//                          "ok" (or a line starting "error") once the compositor has it
//     key COMBO     presses and releases a combination: ctrl+alt+space, Return, ctrl+shift+v
//     type TEXT     types the ASCII text
//     down KEY      presses KEY and keeps it held (a modifier: shift, ctrl, alt, super)
//     up KEY        releases KEY
//     click X,Y     moves the pointer to X,Y on the screen and clicks the left button there
//     sleep MS      waits
//
// Keys are xkb keysym names; ctrl, alt, shift and super name the left modifiers. Exits 1 when
// the compositor offers no virtual keyboard or pointer, and at the end of its input.
#include <sys/mman.h>
#include <unistd.h>

#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>

namespace {

constexpr std::uint32_t evdevOffset = 8;
// The left button, as evdev numbers it.
constexpr std::uint32_t leftButton = 0x110;
// The one output of the tests' session.
constexpr std::uint32_t screenWidth = 1280;
constexpr std::uint32_t screenHeight = 800;
// Long enough for a client to see each key as typed by a person, short enough for the tests.
constexpr auto keyInterval = std::chrono::milliseconds(12);

struct Globals {
    wl_seat* seat = nullptr;
    zwp_virtual_keyboard_manager_v1* manager = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
};

std::uint32_t milliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void announce(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t) {
    auto& globals = *static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals.seat == nullptr) {
        globals.seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        globals.manager = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals.pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
}

void removed(void*, wl_registry*, std::uint32_t) {}

class Keyboard {
public:
    Keyboard(wl_display* display, zwp_virtual_keyboard_v1* keyboard, xkb_keymap* keymap)
        : display_(display), keyboard_(keyboard), keymap_(keymap) {}

    // The key code and whether it needs Shift, for a keysym at level 0 or 1 of group 0.
    std::optional<std::pair<xkb_keycode_t, bool>> find(xkb_keysym_t keysym) const {
        for (int level = 0; level < 2; ++level) {
            for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap_);
                 key <= xkb_keymap_max_keycode(keymap_); ++key) {
                const xkb_keysym_t* syms = nullptr;
                if (xkb_keymap_key_get_syms_by_level(
                        keymap_, key, 0, static_cast<xkb_level_index_t>(level), &syms) == 1 &&
                    syms[0] == keysym) {
                    return std::pair{key, level == 1};
                }
            }
        }
        return std::nullopt;
    }

    void press(xkb_keycode_t key, bool down) {
        zwp_virtual_keyboard_v1_key(
            keyboard_, milliseconds(), key - evdevOffset,
            down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
        if (const auto mask = modifierMask(key)) {
            depressed_ = down ? depressed_ | mask : depressed_ & ~mask;
            zwp_virtual_keyboard_v1_modifiers(keyboard_, depressed_, 0, 0, 0);
        }
        wl_display_flush(display_);
        std::this_thread::sleep_for(keyInterval);
    }

    xkb_keymap* keymap() const { return keymap_; }

private:
    std::uint32_t modifierMask(xkb_keycode_t key) const {
        const xkb_keysym_t* syms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap_, key, 0, 0, &syms) != 1) {
            return 0;
        }
        const char* name = nullptr;
        switch (syms[0]) {
            case XKB_KEY_Shift_L:
            case XKB_KEY_Shift_R:
                name = XKB_MOD_NAME_SHIFT;
                break;
            case XKB_KEY_Control_L:
            case XKB_KEY_Control_R:
                name = XKB_MOD_NAME_CTRL;
                break;
            case XKB_KEY_Alt_L:
            case XKB_KEY_Alt_R:
                name = XKB_MOD_NAME_ALT;
                break;
            case XKB_KEY_Super_L:
            case XKB_KEY_Super_R:
                name = XKB_MOD_NAME_LOGO;
                break;
            default:
                return 0;
        }
        return std::uint32_t{1} << xkb_keymap_mod_get_index(keymap_, name);
    }

    wl_display* display_;
    zwp_virtual_keyboard_v1* keyboard_;
    xkb_keymap* keymap_;
    std::uint32_t depressed_ = 0;
};

std::optional<xkb_keysym_t> keysymNamed(std::string_view name) {
    static const std::map<std::string_view, xkb_keysym_t> modifiers{{"ctrl", XKB_KEY_Control_L},
                                                                    {"alt", XKB_KEY_Alt_L},
                                                                    {"shift", XKB_KEY_Shift_L},
                                                                    {"super", XKB_KEY_Super_L}};
    if (const auto found = modifiers.find(name); found != modifiers.end()) {
        return found->second;
    }
    const xkb_keysym_t keysym =
        xkb_keysym_from_name(std::string(name).c_str(), XKB_KEYSYM_NO_FLAGS);
    return keysym == XKB_KEY_NoSymbol ? std::nullopt : std::optional(keysym);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos;
         start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

void click(wl_display* display, zwlr_virtual_pointer_v1* pointer, std::uint32_t x,
           std::uint32_t y) {
    zwlr_virtual_pointer_v1_motion_absolute(pointer, milliseconds(), x, y, screenWidth,
                                            screenHeight);
    zwlr_virtual_pointer_v1_frame(pointer);
    for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
        wl_display_flush(display);
        std::this_thread::sleep_for(keyInterval);
        zwlr_virtual_pointer_v1_button(pointer, milliseconds(), leftButton, state);
        zwlr_virtual_pointer_v1_frame(pointer);
    }
    wl_display_flush(display);
}

// Carries out one step; an error message when it cannot be read.
std::optional<std::string> perform(wl_display* display, Keyboard& keyboard,
                                   zwlr_virtual_pointer_v1* pointer, std::string_view step,
                                   std::string_view argument) {
    if (step == "click") {
        const std::vector<std::string_view> coordinates = split(argument, ',');
        if (coordinates.size() != 2) {
            return "a click without X,Y";
        }
        click(display, pointer,
              static_cast<std::uint32_t>(std::atoi(std::string(coordinates[0]).c_str())),
              static_cast<std::uint32_t>(std::atoi(std::string(coordinates[1]).c_str())));
        return std::nullopt;
    }
    if (step == "sleep") {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::atoi(std::string(argument).c_str())));
        return std::nullopt;
    }
    if (step == "type") {
        const auto shift = keyboard.find(XKB_KEY_Shift_L);
        for (const char c : argument) {
            const xkb_keysym_t keysym =
                c == ' ' ? XKB_KEY_space : xkb_utf32_to_keysym(static_cast<std::uint32_t>(c));
            const auto key = keyboard.find(keysym);
            if (!key || !shift) {
                return "a character the US keymap has not";
            }
            if (key->second) {
                keyboard.press(shift->first, true);
            }
            keyboard.press(key->first, true);
            keyboard.press(key->first, false);
            if (key->second) {
                keyboard.press(shift->first, false);
            }
        }
        return std::nullopt;
    }
    if (step != "key" && step != "down" && step != "up") {
        return "an unknown step";
    }
    std::vector<xkb_keycode_t> keys;
    for (const std::string_view name : split(argument, '+')) {
        const auto keysym = keysymNamed(name);
        const auto key = keysym ? keyboard.find(*keysym) : std::nullopt;
        if (!key) {
            return "a key the US keymap has not";
        }
        keys.push_back(key->first);
    }
    if (step != "up") {
        for (const xkb_keycode_t key : keys) {
            keyboard.press(key, true);
        }
    }
    if (step != "down") {
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
            keyboard.press(*key, false);
        }
    }
    return std::nullopt;
}

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "wayland-input: no Wayland display\n");
        return 1;
    }
    Globals globals;
    static const wl_registry_listener listener{.global = &announce, .global_remove = &removed};
    wl_registry_add_listener(wl_display_get_registry(display), &listener, &globals);
    wl_display_roundtrip(display);
    if (globals.seat == nullptr || globals.manager == nullptr || globals.pointers == nullptr) {
        std::fprintf(stderr,
                     "wayland-input: the compositor offers no virtual keyboard or pointer\n");
        return 1;
    }

    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{
        .rules = "evdev", .model = "pc105", .layout = "us", .variant = "", .options = ""};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    char* text =
        keymap != nullptr ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
    const std::size_t size = text != nullptr ? std::strlen(text) + 1 : 0;
    const int file = memfd_create("keymap", MFD_CLOEXEC);
    if (text == nullptr || file < 0 || write(file, text, size) != static_cast<ssize_t>(size)) {
        std::fprintf(stderr, "wayland-input: cannot make the keymap\n");
        return 1;
    }
    zwp_virtual_keyboard_v1* virtualKeyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.manager, globals.seat);
    zwp_virtual_keyboard_v1_keymap(virtualKeyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, file,
                                   static_cast<std::uint32_t>(size));
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat);
    wl_display_roundtrip(display);
    Keyboard keyboard(display, virtualKeyboard, keymap);

    std::string line;
    for (int c; (c = std::getchar()) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        const auto space = line.find(' ');
        const std::string_view step = std::string_view(line).substr(0, space);
        const std::string_view argument = space == std::string::npos
                                              ? std::string_view()
                                              : std::string_view(line).substr(space + 1);
        const std::optional<std::string> error =
            perform(display, keyboard, pointer, step, argument);
        wl_display_roundtrip(display);
        std::printf("%s\n", error ? ("error: " + *error).c_str() : "ok");
        std::fflush(stdout);
        line.clear();
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwp_virtual_keyboard_v1_destroy(virtualKeyboard);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    std::free(text);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return 0;
}
