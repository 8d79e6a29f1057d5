#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/wayland/DesktopBus.h"
#include "platform/wayland/WindowPlacement.h"

namespace platform {

// Where KWin opens this program's panels: a KWin script, loaded over D-Bus, that places each
// window of ours with one of the titles asked for (centred on the pointer, or at the top of the
// pointer's screen) inside the screen's work area, and keeps it above the other windows. The
// script is loaded again with each new wish, and taken out of KWin when the program ends.
class KWinPlacement final : public WindowPlacement {
public:
    /// Where a window titled `title` goes: centred on the pointer, or, with a `topInset`,
    /// centred at the top of the pointer's screen, that far below its top edge.
    struct Wish {
        std::string title;
        std::optional<int> topInset;
    };

    explicit KWinPlacement(DesktopBus& bus) : bus_(bus) {}
    ~KWinPlacement() override;

    /// Whether KWin runs and takes scripts.
    static bool isOffered(const DesktopBus& bus);

    void floatAtPointer(const std::string& title) override;
    void placeAtTopOfPointerScreen(const std::string& title, int topInset) override;

    /// The script that places this process's (`pid`) windows as `wishes` say.
    static std::string script(long pid, const std::vector<Wish>& wishes);

private:
    /// Adds `wish`, unless its title has one, and loads the script for the wishes so far in
    /// place of the one loaded before.
    void add(Wish wish);
    void load();
    void unload() const;

    DesktopBus& bus_;
    std::vector<Wish> wishes_;
    std::string scriptFile_;
};

}  // namespace platform
