#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "shortcut/Hotkey.h"
#include "shortcut/HotkeyRule.h"
#include "ui/TitledWindow.h"

class CopyableLineView;
class QLabel;
class QPushButton;
class ShortcutField;
struct HotkeyBinding;

// The first-run window: it greets the user and records the global shortcut in a field that is
// already recording when the window opens. It reports once, with the shortcut, or with none
// when the user skips or closes it; what happens next is the owner's business. Where the desktop
// binds shortcuts itself (sway), a recorded shortcut is not the end: the window shows what to
// add to the desktop's settings, with a button that copies it, and reports when the user is
// done (or closes it).
class WelcomeWindow final : public TitledWindow {
public:
    WelcomeWindow();

    /// Stores `take` and `completion` (replacing earlier ones), centres the window, shows it,
    /// activates it and starts recording. Each safe shortcut pressed is offered to `take`; the
    /// first one taken completes the window.
    void present(TakeHotkey take, std::function<void(std::optional<Hotkey>)> completion);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Completes with `hotkey`, or first shows what the desktop needs for it.
    void recorded(const Hotkey& hotkey);
    void showBinding(const HotkeyBinding& binding);
    /// Whether `event` is the Return that finishes the window.
    bool finishes(const QKeyEvent& event) const;
    void skipClicked();
    /// The one way the window ends: reports `value` the first time only, then closes. The
    /// owner may schedule the window's deletion from the completion, so nothing may follow
    /// the close.
    void complete(std::optional<Hotkey> value);

    std::function<void(std::optional<Hotkey>)> completion_;
    bool didComplete_ = false;
    /// The shortcut recorded, while the window shows its binding.
    std::optional<Hotkey> recorded_;
    ShortcutField* shortcutField_;
    QPushButton* skipButton_;
    QLabel* bindingNote_;
    QWidget* preview_;
    QLabel* bindingInstruction_;
    CopyableLineView* bindingLine_;
    QPushButton* doneButton_;
};
