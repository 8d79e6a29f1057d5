#include "platform/wayland/ForeignToplevels.h"

#include <algorithm>
#include <cstring>

#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include <wayland-client.h>

namespace platform {

// A window's description as it arrives, and as it stands after the last `done`.
struct ForeignToplevels::Entry {
    ForeignToplevels* owner = nullptr;
    Toplevel pending;
    Toplevel current;
};

namespace {

using Entry = ForeignToplevels::Entry;

Entry& entryOf(void* data) {
    return *static_cast<Entry*>(data);
}

void title(void* data, zwlr_foreign_toplevel_handle_v1*, const char* text) {
    entryOf(data).pending.title = text;
}

void appId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* text) {
    entryOf(data).pending.appId = text;
}

void outputEnter(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}

void outputLeave(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}

void state(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
    bool activated = false;
    bool fullscreen = false;
    const auto* values = static_cast<const std::uint32_t*>(states->data);
    for (std::size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i) {
        activated = activated || values[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED;
        fullscreen = fullscreen || values[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN;
    }
    entryOf(data).pending.activated = activated;
    entryOf(data).pending.fullscreen = fullscreen;
}

void done(void* data, zwlr_foreign_toplevel_handle_v1*) {
    Entry& entry = entryOf(data);
    entry.current = entry.pending;
}

void parent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}

}  // namespace

ForeignToplevels::ForeignToplevels(WaylandConnection& connection) : connection_(connection) {
    if (connection_.toplevelManager() == nullptr) {
        return;
    }
    static const zwlr_foreign_toplevel_manager_v1_listener listener{
        .toplevel = &ForeignToplevels::announceToplevel, .finished = &ForeignToplevels::finished};
    zwlr_foreign_toplevel_manager_v1_add_listener(connection_.toplevelManager(), &listener, this);
    // The windows already there, and then their titles, app ids and states.
    connection_.roundtrip();
    connection_.roundtrip();
}

ForeignToplevels::~ForeignToplevels() {
    for (const auto& entry : entries_) {
        zwlr_foreign_toplevel_handle_v1_destroy(entry->current.handle);
    }
}

std::optional<ForeignToplevels::Toplevel> ForeignToplevels::activated() const {
    for (const auto& entry : entries_) {
        if (entry->current.activated) {
            return entry->current;
        }
    }
    return std::nullopt;
}

void ForeignToplevels::activate(std::uint64_t id) {
    for (const auto& entry : entries_) {
        if (entry->current.id == id && connection_.seat() != nullptr) {
            zwlr_foreign_toplevel_handle_v1_activate(entry->current.handle, connection_.seat());
            connection_.flush();
            return;
        }
    }
}

bool ForeignToplevels::setFullscreen(std::uint64_t id, bool fullscreen) {
    for (const auto& entry : entries_) {
        zwlr_foreign_toplevel_handle_v1* handle = entry->current.handle;
        if (entry->current.id != id ||
            zwlr_foreign_toplevel_handle_v1_get_version(handle) <
                ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_SET_FULLSCREEN_SINCE_VERSION) {
            continue;
        }
        if (fullscreen) {
            zwlr_foreign_toplevel_handle_v1_set_fullscreen(handle, nullptr);
        } else {
            zwlr_foreign_toplevel_handle_v1_unset_fullscreen(handle);
        }
        // Our windows open on Qt's own connection: the compositor must have handled this
        // request before it maps the panel, or it opens the panel under the fullscreen window.
        connection_.roundtrip();
        return true;
    }
    return false;
}

void ForeignToplevels::announceToplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                                        zwlr_foreign_toplevel_handle_v1* handle) {
    auto& self = *static_cast<ForeignToplevels*>(data);
    auto entry = std::make_unique<Entry>();
    entry->owner = &self;
    entry->pending.id = self.nextId_++;
    entry->pending.handle = handle;
    entry->current = entry->pending;
    static const zwlr_foreign_toplevel_handle_v1_listener listener{
        .title = &title,
        .app_id = &appId,
        .output_enter = &outputEnter,
        .output_leave = &outputLeave,
        .state = &state,
        .done = &done,
        .closed =
            [](void* entryData, zwlr_foreign_toplevel_handle_v1*) {
                Entry& closed = entryOf(entryData);
                closed.owner->forget(&closed);
            },
        .parent = &parent,
    };
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &listener, entry.get());
    self.entries_.push_back(std::move(entry));
}

void ForeignToplevels::finished(void*, zwlr_foreign_toplevel_manager_v1*) {}

void ForeignToplevels::forget(const Entry* entry) {
    const auto found = std::find_if(
        entries_.begin(), entries_.end(),
        [entry](const std::unique_ptr<Entry>& candidate) { return candidate.get() == entry; });
    if (found != entries_.end()) {
        zwlr_foreign_toplevel_handle_v1_destroy((*found)->current.handle);
        entries_.erase(found);
    }
}

}  // namespace platform
