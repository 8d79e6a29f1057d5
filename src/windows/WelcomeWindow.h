#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "shortcut/Hotkey.h"
#include "shortcut/HotkeyRule.h"
#include "ui/TitledWindow.h"

class QPushButton;
class ShortcutField;

// The first-run window: it greets the user and records the global shortcut in a field that is
// already recording when the window opens. It reports once, with the shortcut, or with none
// when the user skips or closes it; what happens next is the owner's business.
class WelcomeWindow final : public TitledWindow {
public:
    WelcomeWindow();

    /// Stores `take` and `completion` (replacing earlier ones), centres the window, shows it,
    /// activates it and starts recording. Each safe shortcut pressed is offered to `take`; the
    /// first one taken completes the window.
    void present(TakeHotkey take, std::function<void(std::optional<Hotkey>)> completion);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void skipClicked();
    /// The one way the window ends: reports `value` the first time only, then closes. The
    /// owner may schedule the window's deletion from the completion, so nothing may follow
    /// the close.
    void complete(std::optional<Hotkey> value);

    std::function<void(std::optional<Hotkey>)> completion_;
    bool didComplete_ = false;
    ShortcutField* shortcutField_;
    QPushButton* skipButton_;
};
