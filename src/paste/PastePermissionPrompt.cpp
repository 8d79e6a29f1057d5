#include "paste/PastePermissionPrompt.h"

#include "platform/Platform.h"

namespace {

// What keeps this session from letting Zembril type, and what the user can do about it.
QString obstacleHint() {
    switch (platform::inputAccess().obstacle()) {
        case platform::InputObstacle::waylandSession:
            return PastePermissionPrompt::tr(
                "Zembril is running through XWayland, where it can’t send keys to other apps, so "
                "picked emoji are copied. Install qt6-wayland and unset QT_QPA_PLATFORM.");
        case platform::InputObstacle::noVirtualKeyboard:
            return PastePermissionPrompt::tr(
                "This desktop offers apps no virtual keyboard, which Zembril needs to send "
                "Ctrl+V, so picked emoji are copied. Sway and other wlroots desktops offer one.");
        case platform::InputObstacle::remoteInteractionNotAllowed:
            return PastePermissionPrompt::tr(
                "GNOME sends Ctrl+V for Zembril once you allow remote interaction, which it "
                "asks about once a session. Until then, picked emoji are copied.");
        case platform::InputObstacle::missingXTest:
            break;
    }
    return PastePermissionPrompt::tr(
        "This X display has no XTEST extension, which Zembril needs to send Ctrl+V. Turn it on "
        "in the X server’s settings; until then, picked emoji are copied.");
}

}  // namespace

PastePermissionPrompt PastePermissionPrompt::forState(PastePermission::State state) {
    using PastePermission::State;
    switch (state) {
        case State::granted:
            return {.statusSymbol = "checkmark.circle.fill",
                    .statusTone = StatusTone::success,
                    .statusText = tr("Zembril can paste"),
                    .buttonTitle = tr("Done"),
                    .hint = tr("You’re all set."),
                    .offersSkip = false,
                    .action = Action::finish};
        case State::needsAccessibility:
            break;
        case State::needsRestart:
            return {.statusSymbol = "arrow.clockwise.circle.fill",
                    .statusTone = StatusTone::attention,
                    .statusText = tr("Almost there: restart Zembril to finish"),
                    .buttonTitle = tr("Restart Zembril"),
                    .hint = tr("The change takes effect the next time Zembril starts."),
                    .offersSkip = true,
                    .action = Action::restart};
    }
    // Before the user first asked, the button asks; after, it opens the help page.
    return {.statusSymbol = "circle",
            .statusTone = StatusTone::neutral,
            .statusText = tr("Not allowed yet"),
            .buttonTitle = PastePermission::asksAgain() ? tr("Allow Pasting…")
                                                        : tr("Show How to Allow Pasting"),
            .hint = obstacleHint(),
            .offersSkip = true,
            .action = Action::requestAccess};
}
