// The controller's windows as widgets: each is built, shown and dropped as asked, and hands the
// user's answer back through the callback it was given.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/WidgetAppWindows.h"
#include "menubar/ClickableView.h"
#include "paste/PermissionWindow.h"
#include "picker/EmojiGridView.h"
#include "picker/PickerPanel.h"
#include "platform/KeyEvent.h"
#include "platform/fake/FakePlatform.h"
#include "shortcut/HotkeyRecorderPanel.h"
#include "support/Child.h"
#include "windows/SettingsWindow.h"
#include "windows/ShortcutField.h"
#include "windows/WelcomeWindow.h"

namespace {

using namespace std::chrono_literals;

/// The top-level window named `name`, or null when there is none.
template <typename Window>
Window* topLevel(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name)) {
            return dynamic_cast<Window*>(widget);
        }
    }
    return nullptr;
}

/// The menu of the tray item, the one menu the windows make.
QMenu* trayMenu() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            return menu;
        }
    }
    return nullptr;
}

class WidgetAppWindowsTest : public testing::Test {
protected:
    WidgetAppWindowsTest() {
        platform.resources.folder = ZEMBRIL_SOURCE_DIR "/resources";
        // The picker caches what the emoji font draws in the user's cache folder.
        qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
    }

    ~WidgetAppWindowsTest() override {
        windows.reset();
        settle();
    }

    /// Deletes the windows dropped from inside their own callbacks.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir cache_;
    platform::FakePlatform platform;
    std::optional<WidgetAppWindows> windows{std::in_place};
};

TEST_F(WidgetAppWindowsTest, PreparingThePickerBuildsItsGridWithoutShowingIt) {
    windows->makePicker([](const std::string&) {}, [](const std::string&) {});
    auto* picker = topLevel<PickerPanel>("picker");
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->controller().sections().empty()) << "nothing is read before";

    windows->preparePicker();

    EXPECT_FALSE(picker->isVisible());
    EXPECT_GT(picker->controller().sections().size(), 5u) << "every category";
    EXPECT_NE(picker->windowHandle(), nullptr);
    EXPECT_EQ(picker->controller().selectedIndexPath(), (IndexPath{0, 0}));

    windows->showPicker();
    auto& grid = child<EmojiGridView>(*picker, "collectionView");
    ASSERT_NE(grid.itemAt({0, 0}), nullptr);
    EXPECT_TRUE(grid.itemAt({0, 0})->view().isVisible()) << "the cells made beforehand show";
    windows->hidePicker();
}

TEST_F(WidgetAppWindowsTest, ThePickerShowsHidesAndHandsOnPicks) {
    std::vector<std::string> pasted, copied;
    windows->makePicker([&](const std::string& emoji) { pasted.push_back(emoji); },
                        [&](const std::string& emoji) { copied.push_back(emoji); });
    auto* picker = topLevel<PickerPanel>("picker");
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(windows->isPickerVisible());

    windows->showPicker();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(windows->isPickerVisible());
    EXPECT_TRUE(windows->isPicker(picker));
    EXPECT_TRUE(windows->isPicker(picker->windowHandle()));
    EXPECT_FALSE(windows->isPicker(trayMenu()));

    picker->controller().keyDown({platform::keyCode::returnKey, 0, "\r"});
    picker->controller().keyDown({platform::keyCode::c, platform::modifierFlag::control, "c"});
    EXPECT_EQ(pasted.size(), 1U);
    EXPECT_EQ(copied, pasted);
    windows->hidePicker();
    EXPECT_FALSE(windows->isPickerVisible());
}

