#include "shortcut/Hotkey.h"

#include <utility>

#include "platform/HotkeyService.h"
#include "platform/KeyEvent.h"

std::uint32_t Hotkey::carbonModifiersFrom(std::uint64_t modifierFlags) {
    namespace flag = platform::modifierFlag;
    namespace carbon = platform::carbonModifier;
    constexpr std::pair<std::uint64_t, std::uint32_t> bits[] = {
        {flag::control, carbon::control},
        {flag::option, carbon::option},
        {flag::shift, carbon::shift},
        {flag::command, carbon::command},
    };
    std::uint32_t mask = 0;
    for (const auto& [eventFlag, carbonBit] : bits) {
        if ((modifierFlags & eventFlag) != 0) {
            mask |= carbonBit;
        }
    }
    return mask;
}
