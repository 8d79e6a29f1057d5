#include "support/KeySteps.h"

#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>
#include <vector>

namespace {

// xkb numbers keys 8 above the kernel's evdev codes.
constexpr std::uint32_t xkbOffset = 8;

std::optional<xkb_keysym_t> keysymNamed(std::string_view name) {
    static const std::map<std::string_view, xkb_keysym_t> modifiers{{"ctrl", XKB_KEY_Control_L},
                                                                    {"alt", XKB_KEY_Alt_L},
                                                                    {"shift", XKB_KEY_Shift_L},
                                                                    {"super", XKB_KEY_Super_L}};
    if (const auto modifier = modifiers.find(name); modifier != modifiers.end()) {
        return modifier->second;
    }
    const std::string text(name);
    xkb_keysym_t keysym = xkb_keysym_from_name(text.c_str(), XKB_KEYSYM_NO_FLAGS);
    if (keysym == XKB_KEY_NoSymbol) {
        keysym = xkb_keysym_from_name(text.c_str(), XKB_KEYSYM_CASE_INSENSITIVE);
    }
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

}  // namespace

KeySteps::KeySteps() {
    context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (context_ == nullptr) {
        return;
    }
    const xkb_rule_names names{
        .rules = "evdev", .model = "pc105", .layout = "us", .variant = "", .options = ""};
    keymap_ = xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
}

KeySteps::~KeySteps() {
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

std::optional<std::pair<std::uint32_t, bool>> KeySteps::find(xkb_keysym_t keysym) const {
    for (xkb_level_index_t level = 0; level < 2; ++level) {
        for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap_);
             key <= xkb_keymap_max_keycode(keymap_); ++key) {
            const xkb_keysym_t* syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap_, key, 0, level, &syms) == 1 &&
                syms[0] == keysym) {
                return std::pair{key - xkbOffset, level == 1};
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> KeySteps::perform(std::string_view line, KeySink& sink) const {
    const auto space = line.find(' ');
    const std::string_view step = line.substr(0, space);
    const std::string_view argument =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);

    if (step == "sleep") {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::atoi(std::string(argument).c_str())));
        return std::nullopt;
    }
    if (step == "type") {
        const auto shift = find(XKB_KEY_Shift_L);
        for (const char c : argument) {
            const auto key = find(xkb_utf32_to_keysym(static_cast<std::uint32_t>(c)));
            if (!key || !shift) {
                return "the US keymap has no key for '" + std::string(1, c) + "'";
            }
            if (key->second) {
                sink.key(shift->first, true);
            }
            sink.key(key->first, true);
            sink.key(key->first, false);
            if (key->second) {
                sink.key(shift->first, false);
            }
        }
        sink.sync();
        return std::nullopt;
    }
    if (step != "key" && step != "down" && step != "up") {
        return "no step is named \"" + std::string(step) + "\"";
    }
    std::vector<std::uint32_t> keys;
    for (const std::string_view name : split(argument, '+')) {
        const auto keysym = keysymNamed(name);
        const auto key = keysym ? find(*keysym) : std::nullopt;
        if (!key) {
            return "the US keymap has no key \"" + std::string(name) + "\"";
        }
        keys.push_back(key->first);
    }
    if (step != "up") {
        for (const std::uint32_t key : keys) {
            sink.key(key, true);
        }
    }
    if (step != "down") {
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
            sink.key(*key, false);
        }
    }
    sink.sync();
    return std::nullopt;
}

void KeySteps::run(std::FILE* in, std::FILE* out, KeySink& sink) const {
    std::string line;
    for (int c; (c = std::fgetc(in)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        const std::optional<std::string> error = perform(line, sink);
        std::fprintf(out, "%s\n", error ? ("error: " + *error).c_str() : "ok");
        std::fflush(out);
        line.clear();
    }
}