TEST_F(WidgetAppWindowsTest, TheTrayMenuLeadsToItsActionsAndNamesTheShortcut) {
    std::vector<std::string> chosen;
    const auto choose = [&chosen](const char* what) {
        return [&chosen, what] { chosen.emplace_back(what); };
    };
    windows->makeStatusItem(
        std::nullopt, {choose("open"), choose("shortcut"), choose("settings"), choose("pasting")});
    QMenu* menu = trayMenu();
    ASSERT_NE(menu, nullptr);
    const auto titles = [menu] {
        std::vector<std::string> found;
        for (QAction* action : menu->actions()) {
            found.push_back(action->text().toStdString());
        }
        return found;
    };
    EXPECT_THAT(titles(), testing::Contains("Set Shortcut…"));
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith("Open") || action->text().startsWith("Set Shortcut") ||
            action->text().startsWith("Settings") || action->text().startsWith("Allow Pasting")) {
            action->trigger();
        }
    }
    EXPECT_THAT(chosen, testing::UnorderedElementsAre("open", "shortcut", "settings", "pasting"));

    windows->showShortcutInMenu("Ctrl+Alt+Space");
    EXPECT_THAT(titles(), testing::Contains("Change Shortcut (Ctrl+Alt+Space)…"));
}

TEST_F(WidgetAppWindowsTest, OneNoticeShowsEachMessageAndItsClick) {
    int clicks = 0;
    windows->showNotice("First", "one", 5s, [&clicks] { clicks += 1; });
    windows->showNotice("Second", "two", 5s, [&clicks] { clicks += 10; });
    auto* notice = topLevel<QWidget>("notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(child<QLabel>(*notice, "titleLabel").text().contains("Second"));
    EXPECT_TRUE(child<QLabel>(*notice, "detailLabel").text().contains("two"));

    QTest::mouseClick(&child<ClickableView>(*notice, "clickableView"), Qt::LeftButton);
    EXPECT_EQ(clicks, 10);
    platform.queue.advance(6s);
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(WidgetAppWindowsTest, TheWelcomeWindowAndRecorderOfferShortcutsAndAreDroppedWhenDone) {
    std::vector<std::string> offered;
    bool isFree = false;
    const auto take = [&](const Hotkey& hotkey) {
        offered.push_back(hotkey.name);
        return isFree;
    };
    std::vector<std::optional<Hotkey>> answers;
    const auto record = [&answers](std::optional<Hotkey> hotkey) { answers.push_back(hotkey); };
    const platform::KeyEvent superE{14, platform::modifierFlag::command, "e"};

    windows->openWelcome(take, record);
    auto* welcome = topLevel<WelcomeWindow>("welcomeWindow");
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    auto& field = child<ShortcutField>(*welcome, "shortcutField");
    field.keyDown(superE);
    EXPECT_EQ(child<QLabel>(field, "refusalLabel").text(), "Super+E is used by another app");
    welcome->close();
    settle();
    EXPECT_EQ(topLevel<WelcomeWindow>("welcomeWindow"), nullptr);

    windows->openRecorder(take, record);
    auto* recorder = topLevel<HotkeyRecorderPanel>("recorder");
    ASSERT_NE(recorder, nullptr);
    EXPECT_TRUE(recorder->isVisible());
    recorder->keyDown(superE);
    settle();
    ASSERT_EQ(topLevel<HotkeyRecorderPanel>("recorder"), recorder) << "refused, still recording";
    EXPECT_EQ(child<QLabel>(*recorder, "refusalLabel").text(), "Super+E is used by another app");
    isFree = true;
    recorder->keyDown(superE);
    settle();
    EXPECT_EQ(topLevel<HotkeyRecorderPanel>("recorder"), nullptr);

    EXPECT_THAT(offered, testing::ElementsAre("Super+E", "Super+E", "Super+E"));
    EXPECT_THAT(answers, testing::ElementsAre(std::nullopt, Hotkey{14, 0x100, "Super+E"}));
}

TEST_F(WidgetAppWindowsTest, ThePermissionWindowShowsItsModeAndIsDroppedWhenClosed) {
    for (const bool onboarding : {true, false}) {
        SCOPED_TRACE(onboarding ? "onboarding" : "normal");
        int restarts = 0, closes = 0;
        windows->openPermissionWindow(
            onboarding, [&restarts] { ++restarts; }, [&closes] { ++closes; });
        auto* window = topLevel<PermissionWindow>("permissionWindow");
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->findChild<QLabel*>("stepLine") != nullptr, onboarding);

        window->hide();
        windows->raisePermissionWindow();
        EXPECT_EQ(topLevel<PermissionWindow>("permissionWindow"), window);
        EXPECT_TRUE(window->isVisible());

        window->onRestart();
        window->close();
        settle();
        EXPECT_EQ(restarts, 1);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(topLevel<PermissionWindow>("permissionWindow"), nullptr);
        windows->raisePermissionWindow();
    }
}

TEST_F(WidgetAppWindowsTest, SettingsAreBuiltOnceAndWatchThePermissionOnlyWhileShown) {
    int restarts = 0;
    windows->showSettings([&restarts] { ++restarts; });
    auto* settings = topLevel<SettingsWindow>("settingsWindow");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(platform.queue.activeTimerCount(), 1U);

    windows->showSettings([&restarts] { ++restarts; });
    EXPECT_EQ(platform.queue.activeTimerCount(), 1U);

    settings->close();
    EXPECT_EQ(platform.queue.activeTimerCount(), 0U);
    windows->showSettings([&restarts] { restarts += 10; });
    EXPECT_EQ(topLevel<SettingsWindow>("settingsWindow"), settings) << "closing only hides it";
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(platform.queue.activeTimerCount(), 1U);

    settings->onRestart();
    EXPECT_EQ(restarts, 10) << "the latest caller's restart runs";
}

TEST_F(WidgetAppWindowsTest, OurWindowsAnswerTheMenuKeysAndSettingsAndPermissionCloseOnTheirKeys) {
    std::vector<std::string> chosen;
    windows->makePicker([](const std::string&) {}, [](const std::string&) {});
    windows->makeStatusItem(std::nullopt,
                            {.openPicker = [] {},
                             .changeShortcut = [] {},
                             .openSettings = [&chosen] { chosen.emplace_back("settings"); },
                             .allowPasting = [] {}});
    // A key pressed in `window` reaches its focused view first, as the window system delivers it.
    const auto press = [](QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.focusWidget() != nullptr ? window.focusWidget() : &window, key,
                        modifiers);
    };
    // Ctrl+, opens the settings and Ctrl+Q quits from inside `window`.
    const auto expectMenuKeys = [&](QWidget& window, const char* name) {
        SCOPED_TRACE(name);
        chosen.clear();
        platform.calls.clear();
        press(window, Qt::Key_Comma, Qt::ControlModifier);
        EXPECT_EQ(chosen, std::vector<std::string>{"settings"});
        press(window, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(platform.calls, std::vector<std::string>{"terminate"});
    };
    const QKeyCombination closeKeys[] = {QKeyCombination(Qt::Key_Escape),
                                         QKeyCombination(Qt::ControlModifier, Qt::Key_W)};

    windows->showPicker();
    expectMenuKeys(*topLevel<PickerPanel>("picker"), "picker");
    windows->hidePicker();

    windows->openWelcome([](const Hotkey&) { return true; }, [](std::optional<Hotkey>) {});
    auto* welcome = topLevel<WelcomeWindow>("welcomeWindow");
    ASSERT_NE(welcome, nullptr);
    platform.calls.clear();
    press(*welcome, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(platform.calls.empty()) << "the recording field takes every key";
    child<ShortcutField>(*welcome, "shortcutField").keyDown({platform::keyCode::escape, 0, "\x1b"});
    EXPECT_TRUE(welcome->isVisible()) << "Escape only ends the recording";
    expectMenuKeys(*welcome, "welcome window");
    welcome->close();
    settle();

    for (const QKeyCombination close : closeKeys) {
        SCOPED_TRACE(QKeySequence(close).toString().toStdString());
        windows->showSettings([] {});
        auto* settings = topLevel<SettingsWindow>("settingsWindow");
        ASSERT_NE(settings, nullptr);
        expectMenuKeys(*settings, "settings");
        press(*settings, close.key(), close.keyboardModifiers());
        EXPECT_FALSE(settings->isVisible());
        EXPECT_EQ(platform.queue.activeTimerCount(), 0U) << "closed, the page stops watching";

        int closes = 0;
        windows->openPermissionWindow(
            false, [] {}, [&closes] { ++closes; });
        auto* permission = topLevel<PermissionWindow>("permissionWindow");
        ASSERT_NE(permission, nullptr);
        expectMenuKeys(*permission, "permission window");
        press(*permission, close.key(), close.keyboardModifiers());
        settle();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(topLevel<PermissionWindow>("permissionWindow"), nullptr);
    }
}

}  // namespace
