#include "platform/wayland/WaylandPlatform.h"

namespace platform {

WaylandPlatform::WaylandPlatform()
    : defaults_(FileDefaultsStore::defaultPath()),
      placement_(sway_.isConnected() ? std::make_unique<SwayPlacement>(sway_) : nullptr),
      workspace_(toplevels_, placement_.get()),
      previous_(install(Services{.mainQueue = &queue_,
                                 .defaults = &defaults_,
                                 .resources = &resources_,
                                 .pasteboard = &pasteboard_,
                                 .workspace = &workspace_,
                                 .keystrokes = &keystrokes_,
                                 .inputAccess = &inputAccess_,
                                 .hotkeys = &hotkeys_,
                                 .loginItem = &loginItem_,
                                 .keyboardLayout = &keyboardLayout_})) {}

WaylandPlatform::~WaylandPlatform() {
    install(previous_);
}

}  // namespace platform
