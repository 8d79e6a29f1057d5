#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>

#include "paste/PastePermissionPrompt.h"
#include "paste/PermissionWindow.h"
#include "platform/fake/FakePlatform.h"
#include "prefs/StoredPreferences.h"
#include "support/Child.h"
#include "support/LongTranslation.h"
#include "support/PastePermissionStates.h"
#include "ui/Frame.h"
#include "ui/PastePermissionStatusView.h"
#include "ui/StatusColors.h"

namespace {

using namespace std::chrono_literals;
using PastePermission::State;

class PermissionWindowTest : public testing::Test {
protected:
    PermissionWindowTest() { platform.resources.folder = ZEMBRIL_SOURCE_DIR "/resources"; }

    platform::FakePlatform platform;
};

const char* nameOf(State state) {
    switch (state) {
        case State::granted:
            return "granted";
        case State::needsAccessibility:
            return "needsAccessibility";
        case State::needsRestart:
            return "needsRestart";
    }
    return "";
}

constexpr char missingXTestHint[] =
    "This X display has no XTEST extension, which Zembril needs to send Ctrl+V. Turn it on in "
    "the X server’s settings; until then, picked emoji are copied.";
constexpr char xwaylandHint[] =
    "Zembril is running through XWayland, where it can’t send keys to other apps, so picked "
    "emoji are copied. Install qt6-wayland and unset QT_QPA_PLATFORM.";
constexpr char noVirtualKeyboardHint[] =
    "This desktop offers apps no virtual keyboard, which Zembril needs to send Ctrl+V, so "
    "picked emoji are copied. Sway and other wlroots desktops offer one.";
constexpr char remoteInteractionHint[] =
    "GNOME sends Ctrl+V for Zembril once you allow remote interaction, which it asks about once "
    "a session. Until then, picked emoji are copied.";

TEST_F(PermissionWindowTest, LaysOutBothModesInEveryState) {
    using platform::InputObstacle;
    const struct {
        State state;
        InputObstacle obstacle;
        const char* name;
        const char* button;
        const char* hint;
        bool skipShown;
        const char* status;
    } states[] = {
        {State::granted, InputObstacle::missingXTest, "granted", "Done", "You’re all set.", false,
         "Zembril can paste"},
        {State::needsAccessibility, InputObstacle::missingXTest, "needsAccessibility-noXTest",
         "Allow Pasting…", missingXTestHint, true, "Not allowed yet"},
        {State::needsAccessibility, InputObstacle::waylandSession, "needsAccessibility-xwayland",
         "Allow Pasting…", xwaylandHint, true, "Not allowed yet"},
        {State::needsAccessibility, InputObstacle::noVirtualKeyboard,
         "needsAccessibility-noVirtualKeyboard", "Allow Pasting…", noVirtualKeyboardHint, true,
         "Not allowed yet"},
        {State::needsAccessibility, InputObstacle::remoteInteractionNotAllowed,
         "needsAccessibility-gnome", "Allow Pasting…", remoteInteractionHint, true,
         "Not allowed yet"},
        {State::needsRestart, InputObstacle::missingXTest, "needsRestart", "Restart Zembril",
         "The change takes effect the next time Zembril starts.", true,
         "Almost there: restart Zembril to finish"},
    };
    for (const bool onboarding : {false, true}) {
        for (const auto& [state, obstacle, name, button, hint, skipShown, status] : states) {
            SCOPED_TRACE(testing::Message() << "onboarding " << onboarding << ", " << name);
            setPastePermission(platform, state);
            platform.inputAccess.untrustedBecause = obstacle;
            PermissionWindow window(onboarding);
            window.show();
            const int height = onboarding ? 422 : 402;
            EXPECT_EQ(window.size(), QSize(420, height));

            EXPECT_EQ(frameOf(child<QWidget>(window, "applicationIcon")),
                      (Frame{178, height - 104, 64, 64}));
            EXPECT_EQ(window.findChild<QLabel*>("stepLine") != nullptr, onboarding);
            if (onboarding) {
                EXPECT_EQ(frameOf(child<QWidget>(window, "stepLine")), (Frame{20, 290, 380, 16}));
                EXPECT_EQ(child<QLabel>(window, "stepLine").text(), "Step 2 of 2");
            }
            EXPECT_EQ(frameOf(child<QWidget>(window, "title")), (Frame{20, 260, 380, 26}));
            EXPECT_EQ(child<QLabel>(window, "title").text(), "Allow Zembril to paste");
            EXPECT_EQ(frameOf(child<QWidget>(window, "body")), (Frame{40, 200, 340, 52}));
            EXPECT_EQ(child<QLabel>(window, "body").text(),
                      "Zembril pastes by sending Ctrl+V to the app you were using. Your desktop "
                      "session has to allow that. Zembril doesn’t read or record anything you "
                      "type.");
            EXPECT_EQ(frameOf(child<QWidget>(window, "hint")), (Frame{40, 144, 340, 48}));
            EXPECT_EQ(frameOf(child<QWidget>(window, "status")), (Frame{40, 104, 340, 24}));
            EXPECT_EQ(frameOf(child<QWidget>(window, "primaryButton")), (Frame{90, 52, 240, 32}));
            EXPECT_EQ(frameOf(child<QWidget>(window, "skipButton")), (Frame{150, 24, 120, 20}));

            EXPECT_EQ(window.state(), state);
            EXPECT_EQ(child<QPushButton>(window, "primaryButton").text(), button);
            EXPECT_EQ(child<QLabel>(window, "hint").text(), hint);
            EXPECT_EQ(child<QPushButton>(window, "skipButton").isVisible(), skipShown);
            EXPECT_EQ(child<QPushButton>(window, "skipButton").text(), "Skip for now");
            EXPECT_EQ(child<QLabel>(child<QWidget>(window, "status"), "textLabel").text(), status);

            const auto file = std::string("permission-window-") +
                              (onboarding ? "onboarding-" : "normal-") + name + ".png";
            EXPECT_TRUE(window.grab().save(QString::fromStdString(file)));
        }
    }
}

TEST_F(PermissionWindowTest, LongerTextsGrowTheWindowInsteadOfBeingCutOff) {
    const LongTranslation translation;
    for (const bool onboarding : {false, true}) {
        SCOPED_TRACE(onboarding ? "onboarding" : "normal");
        setPastePermission(platform, State::needsAccessibility);
        PermissionWindow window(onboarding);
        window.show();
        const QLabel& body = child<QLabel>(window, "body");
        const QLabel& hint = child<QLabel>(window, "hint");
        ASSERT_TRUE(hint.text().startsWith(QString::fromUtf8(missingXTestHint) + " "))
            << "the texts are translated";
        const int designHeight = onboarding ? 422 : 402;
        const int bodyGrowth = body.heightForWidth(340) - 52;
        const int hintGrowth = hint.heightForWidth(340) - 48;
        ASSERT_GT(bodyGrowth, 0);
        ASSERT_GT(hintGrowth, 0);

        EXPECT_EQ(body.height(), body.heightForWidth(340));
        EXPECT_EQ(hint.height(), hint.heightForWidth(340));
        EXPECT_EQ(hint.y(), body.geometry().bottom() + 1 + 8) << "the hint moves under the body";
        EXPECT_EQ(window.height(), designHeight + bodyGrowth + hintGrowth - 8)
            << "the status row waits until the hint is 8 points above it";
        EXPECT_EQ(child<QWidget>(window, "status").y(), hint.geometry().bottom() + 1 + 8);
        EXPECT_EQ(child<QWidget>(window, "title").y(), designHeight - 260 - 26)
            << "the title stays where it was, from the top";
        EXPECT_EQ(frameOf(child<QWidget>(window, "skipButton")), (Frame{150, 24, 120, 20}))
            << "and the buttons from the bottom";
        EXPECT_EQ(child<QWidget>(window, "windowBackground").geometry(), window.rect());

        const auto file = std::string("permission-window-long-texts-") +
                          (onboarding ? "onboarding" : "normal") + ".png";
        EXPECT_TRUE(window.grab().save(QString::fromStdString(file)));
    }
}

TEST_F(PermissionWindowTest, FirstPressAsksAndRetitlesSecondOpensTheHelpPage) {
    setPastePermission(platform, State::needsAccessibility);
    PermissionWindow window(false);
    child<QPushButton>(window, "primaryButton").click();
    EXPECT_TRUE(prefs::pastePermissionRequested());
    EXPECT_EQ(platform.calls.back(), "request post events");
    EXPECT_EQ(child<QPushButton>(window, "primaryButton").text(), "Show How to Allow Pasting");
    EXPECT_EQ(child<QLabel>(window, "hint").text(), missingXTestHint);

    child<QPushButton>(window, "primaryButton").click();
    EXPECT_EQ(platform.calls.back(),
              "open file://" ZEMBRIL_SOURCE_DIR "/resources/help/allow-pasting.html");

    PermissionWindow later(false);
    EXPECT_EQ(child<QPushButton>(later, "primaryButton").text(), "Show How to Allow Pasting")
        << "a window of a later run starts where the request left off";
}

// GNOME asks about remote interaction once a session, and asks again whenever asked to: the
// button keeps asking instead of turning to the help page.
TEST_F(PermissionWindowTest, WhereTheSessionAsksEachTimeEveryPressAsks) {
    setPastePermission(platform, State::needsAccessibility);
    platform.inputAccess.asksEveryRequest = true;
    platform.inputAccess.untrustedBecause = platform::InputObstacle::remoteInteractionNotAllowed;
    PermissionWindow window(false);
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        platform.calls.clear();
        child<QPushButton>(window, "primaryButton").click();
        EXPECT_EQ(std::count(platform.calls.begin(), platform.calls.end(), "request trust"), 1);
        EXPECT_EQ(child<QPushButton>(window, "primaryButton").text(), "Allow Pasting…");
        EXPECT_EQ(child<QLabel>(window, "hint").text(), remoteInteractionHint);
    }
}

