#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "platform/KeyEvent.h"
#include "shortcut/Hotkey.h"
#include "shortcut/HotkeyRule.h"

class QLabel;

// The rounded box in which the user records a global shortcut: a click starts recording, the
// next safe shortcut pressed (HotkeyRule.h) that the program can take becomes the shortcut and
// is shown; Escape or moving the focus elsewhere ends recording without one. A press that
// cannot be the shortcut is answered in the box with a line that says why, and recording goes
// on.
class ShortcutField final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(ShortcutField)

public:
    explicit ShortcutField(QWidget* parent = nullptr);

    /// Asked to take each safe shortcut pressed; unset, every one is taken.
    TakeHotkey take;
    /// Called after each recording with the shortcut taken.
    std::function<void(const Hotkey&)> onRecorded;

    /// Starts recording and takes the keyboard focus.
    void beginRecording();
    /// Brings the label, border and background up to date with the recording state.
    void refresh();
    /// Records, ends recording or ignores one key press; answers false when the field is not
    /// recording and the press belongs to someone else.
    bool keyDown(const platform::KeyEvent& event);

    bool isRecording() const { return isRecording_; }
    const std::optional<Hotkey>& recordedHotkey() const { return recordedHotkey_; }
    QColor borderColor() const { return borderColor_; }
    QColor backgroundColor() const { return backgroundColor_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void endRecording();

    // Before the labels: making them sends the field events, which read the state.
    bool isRecording_ = false;
    std::optional<Hotkey> recordedHotkey_;
    /// Why the last press while recording could not be the shortcut; empty when none was refused.
    std::string refusal_;
    QLabel* label_;
    QLabel* refusalLabel_;
    QColor borderColor_;
    QColor backgroundColor_;
};
