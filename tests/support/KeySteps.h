#pragma once

// The keyboard of the desktop tests: steps a test script writes one a line, turned into the
// presses and releases of evdev key codes that a person at a US keyboard would make. Each
// desktop carries them to the compositor its own way (a KeySink), so one script reads the
// same on every desktop:
//
//   key COMBO     presses and releases a combination: ctrl+alt+space, Return, alt+s
//   type TEXT     types the ASCII text
//   down KEY      presses KEY and keeps it held (a modifier: shift, ctrl, alt, super)
//   up KEY        releases KEY
//   sleep MS      waits
//
// Keys are xkb keysym names; ctrl, alt, shift and super name the left modifiers.

#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

/// Where the keys go.
class KeySink {
public:
    virtual ~KeySink() = default;
    /// Presses or releases the key with this evdev code.
    virtual void key(std::uint32_t evdevCode, bool pressed) = 0;
    /// Returns once the compositor has every key sent so far.
    virtual void sync() = 0;
};

class KeySteps {
public:
    /// The US layout of the evdev rules, the tests' sessions' layout.
    KeySteps();
    ~KeySteps();
    KeySteps(const KeySteps&) = delete;
    KeySteps& operator=(const KeySteps&) = delete;

    /// Whether the keymap could be made; nothing else works without it.
    bool valid() const { return keymap_ != nullptr; }

    /// Carries out one step; what was wrong with it, when it could not be.
    std::optional<std::string> perform(std::string_view line, KeySink& sink) const;

    /// Carries out each line of `in`, answering each with "ok" or "error: ..." on `out` once the
    /// compositor has it; returns at the end of `in`.
    void run(std::FILE* in, std::FILE* out, KeySink& sink) const;

    /// The evdev code of the key that types `keysym` at level 0 or 1 (with Shift), and whether
    /// it needs Shift.
    std::optional<std::pair<std::uint32_t, bool>> find(xkb_keysym_t keysym) const;

private:
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
};
