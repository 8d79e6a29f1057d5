#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/wayland/DesktopBus.h"
#include "platform/wayland/WindowPlacement.h"

namespace platform {

// Where KWin opens this program's panels: a KWin script, loaded over D-Bus, that places each
// window of ours with one of the titles asked for (centred on the pointer, or at the top of the
// pointer's screen) inside the screen's work area and keeps it above the other windows, and
// hands the keyboard back from a window of ours that must not take it. The script is loaded
// again with each new wish, and taken out of KWin when the program ends.
class KWinPlacement final : public WindowPlacement {
public:
    /// What is asked for the windows titled `title`.
    struct Wish {
        std::string title;
        /// Centred on the pointer.
        bool atPointer = false;
        /// Centred at the top of the pointer's screen, this far below its top edge.
        std::optional<int> topInset;
        /// The keyboard goes back, when KWin gives it to the window, to the window stacked
        /// highest of those that may have it.
        bool neverFocus = false;

        bool operator==(const Wish&) const = default;
    };

    explicit KWinPlacement(DesktopBus& bus) : bus_(bus) {}
    ~KWinPlacement() override;

    /// Whether KWin runs and takes scripts.
    static bool isOffered(const DesktopBus& bus);

    void floatAtPointer(const std::string& title) override;
    void placeAtTopOfPointerScreen(const std::string& title, int topInset) override;
    void neverFocus(const std::string& title) override;

    /// The script that does for this process's (`pid`) windows what `wishes` ask.
    static std::string script(long pid, const std::vector<Wish>& wishes);

private:
    /// Changes the wish for `title` with `change`, and loads the script for the wishes so far in
    /// place of the one loaded before, unless nothing changed.
    void ask(const std::string& title, const std::function<void(Wish&)>& change);
    void load();
    void unload() const;

    DesktopBus& bus_;
    std::vector<Wish> wishes_;
    std::string scriptFile_;
};

}  // namespace platform
