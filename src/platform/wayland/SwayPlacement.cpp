#include "platform/wayland/SwayPlacement.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace platform {

SwayPlacement::SwayPlacement(SwayIpc& ipc) : ipc_(ipc) {
    ipc_.onReload([this] {
        for (const std::string& rule : rules_) {
            ipc_.runCommand(rule);
        }
    });
}

std::string SwayPlacement::criteriaFor(long pid, const std::string& title) {
    std::string pattern;
    for (const char c : title) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = byte >= 0x80 || std::isalnum(byte) != 0 || c == ' ';
        pattern += plain ? c : '.';
    }
    return "[pid=" + std::to_string(pid) + " title=\"^" + pattern + "$\"]";
}

void SwayPlacement::floatAtPointer(const std::string& title) {
    // Quoted, or sway would run the second command at once instead of for the window.
    keep("for_window " + criteriaFor(static_cast<long>(getpid()), title) +
         " \"floating enable, move position cursor\"");
}

void SwayPlacement::neverFocus(const std::string& title) {
    keep("no_focus " + criteriaFor(static_cast<long>(getpid()), title));
}

void SwayPlacement::keep(std::string rule) {
    if (std::find(rules_.begin(), rules_.end(), rule) != rules_.end()) {
        return;
    }
    ipc_.runCommand(rule);
    rules_.push_back(std::move(rule));
}

}  // namespace platform
