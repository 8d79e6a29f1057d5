#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/wayland/WaylandConnection.h"

struct zwlr_foreign_toplevel_handle_v1;

namespace platform {

// Every toplevel window on the desktop as the compositor lists them for task bars
// (wlr-foreign-toplevel-management): which one has the keyboard, its app id, whether it is
// fullscreen. Without the protocol the list stays empty.
class ForeignToplevels {
public:
    // One window as the compositor last described it.
    struct Toplevel {
        /// Ours, unique for the life of the program.
        std::uint64_t id = 0;
        std::string appId;
        std::string title;
        bool activated = false;
        bool fullscreen = false;
        zwlr_foreign_toplevel_handle_v1* handle = nullptr;
    };

    explicit ForeignToplevels(WaylandConnection& connection);
    ~ForeignToplevels();
    ForeignToplevels(const ForeignToplevels&) = delete;
    ForeignToplevels& operator=(const ForeignToplevels&) = delete;

    /// The window that has the keyboard, as the compositor last said; none when no window has.
    std::optional<Toplevel> activated() const;
    /// Asks the compositor to activate the window `id` on our seat; nothing when it has gone.
    void activate(std::uint64_t id);
    /// Asks the compositor to put the window `id` into fullscreen or take it out, and waits
    /// until the compositor has done so. False when the window has gone or the compositor's
    /// list is too old to ask.
    bool setFullscreen(std::uint64_t id, bool fullscreen);

    /// A window's events as they arrive; the listeners' own business.
    struct Entry;

private:
    static void announceToplevel(void* data, struct zwlr_foreign_toplevel_manager_v1* manager,
                                 zwlr_foreign_toplevel_handle_v1* handle);
    static void finished(void* data, struct zwlr_foreign_toplevel_manager_v1* manager);
    void forget(const Entry* entry);

    WaylandConnection& connection_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace platform