TEST_F(PermissionWindowTest, ReturnPressesThePrimaryButton) {
    setPastePermission(platform, State::granted);
    PermissionWindow window(false);
    int closes = 0;
    window.onClose = [&] { ++closes; };
    window.show();
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closes, 1);
}

TEST_F(PermissionWindowTest, EveryWayOfClosingStopsWatchingAndReportsOnce) {
    const struct {
        const char* how;
        State state;
        std::function<void(PermissionWindow&)> close;
    } ways[] = {
        {"Done", State::granted,
         [](PermissionWindow& w) { child<QPushButton>(w, "primaryButton").click(); }},
        {"Skip for now", State::needsAccessibility,
         [](PermissionWindow& w) { child<QPushButton>(w, "skipButton").click(); }},
        {"the close button", State::needsRestart, [](PermissionWindow& w) { w.close(); }},
    };
    for (const auto& [how, state, close] : ways) {
        SCOPED_TRACE(how);
        setPastePermission(platform, state);
        PermissionWindow window(true);
        int closes = 0;
        window.onClose = [&] { ++closes; };
        window.present();
        window.present();
        EXPECT_EQ(platform.queue.activeTimerCount(), 1u) << "presenting twice keeps one monitor";
        close(window);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(platform.queue.activeTimerCount(), 0u);
        window.close();
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(PermissionWindowTest, FollowsTheStateWhileOpen) {
    setPastePermission(platform, State::needsAccessibility);
    PermissionWindow window(false);
    window.present();
    setPastePermission(platform, State::needsRestart);
    platform.queue.advance(1s);
    EXPECT_EQ(child<QPushButton>(window, "primaryButton").text(), "Restart Zembril");
    setPastePermission(platform, State::granted);
    platform.queue.advance(1s);
    EXPECT_EQ(child<QPushButton>(window, "primaryButton").text(), "Done");
    EXPECT_FALSE(child<QPushButton>(window, "skipButton").isVisible());
    EXPECT_TRUE(window.isVisible());
    setPastePermission(platform, State::needsAccessibility);
    platform.queue.advance(1s);
    EXPECT_EQ(child<QPushButton>(window, "primaryButton").text(), "Allow Pasting…");
    EXPECT_TRUE(child<QPushButton>(window, "skipButton").isVisible());
}

TEST_F(PermissionWindowTest, ComesToTheFrontOnlyWhenAccessBecomesGranted) {
    setPastePermission(platform, State::needsAccessibility);
    PermissionWindow window(false);
    window.present();
    QWidget settings;
    const auto putSettingsInFront = [&] {
        settings.show();
        settings.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &settings);
    };
    const auto reportAfter = [&](State state) {
        setPastePermission(platform, state);
        platform.queue.advance(1s);
        QApplication::processEvents();
    };

    putSettingsInFront();
    reportAfter(State::needsRestart);
    EXPECT_EQ(QApplication::activeWindow(), &settings) << "other states stay behind";
    reportAfter(State::granted);
    EXPECT_EQ(QApplication::activeWindow(), &window);

    putSettingsInFront();
    reportAfter(State::needsAccessibility);
    EXPECT_EQ(QApplication::activeWindow(), &settings);
}

TEST_F(PermissionWindowTest, RestartButtonCallsOnRestartAndStaysOpen) {
    setPastePermission(platform, State::needsRestart);
    PermissionWindow window(true);
    window.present();
    child<QPushButton>(window, "primaryButton").click();
    EXPECT_TRUE(window.isVisible()) << "without onRestart nothing happens";
    int restarts = 0;
    window.onRestart = [&] { ++restarts; };
    child<QPushButton>(window, "primaryButton").click();
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(window.isVisible());
}

// The status row as both permission windows fill it.
void showPrompt(PastePermissionStatusView& row, State state) {
    const PastePermissionPrompt prompt = PastePermissionPrompt::forState(state);
    row.display(prompt.statusSymbol, prompt.statusTone, prompt.statusText);
}

TEST_F(PermissionWindowTest, StatusRowCentresSymbolAndTextTogether) {
    for (const State state : {State::granted, State::needsAccessibility, State::needsRestart}) {
        SCOPED_TRACE(nameOf(state));
        setPastePermission(platform, state);
        PastePermissionStatusView row;
        row.resize(340, 24);
        row.show();
        showPrompt(row, state);
        const QLabel& symbol = child<QLabel>(row, "iconView");
        const QLabel& text = child<QLabel>(row, "textLabel");
        const int textWidth = text.width();
        const Frame icon = frameOf(symbol);
        EXPECT_EQ(icon, (Frame{(340 - (textWidth + 24)) / 2, 3, 18, 18}));
        EXPECT_EQ(frameOf(text).x, icon.x + 24);
        EXPECT_NEAR(text.geometry().center().y(), 12, 1);

        row.resize(100, 24);
        EXPECT_EQ(frameOf(symbol).x, 0) << "a text wider than the row starts at 0";
    }
}

TEST_F(PermissionWindowTest, StatusSymbolsAreTintedByState) {
    const struct {
        State state;
        QColor tint;
    } cases[] = {{State::granted, statusGreen}, {State::needsRestart, statusOrange}};
    for (const auto& [state, tint] : cases) {
        SCOPED_TRACE(nameOf(state));
        PastePermissionStatusView row;
        row.resize(340, 24);
        showPrompt(row, state);
        const QImage symbol = child<QLabel>(row, "iconView").pixmap().toImage();
        ASSERT_FALSE(symbol.isNull()) << "the symbol ships in resources/icons";
        // Just inside the left edge of the filled circle.
        const QColor pixel = symbol.pixelColor(symbol.width() / 6, symbol.height() / 2);
        EXPECT_EQ(pixel.rgb(), tint.rgb());
    }
}

}  // namespace
