#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/KeyEvent.h"
#include "shortcut/Hotkey.h"
#include "shortcut/HotkeyRule.h"

class QLabel;

// The small floating panel that asks for a new global shortcut: the first safe shortcut pressed
// (HotkeyRule.h) that the program can take becomes the shortcut; Escape alone cancels. A press
// that cannot be the shortcut is answered with a line that says why, and recording goes on. The
// panel takes the keyboard when shown and waits, whatever else the user does, until one of the
// two.
class HotkeyRecorderPanel final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(HotkeyRecorderPanel)

public:
    static constexpr int panelWidth = 360;
    static constexpr int panelHeight = 90;

    HotkeyRecorderPanel();

    /// Asked to take each safe shortcut pressed; unset, every one is taken.
    TakeHotkey take;
    /// Called once, with the shortcut taken or with nothing on cancel, then cleared.
    std::function<void(std::optional<Hotkey>)> completion;

    /// Centres the panel on the primary screen's visible area; without a screen it stays put.
    void centerOnActiveScreen();
    /// Shows the panel above other windows and gives it the keyboard.
    void showAndActivate();
    /// Records, refuses with the reason shown, or cancels from one key press.
    void keyDown(const platform::KeyEvent& event);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void finish(std::optional<Hotkey> hotkey);

    QLabel* label_;
    QLabel* refusalLabel_;
    QLabel* noteLabel_;
};
