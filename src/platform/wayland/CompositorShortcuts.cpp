#include "platform/wayland/CompositorShortcuts.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/wayland/KeyNames.h"

namespace platform {
namespace {

bool isPlainPath(std::string_view path) {
    for (const char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '.' || c == '_' || c == '-' ||
                           c == '+';
        if (!plain) {
            return false;
        }
    }
    return true;
}

// A path as a shell word: as it is when it needs no quoting, else in single quotes.
std::string shellWord(const std::string& path) {
    if (isPlainPath(path)) {
        return path;
    }
    std::string quoted = "'";
    for (const char c : path) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string runningExecutable() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("zembril") : path.string();
}

}  // namespace

int CompositorShortcuts::registerHotkey(std::uint32_t, std::uint32_t, std::uint32_t) {
    return 0;
}

void CompositorShortcuts::unregisterHotkey(std::uint32_t) {}

std::optional<CompositorBinding> CompositorShortcuts::compositorBinding(
    std::uint32_t keyCode, std::uint32_t carbonModifiers) const {
    const char* path = std::getenv("PATH");
    const std::string command = toggleCommand(runningExecutable(), path != nullptr ? path : "");
    if (!swayConfig_) {
        return CompositorBinding{.kind = CompositorBinding::Kind::command, .text = command};
    }
    return CompositorBinding{.kind = CompositorBinding::Kind::swayConfigLine,
                             .text = swayLine(keysymName(keyCode), carbonModifiers, command)};
}

std::string CompositorShortcuts::swayLine(const std::string& keysymName,
                                          std::uint32_t carbonModifiers,
                                          const std::string& command) {
    std::string combination;
    const struct {
        std::uint32_t bit;
        const char* name;
    } modifiers[] = {{carbonModifier::control, "Ctrl"},
                     {carbonModifier::option, "Mod1"},
                     {carbonModifier::shift, "Shift"},
                     {carbonModifier::command, "Mod4"}};
    for (const auto& [bit, name] : modifiers) {
        if ((carbonModifiers & bit) != 0) {
            combination += std::string(name) + "+";
        }
    }
    return "bindsym " + combination + keysymName + " exec " + command;
}

std::string CompositorShortcuts::toggleCommand(const std::string& executable,
                                               const std::string& searchPath) {
    std::string_view folders = searchPath;
    while (!folders.empty()) {
        const auto end = folders.find(':');
        const std::string_view folder = folders.substr(0, end);
        folders = end == std::string_view::npos ? std::string_view() : folders.substr(end + 1);
        if (folder.empty()) {
            continue;
        }
        std::error_code error;
        const auto candidate = std::filesystem::path(folder) / "zembril";
        if (std::filesystem::equivalent(candidate, executable, error) && !error) {
            return "zembril --toggle";
        }
        // Only the first zembril on the path is what a shell runs.
        if (std::filesystem::exists(candidate, error)) {
            break;
        }
    }
    return shellWord(executable) + " --toggle";
}

std::string CompositorShortcuts::keysymName(std::uint32_t keyCode) const {
    return firstKeysymName(keymap_.keymap(), keyCode);
}

}  // namespace platform
