#pragma once

#include <string>
#include <vector>

#include "platform/wayland/DesktopBus.h"
#include "platform/wayland/WindowPlacement.h"

namespace platform {

// Where KWin opens this program's panels: a KWin script, loaded over D-Bus, that floats each
// window of ours with one of the titles asked for centred on the pointer, inside the screen's
// work area, and keeps it above the other windows. The script is loaded again with each new
// title, and taken out of KWin when the program ends.
class KWinPlacement final : public WindowPlacement {
public:
    explicit KWinPlacement(DesktopBus& bus) : bus_(bus) {}
    ~KWinPlacement() override;

    /// Whether KWin runs and takes scripts.
    static bool isOffered(const DesktopBus& bus);

    void floatAtPointer(const std::string& title) override;

    /// The script that places this process's (`pid`) windows titled one of `titles`.
    static std::string script(long pid, const std::vector<std::string>& titles);

private:
    /// Loads the script for the titles asked for so far, in place of the one loaded before.
    void load();
    void unload() const;

    DesktopBus& bus_;
    std::vector<std::string> titles_;
    std::string scriptFile_;
};

}  // namespace platform
