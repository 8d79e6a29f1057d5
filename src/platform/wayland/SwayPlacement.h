#pragma once

#include <string>
#include <vector>

#include "platform/wayland/SwayIpc.h"
#include "platform/wayland/WindowPlacement.h"

namespace platform {

// Where sway opens this program's panels: it places every window itself, so each wish is a
// rule sway runs whenever a window of ours with that title opens, given again after each reload
// of sway's configuration, which forgets the rules given before.
class SwayPlacement final : public WindowPlacement {
public:
    explicit SwayPlacement(SwayIpc& ipc);

    /// Opens our window titled `title` floating over the current workspace, centred on the
    /// pointer.
    void floatAtPointer(const std::string& title) override;
    /// Opens our window titled `title` without giving it the keyboard.
    void neverFocus(const std::string& title) override;

    /// The criteria that match our windows titled `title` and no other: the process and the
    /// whole title, whose punctuation matches any character, since it would be a pattern.
    static std::string criteriaFor(long pid, const std::string& title);

private:
    /// Runs `rule` now and after each reload; once, however often it is asked for.
    void keep(std::string rule);

    SwayIpc& ipc_;
    std::vector<std::string> rules_;
};

}  // namespace platform
