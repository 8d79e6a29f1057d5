#include "platform/wayland/GnomeKeybindings.h"

#include <gio/gio.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "platform/wayland/CompositorShortcuts.h"
#include "platform/wayland/KeyNames.h"

namespace platform {
namespace {

constexpr const char* mediaKeysSchema = "org.gnome.settings-daemon.plugins.media-keys";
constexpr const char* keybindingSchema =
    "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";
constexpr const char* keybindingsKey = "custom-keybindings";

using Settings = std::unique_ptr<GSettings, void (*)(gpointer)>;

bool hasSchema(const char* id) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source != nullptr ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr;
    if (schema == nullptr) {
        return false;
    }
    g_settings_schema_unref(schema);
    return true;
}

std::string toggleCommand() {
    const char* path = std::getenv("PATH");
    char* executable = g_file_read_link("/proc/self/exe", nullptr);
    std::string command = CompositorShortcuts::toggleCommand(
        executable != nullptr ? executable : "zembril", path != nullptr ? path : "");
    g_free(executable);
    return command;
}

}  // namespace

bool GnomeKeybindings::isOffered(const DesktopBus& bus) {
    return bus.hasOwner("org.gnome.SettingsDaemon.MediaKeys") && hasSchema(mediaKeysSchema) &&
           hasSchema(keybindingSchema);
}

int GnomeKeybindings::registerHotkey(std::uint32_t, std::uint32_t, std::uint32_t) {
    return 0;
}

void GnomeKeybindings::unregisterHotkey(std::uint32_t) {}

std::optional<CompositorBinding> GnomeKeybindings::compositorBinding(std::uint32_t,
                                                                     std::uint32_t) const {
    return CompositorBinding{.kind = CompositorBinding::Kind::desktopKeybinding,
                             .text = toggleCommand()};
}

std::string GnomeKeybindings::accelerator(const std::string& keysymName,
                                          std::uint32_t carbonModifiers) {
    std::string combination;
    const std::array<std::pair<std::uint32_t, const char*>, 4> modifiers{{
        {carbonModifier::shift, "<Shift>"},
        {carbonModifier::control, "<Control>"},
        {carbonModifier::option, "<Alt>"},
        {carbonModifier::command, "<Super>"},
    }};
    for (const auto& [bit, name] : modifiers) {
        if ((carbonModifiers & bit) != 0) {
            combination += name;
        }
    }
    return combination + keysymName;
}

void GnomeKeybindings::bindInDesktop(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    const Settings binding(g_settings_new_with_path(keybindingSchema, bindingPath),
                           &g_object_unref);
    g_settings_set_string(binding.get(), "name", "Zembril");
    g_settings_set_string(binding.get(), "command", toggleCommand().c_str());
    g_settings_set_string(
        binding.get(), "binding",
        accelerator(firstKeysymName(keymap_.keymap(), keyCode), carbonModifiers).c_str());

    const Settings mediaKeys(g_settings_new(mediaKeysSchema), &g_object_unref);
    gchar** paths = g_settings_get_strv(mediaKeys.get(), keybindingsKey);
    std::vector<const gchar*> listed;
    bool present = false;
    for (gchar** path = paths; *path != nullptr; ++path) {
        present = present || std::string(*path) == bindingPath;
        listed.push_back(*path);
    }
    if (!present) {
        listed.push_back(bindingPath);
        listed.push_back(nullptr);
        g_settings_set_strv(mediaKeys.get(), keybindingsKey, listed.data());
    }
    g_strfreev(paths);
    g_settings_sync();
}

}  // namespace platform
