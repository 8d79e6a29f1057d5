// The keyboard of the KWin tests: KWin's fake input device, which it offers only to a program
// whose desktop entry names org_kde_kwin_fake_input in X-KDE-Wayland-Interfaces (the session
// installs one for this program). Reads the steps of support/KeySteps.h on standard input.
//
//   kwin-input     exits 1 when KWin does not offer it the fake input device
#include <cstdio>
#include <cstring>

#include "fake-input-client-protocol.h"
#include "support/KeySteps.h"

#include <wayland-client.h>

namespace {

// Version 4 brought the keyboard.
constexpr std::uint32_t keyboardVersion = 4;

void announce(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    auto& fakeInput = *static_cast<org_kde_kwin_fake_input**>(data);
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 &&
        version >= keyboardVersion) {
        fakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, keyboardVersion));
    }
}

void removed(void*, wl_registry*, std::uint32_t) {}

class FakeKeyboard : public KeySink {
public:
    FakeKeyboard(wl_display* display, org_kde_kwin_fake_input* fakeInput)
        : display_(display), fakeInput_(fakeInput) {}

    void key(std::uint32_t evdevCode, bool pressed) override {
        org_kde_kwin_fake_input_keyboard_key(
            fakeInput_, evdevCode,
            pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    }

    void sync() override { wl_display_roundtrip(display_); }

private:
    wl_display* display_;
    org_kde_kwin_fake_input* fakeInput_;
};

}  // namespace

int main() {
    const KeySteps steps;
    if (!steps.valid()) {
        std::fprintf(stderr, "kwin-input: cannot make the US keymap\n");
        return 1;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "kwin-input: no Wayland display\n");
        return 1;
    }
    org_kde_kwin_fake_input* fakeInput = nullptr;
    static const wl_registry_listener listener{.global = &announce, .global_remove = &removed};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &fakeInput);
    wl_display_roundtrip(display);
    if (fakeInput == nullptr) {
        std::fprintf(stderr,
                     "kwin-input: the compositor offers no fake input device (version %u) to "
                     "this program: is its desktop entry installed where KWin looks?\n",
                     keyboardVersion);
        wl_display_disconnect(display);
        return 1;
    }
    // KWin 5.27 grants every request; it only wants to be told.
    org_kde_kwin_fake_input_authenticate(fakeInput, "Zembril tests", "types what the tests type");

    FakeKeyboard keyboard(display, fakeInput);
    steps.run(stdin, stdout, keyboard);

    org_kde_kwin_fake_input_destroy(fakeInput);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
