#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "platform/fake/FakePlatform.h"
#include "shortcut/HotkeyRecorderPanel.h"
#include "support/Child.h"
#include "support/LongTranslation.h"
#include "ui/Frame.h"

namespace {

namespace flag = platform::modifierFlag;
using platform::KeyEvent;

class HotkeyRecorderPanelTest : public testing::Test {
protected:
    HotkeyRecorderPanelTest() {
        panel_.completion = [this](std::optional<Hotkey> hotkey) {
            results_.push_back(std::move(hotkey));
        };
        panel_.centerOnActiveScreen();
        panel_.showAndActivate();
    }

    // Key presses are read through its keyboard layout.
    platform::FakePlatform services_;
    HotkeyRecorderPanel panel_;
    std::vector<std::optional<Hotkey>> results_;
};

TEST_F(HotkeyRecorderPanelTest, ShowsItsPromptCentredOnThePrimaryScreen) {
    EXPECT_EQ(panel_.size(), QSize(360, 90));
    const QLabel& prompt = child<QLabel>(panel_, "promptLabel");
    EXPECT_EQ(frameOf(prompt), (Frame{20, 30, 320, 30}));
    EXPECT_EQ(prompt.text(), QStringLiteral("Press new shortcut…  (Esc to cancel)"));
    EXPECT_EQ(prompt.alignment(), Qt::AlignCenter);
    EXPECT_EQ(child<QLabel>(panel_, "refusalLabel").text(), QString()) << "nothing refused yet";
    EXPECT_TRUE(panel_.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(panel_.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(panel_.geometry().center(),
              QGuiApplication::primaryScreen()->availableGeometry().center());
    EXPECT_TRUE(panel_.isVisible());
    ASSERT_TRUE(panel_.grab().save(QDir::current().filePath("recorder-panel.png")));
}

TEST(HotkeyRecorderPanelTranslatedTest, ALongerPromptWidensThePanelKeepingItsMargins) {
    const platform::FakePlatform services;
    const LongTranslation translation;
    const HotkeyRecorderPanel panel;
    const QLabel& prompt = child<QLabel>(panel, "promptLabel");
    ASSERT_EQ(prompt.text(), QStringLiteral("Press new shortcut…  (Esc to cancel) Press new "
                                            "shortcut…  (Esc to cancel)"));
    EXPECT_EQ(panel.width(), prompt.sizeHint().width() + 40);
    EXPECT_EQ(frameOf(prompt), (Frame{20, 30, panel.width() - 40, 30}));
    EXPECT_EQ(frameOf(child<QLabel>(panel, "refusalLabel")),
              (Frame{20, 2, panel.width() - 40, 32}));
}

TEST_F(HotkeyRecorderPanelTest, PlainEscapeCancelsOnce) {
    panel_.keyDown(KeyEvent{53, 0, "\x1b"});
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_FALSE(results_[0]);
    EXPECT_FALSE(panel_.isVisible());
    panel_.keyDown(KeyEvent{53, 0, "\x1b"});
    panel_.keyDown(KeyEvent{0, flag::command, "a"});
    EXPECT_EQ(results_.size(), 1u) << "the completion is called at most once";
}

TEST_F(HotkeyRecorderPanelTest, RecordsTheFirstSafeShortcut) {
    const struct {
        KeyEvent event;
        Hotkey recorded;
    } cases[] = {
        {{49, flag::control | flag::option, " "}, {49, 0x1800, "Ctrl+Alt+Space"}},
        {{0, flag::option | flag::shift, "A"}, {0, 0x0A00, "Alt+Shift+A"}},
        {{platform::keyCode::f12, 0, std::nullopt}, {111, 0, "F12"}},
    };
    for (const auto& c : cases) {
        HotkeyRecorderPanel panel;
        std::optional<Hotkey> recorded;
        panel.completion = [&](std::optional<Hotkey> hotkey) { recorded = std::move(hotkey); };
        panel.showAndActivate();
        panel.keyDown(c.event);
        EXPECT_EQ(recorded, c.recorded);
        EXPECT_FALSE(panel.isVisible()) << c.recorded.name;
        EXPECT_FALSE(panel.completion) << c.recorded.name;
    }
}

TEST_F(HotkeyRecorderPanelTest, SaysWhyAShortcutIsRefusedAndGoesOnRecording) {
    const QLabel& refusal = child<QLabel>(panel_, "refusalLabel");
    EXPECT_EQ(refusal.text(), QString());
    EXPECT_EQ(frameOf(refusal), (Frame{20, 2, 320, 32}));

    panel_.keyDown(KeyEvent{0, 0, "a"});
    EXPECT_EQ(refusal.text(), QStringLiteral("Every app needs A: add Ctrl, Alt or Super"));
    panel_.keyDown(KeyEvent{8, flag::control, "c"});
    EXPECT_EQ(refusal.text(),
              QStringLiteral("Ctrl+C is a command every app uses: add Alt or Super"));
    ASSERT_TRUE(panel_.grab().save(QDir::current().filePath("recorder-panel-refused.png")));
    // A modifier pressed on its way to the next shortcut changes nothing.
    panel_.keyDown(KeyEvent{0x3A, flag::option, std::nullopt});
    EXPECT_EQ(refusal.text(),
              QStringLiteral("Ctrl+C is a command every app uses: add Alt or Super"));
    EXPECT_TRUE(results_.empty());
    EXPECT_TRUE(panel_.isVisible());

    panel_.keyDown(KeyEvent{8, flag::control | flag::option, "c"});
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_EQ(results_[0], (Hotkey{8, 0x1800, "Ctrl+Alt+C"}));
}

TEST_F(HotkeyRecorderPanelTest, AShortcutAnotherProgramHoldsIsReportedAndRecordingGoesOn) {
    std::vector<std::string> offered;
    bool isFree = false;
    panel_.take = [&](const Hotkey& hotkey) {
        offered.push_back(hotkey.name);
        return isFree;
    };
    panel_.keyDown(KeyEvent{49, flag::control | flag::option, " "});
    EXPECT_EQ(child<QLabel>(panel_, "refusalLabel").text(),
              QStringLiteral("Ctrl+Alt+Space is used by another app"));
    EXPECT_TRUE(results_.empty());
    EXPECT_TRUE(panel_.isVisible());
    ASSERT_TRUE(panel_.grab().save(QDir::current().filePath("recorder-panel-taken.png")));

    isFree = true;
    panel_.keyDown(KeyEvent{111, flag::control, std::nullopt});
    EXPECT_EQ(offered, (std::vector<std::string>{"Ctrl+Alt+Space", "Ctrl+F12"}));
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_EQ(results_[0], (Hotkey{111, 0x1000, "Ctrl+F12"}));
    EXPECT_FALSE(panel_.isVisible());
}

TEST_F(HotkeyRecorderPanelTest, IgnoresPressesThatRecordNothing) {
    const KeyEvent presses[] = {
        {0x3B, flag::control, std::nullopt},  // Ctrl itself
        {53, flag::option, "\x1b"},           // Escape with a modifier: no shortcut key
        {platform::keyCode::unknown, flag::control | flag::option, ""},
    };
    for (const KeyEvent& press : presses) {
        panel_.keyDown(press);
    }
    EXPECT_TRUE(results_.empty());
    EXPECT_TRUE(panel_.isVisible());
    EXPECT_EQ(child<QLabel>(panel_, "refusalLabel").text(), QString());
}

TEST_F(HotkeyRecorderPanelTest, TakesKeyPressesFromQt) {
    // Ctrl+Alt+A as X delivers it: key code 38, Control and Mod1 in the state.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, 38, 0x61,
                    0xC, QStringLiteral("a"));
    QApplication::sendEvent(&panel_, &press);
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_EQ(results_[0], (Hotkey{0, 0x1800, "Ctrl+Alt+A"}));
}

TEST_F(HotkeyRecorderPanelTest, CompletionMayDropThePanel) {
    auto panel = std::make_unique<HotkeyRecorderPanel>();
    int calls = 0;
    panel->completion = [&](std::optional<Hotkey>) {
        ++calls;
        panel.reset();
    };
    panel->keyDown(KeyEvent{53, 0, "\x1b"});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(panel);
}

}  // namespace
