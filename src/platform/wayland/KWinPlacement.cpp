#include "platform/wayland/KWinPlacement.h"

#include <gio/gio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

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

std::string KWinPlacement::script(long pid, const std::vector<std::string>& titles) {
    return "const pid = " + std::to_string(pid) + ";\n" +
           "const titles = " + nlohmann::json(titles).dump() + ";\n" + R"(
function place(window) {
    if (window.pid !== pid || titles.indexOf(window.caption) < 0) {
        return;
    }
    const area = workspace.clientArea(KWin.PlacementArea, window);
    const pointer = workspace.cursorPos;
    const frame = window.frameGeometry;
    const x = Math.max(area.x, Math.min(pointer.x - frame.width / 2,
                                        area.x + area.width - frame.width));
    const y = Math.max(area.y, Math.min(pointer.y - frame.height / 2,
                                        area.y + area.height - frame.height));
    window.frameGeometry = {x: Math.round(x), y: Math.round(y),
                            width: frame.width, height: frame.height};
    window.keepAbove = true;
}
workspace.clientAdded.connect(place);
)";
}

void KWinPlacement::floatAtPointer(const std::string& title) {
    if (std::find(titles_.begin(), titles_.end(), title) != titles_.end()) {
        return;
    }
    titles_.push_back(title);
    load();
}

void KWinPlacement::load() {
    if (scriptFile_.empty()) {
        scriptFile_ = std::string(g_get_user_runtime_dir()) + "/zembril-kwin-placement-" +
                      std::to_string(getpid()) + ".js";
    }
    const std::string text = script(static_cast<long>(getpid()), titles_);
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
