#include "ui/CloseKeys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

TEST(CloseKeys, EscapeAndCtrlWCloseTheActiveWindowAndNoOtherKeyDoes) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    } presses[] = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier, true},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, true},
        {"W", Qt::Key_W, Qt::NoModifier, false},
        {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, false},
        {"Shift+Escape", Qt::Key_Escape, Qt::ShiftModifier, false},
    };
    for (const auto& [name, key, modifiers, closes] : presses) {
        SCOPED_TRACE(name);
        QWidget window;
        closeOnCloseKeys(window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        QTest::keyClick(&window, key, modifiers);
        EXPECT_EQ(window.isVisible(), !closes);
    }
}

}  // namespace
