#include "platform/wayland/KWinPlacement.h"

#include <gio/gio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

namespace platform {
namespace {

constexpr const char* kwin = "org.kde.KWin";
constexpr const char* scripting = "org.kde.kwin.Scripting";
// The name the script goes by in KWin: one program's at a time, so a new start replaces what
// the last left behind.
constexpr const char* pluginName = "zembril-placement";

}  // namespace

KWinPlacement::~KWinPlacement() {
    if (!scriptFile_.empty()) {
        unload();
        std::remove(scriptFile_.c_str());
    }
}

bool KWinPlacement::isOffered(const DesktopBus& bus) {
    return bus.hasOwner(kwin) && bus.call(kwin, "/Scripting", scripting, "isScriptLoaded",
                                          g_variant_new("(s)", pluginName), "(b)") != nullptr;
}

std::string KWinPlacement::script(long pid, const std::vector<Wish>& wishes) {
    nlohmann::json wishesJson = nlohmann::json::array();
    for (const Wish& wish : wishes) {
        nlohmann::json entry = {{"title", wish.title}};
        if (wish.atPointer) {
            entry["atPointer"] = true;
        }
        if (wish.topInset) {
            entry["topInset"] = *wish.topInset;
        }
        if (wish.neverFocus) {
            entry["neverFocus"] = true;
        }
        wishesJson.push_back(std::move(entry));
    }
    return "const pid = " + std::to_string(pid) + ";\n" + "const wishes = " + wishesJson.dump() +
           ";\n" + R"(
function wishFor(window) {
    return window.pid === pid ? wishes.find(wish => wish.title === window.caption) : undefined;
}

function place(window, wish) {
    const pointer = workspace.cursorPos;
    const frame = window.frameGeometry;
    let x;
    let y;
    if (wish.topInset === undefined) {
        const area = workspace.clientArea(KWin.PlacementArea, window);
        x = Math.max(area.x, Math.min(pointer.x - frame.width / 2,
                                      area.x + area.width - frame.width));
        y = Math.max(area.y, Math.min(pointer.y - frame.height / 2,
                                      area.y + area.height - frame.height));
    } else {
        // The screen under the pointer, which need not be the one KWin opened the window on.
        const area = workspace.clientArea(KWin.PlacementArea, pointer, workspace.currentDesktop);
        x = area.x + Math.floor(area.width / 2) - Math.floor(frame.width / 2);
        y = area.y + wish.topInset;
    }
    x = Math.round(x);
    y = Math.round(y);
    if (frame.x !== x || frame.y !== y) {
        window.frameGeometry = {x: x, y: y, width: frame.width, height: frame.height};
    }
    window.keepAbove = true;
}

workspace.clientAdded.connect(function (window) {
    const wish = wishFor(window);
    if (wish === undefined || (!wish.atPointer && wish.topInset === undefined)) {
        return;
    }
    place(window, wish);
    if (wish.topInset !== undefined) {
        // A window placed by the top of the screen widens for a longer text while it shows:
        // it stays centred.
        window.frameGeometryChanged.connect(function () { place(window, wish); });
    }
});

function mayHaveKeyboard(window) {
    const wish = wishFor(window);
    return (window.normalWindow || window.dialog) && window.wantsInput && !window.minimized &&
           !window.hidden &&
           (window.onAllDesktops || window.desktop === workspace.currentDesktop) &&
           (wish === undefined || !wish.neverFocus);
}

// KWin gives every new window the keyboard, and a script cannot refuse it: a window that must not
// have it hands it back at once to the window it was most likely taken from.
workspace.clientActivated.connect(function (window) {
    const wish = window ? wishFor(window) : undefined;
    if (wish === undefined || !wish.neverFocus) {
        return;
    }
    let back = null;
    for (const other of workspace.clientList()) {
        if (mayHaveKeyboard(other) && (back === null || other.stackingOrder > back.stackingOrder)) {
            back = other;
        }
    }
    if (back !== null) {
        workspace.activeClient = back;
    }
});
)";
}

void KWinPlacement::floatAtPointer(const std::string& title) {
    ask(title, [](Wish& wish) { wish.atPointer = true; });
}

void KWinPlacement::placeAtTopOfPointerScreen(const std::string& title, int topInset) {
    ask(title, [topInset](Wish& wish) { wish.topInset = topInset; });
}

void KWinPlacement::neverFocus(const std::string& title) {
    ask(title, [](Wish& wish) { wish.neverFocus = true; });
}

void KWinPlacement::ask(const std::string& title, const std::function<void(Wish&)>& change) {
    auto wish = std::find_if(wishes_.begin(), wishes_.end(),
                             [&title](const Wish& given) { return given.title == title; });
    if (wish == wishes_.end()) {
        Wish fresh;
        fresh.title = title;
        wish = wishes_.insert(wishes_.end(), std::move(fresh));
    }
    const Wish before = *wish;
    change(*wish);
    if (*wish != before) {
        load();
    }
}

void KWinPlacement::load() {
    if (scriptFile_.empty()) {
        scriptFile_ = std::string(g_get_user_runtime_dir()) + "/zembril-kwin-placement-" +
                      std::to_string(getpid()) + ".js";
    }
    const std::string text = script(static_cast<long>(getpid()), wishes_);
    if (!g_file_set_contents(scriptFile_.c_str(), text.c_str(), static_cast<gssize>(text.size()),
                             nullptr)) {
        return;
    }
    unload();
    if (bus_.call(kwin, "/Scripting", scripting, "loadScript",
                  g_variant_new("(ss)", scriptFile_.c_str(), pluginName), "(i)")) {
        bus_.call(kwin, "/Scripting", scripting, "start", nullptr, "()");
    }
}

void KWinPlacement::unload() const {
    bus_.call(kwin, "/Scripting", scripting, "unloadScript", g_variant_new("(s)", pluginName),
              "(b)");
}

}  // namespace platform
