#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct org_kde_kwin_fake_input;
struct zwp_virtual_keyboard_manager_v1;
struct zwlr_data_control_manager_v1;
struct zwlr_foreign_toplevel_manager_v1;

class QSocketNotifier;

namespace platform {

// A connection of our own to the Wayland compositor named by WAYLAND_DISPLAY, apart from Qt's:
// the services that share it bind the compositor's privileged protocols (a virtual keyboard or
// KWin's fake input device, the list of toplevel windows, the clipboard without focus), which
// Qt neither binds nor lets a program bind on its connection. Its events are read and dispatched in
// Qt's event loop, on the main thread. Make it after the Qt application object.
class WaylandConnection {
public:
    WaylandConnection();
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    /// Whether the compositor answers: false when it could not be reached or has since closed
    /// the connection (after a protocol error of ours, for one).
    bool isAlive() const;

    wl_display* display() const { return display_; }
    /// The first seat the compositor announced, or null.
    wl_seat* seat() const { return seat_; }
    zwp_virtual_keyboard_manager_v1* virtualKeyboardManager() const {
        return virtualKeyboardManager_;
    }
    zwlr_foreign_toplevel_manager_v1* toplevelManager() const { return toplevelManager_; }
    zwlr_data_control_manager_v1* dataControlManager() const { return dataControlManager_; }
    /// KWin's fake input device, in a version that has a keyboard; KWin offers it only to a
    /// program whose installed desktop entry names it.
    org_kde_kwin_fake_input* fakeInput() const { return fakeInput_; }
    /// The interface names of every global the compositor announced.
    const std::vector<std::string>& globals() const { return globals_; }

    /// Sends the requests made so far. Services call it after each batch of requests.
    void flush();
    /// Waits until the compositor has handled every request sent so far and its answers have
    /// been dispatched; for start-up, where the first answers are needed at once.
    void roundtrip();

private:
    static void announceGlobal(void* data, wl_registry* registry, std::uint32_t name,
                               const char* interface, std::uint32_t version);
    static void removeGlobal(void* data, wl_registry* registry, std::uint32_t name);
    void readEvents();

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    zwp_virtual_keyboard_manager_v1* virtualKeyboardManager_ = nullptr;
    zwlr_foreign_toplevel_manager_v1* toplevelManager_ = nullptr;
    zwlr_data_control_manager_v1* dataControlManager_ = nullptr;
    org_kde_kwin_fake_input* fakeInput_ = nullptr;
    std::vector<std::string> globals_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

/// Why Qt would find no Wayland compositor to show windows on, in a sentence for the user; none
/// when the one in WAYLAND_DISPLAY answers. Asked before the application object exists, since
/// Qt ends the program without one.
std::optional<std::string> waylandDisplayProblem();

}  // namespace platform
