// The controller's decisions, on fake windows and the fake platform: no window system and no
// QApplication.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/AppDelegate.h"
#include "app/FakeAppWindows.h"
#include "platform/fake/FakePlatform.h"
#include "prefs/StoredPreferences.h"
#include "shortcut/HotkeyMonitor.h"
#include "shortcut/HotkeySettings.h"
#include "support/PastePermissionStates.h"

namespace {

using namespace std::chrono_literals;
using platform::TargetWindow;
using testing::ElementsAre;
using testing::IsEmpty;

const Hotkey controlOptionSpace{49, 0x1800, "Ctrl+Alt+Space"};
const Hotkey commandE{14, 0x100, "Super+E"};
const TargetWindow editor{42, 4242, "gedit", "gedit"};
const TargetWindow terminal{77, 7777, "XTerm", "xterm"};

class AppDelegateTest : public testing::Test {
protected:
    AppDelegateTest() { setPasting(true); }

    void setPasting(bool allowed) {
        setPastePermission(platform, allowed ? PastePermission::State::granted
                                             : PastePermission::State::needsAccessibility);
    }

    /// Starts afresh: no controller, no windows, no preferences, no recorded calls.
    void reset() {
        delegate.reset();
        freshWindows.emplace();
        std::vector<std::string> keys;
        for (const auto& [key, value] : platform.defaults.values()) {
            keys.push_back(key);
        }
        for (const std::string& key : keys) {
            platform.defaults.removeObject(key);
        }
        platform.calls.clear();
    }

    void launch() {
        delegate = std::make_unique<AppDelegate>(windows);
        delegate->finishLaunching();
    }

    std::uint32_t hotkeyId() const { return delegate->hotkeyMonitor()->id(); }

    std::vector<std::string> callsMatching(const std::string& prefix) const {
        std::vector<std::string> found;
        std::copy_if(platform.calls.begin(), platform.calls.end(), std::back_inserter(found),
                     [&](const std::string& call) { return call.starts_with(prefix); });
        return found;
    }

    /// Where `call` comes in the platform's calls; the end when it never came.
    std::vector<std::string>::const_iterator callPosition(const std::string& call) const {
        return std::find(platform.calls.begin(), platform.calls.end(), call);
    }

    platform::FakePlatform platform;
    // Windows are not copyable; a fresh set is built in the same place, so `windows` stays valid.
    std::optional<FakeAppWindows> freshWindows{std::in_place};
    FakeAppWindows& windows = *freshWindows;
    std::unique_ptr<AppDelegate> delegate;
};

TEST_F(AppDelegateTest, LaunchesWithEachCombinationOfStoredShortcutAndResumeFlag) {
    const struct {
        bool shortcutStored;
        std::optional<bool> resume;
        std::optional<bool> permissionWindowOnboarding;  // none: no permission window
    } cases[] = {
        {true, std::nullopt, std::nullopt},  {true, true, true},  {true, false, false},
        {false, std::nullopt, std::nullopt}, {false, true, true}, {false, false, false},
    };
    for (const auto& [shortcutStored, resume, permissionOnboarding] : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << shortcutStored << ", resume "
                                        << (resume ? (*resume ? "true" : "false") : "absent"));
        reset();
        if (shortcutStored) {
            // As an older build stored it: the menu names it afresh.
            prefs::setShortcut({49, 0x1800, "⌃⌥Space"});
        }
        if (resume) {
            prefs::setResumePastePermissionSetup(*resume, "1 2");
        }
        launch();

        EXPECT_EQ(windows.pickersMade, 1);
        EXPECT_FALSE(windows.pickerVisible);
        EXPECT_EQ(windows.statusItemsMade, 1);
        EXPECT_EQ(windows.shortcutInMenu,
                  shortcutStored ? std::optional<std::string>("Ctrl+Alt+Space") : std::nullopt);
        EXPECT_EQ(callsMatching("register"),
                  shortcutStored ? std::vector<std::string>{"register key 49 modifiers 0x1800 id " +
                                                            std::to_string(hotkeyId())}
                                 : std::vector<std::string>{});
        EXPECT_THAT(callsMatching("bind in desktop"), IsEmpty())
            << "a start leaves the desktop's own shortcuts as the user has them";
        EXPECT_EQ(windows.welcome.has_value(), !shortcutStored);
        EXPECT_EQ(delegate->isWelcoming(), !shortcutStored);
        EXPECT_EQ(windows.permissionWindow.has_value(), permissionOnboarding.has_value());
        if (permissionOnboarding) {
            EXPECT_EQ(windows.permissionWindow->isOnboarding, *permissionOnboarding);
        }
        EXPECT_FALSE(prefs::takeResumePastePermissionSetup()) << "the flag resumes one start only";
        EXPECT_THAT(windows.notices, IsEmpty());
    }
}

TEST_F(AppDelegateTest, PreparesThePickerOnceTheLaunchIsDoneAndNotBefore) {
    HotkeySettings::save(controlOptionSpace);
    launch();
    EXPECT_EQ(windows.pickerPreparations, 0) << "the launch does not wait for it";
    platform.queue.runUntilIdle();
    EXPECT_EQ(windows.pickerPreparations, 1);
    delegate->toggle();
    platform.queue.runUntilIdle();
    EXPECT_EQ(windows.pickerPreparations, 1) << "once, after the start";
}

TEST_F(AppDelegateTest, TogglingCapturesTheFrontWindowOnlyWhenItOpensThePicker) {
    delegate = std::make_unique<AppDelegate>(windows);
    delegate->toggle();
    delegate->openPicker();
    EXPECT_FALSE(windows.pickerVisible) << "nothing opens before the launch has finished";

    HotkeySettings::save(controlOptionSpace);
    delegate->finishLaunching();
    platform.workspace.frontmost = editor;
    platform.hotkeys.press(hotkeyId());
    EXPECT_TRUE(windows.pickerVisible);
    EXPECT_EQ(delegate->capturedTargetWindow(), editor);

    // The picker itself may be in front now; closing must not capture it.
    platform.workspace.frontmost = terminal;
    platform.hotkeys.press(hotkeyId());
    EXPECT_FALSE(windows.pickerVisible);
    EXPECT_EQ(delegate->capturedTargetWindow(), editor);

    windows.menu.openPicker();
    EXPECT_TRUE(windows.pickerVisible);
    EXPECT_EQ(delegate->capturedTargetWindow(), terminal);

    // Nothing in front is captured as it comes.
    delegate->toggle();
    platform.workspace.frontmost.reset();
    delegate->toggle();
    EXPECT_EQ(delegate->capturedTargetWindow(), std::nullopt);

    // Another start of the program opens the picker but never closes it.
    delegate->openPicker();
    EXPECT_TRUE(windows.pickerVisible);
}

TEST_F(AppDelegateTest, APickWithPastingAllowedPastesIntoTheCapturedWindow) {
    HotkeySettings::save(controlOptionSpace);
    launch();
    platform.workspace.frontmost = editor;
    delegate->toggle();
    platform.calls.clear();

    windows.onPaste("🐱");

    EXPECT_FALSE(windows.pickerVisible);
    EXPECT_THAT(prefs::recentEmoji(), ElementsAre("🐱"));
    platform.queue.advance(1s);
    EXPECT_THAT(callsMatching("activate"), ElementsAre("activate 42"));
    EXPECT_THAT(callsMatching("write"), ElementsAre("write clipboard 🐱"));
    EXPECT_THAT(callsMatching("post"), testing::Not(IsEmpty()));
    EXPECT_THAT(windows.notices, IsEmpty());
}

TEST_F(AppDelegateTest, APickWithoutPastingCopiesAndOffersThePermissionWindow) {
    setPasting(false);
    HotkeySettings::save(controlOptionSpace);
    launch();
    platform.workspace.frontmost = editor;
    delegate->toggle();
    platform.calls.clear();

    windows.onPaste("👋🏽");

    EXPECT_FALSE(windows.pickerVisible);
    EXPECT_THAT(prefs::recentEmoji(), ElementsAre("👋"));
    EXPECT_EQ(platform.pasteboard.text(platform::Selection::clipboard), "👋🏽");
    EXPECT_THAT(callsMatching("activate"), ElementsAre("activate 42"));
    platform.queue.advance(1s);
    EXPECT_THAT(callsMatching("post"), IsEmpty());
    ASSERT_EQ(windows.notices.size(), 1U);
    const FakeAppWindows::Notice& notice = windows.notices[0];
    EXPECT_EQ(notice.title, "Copied 👋🏽 — paste it with Ctrl+V");
    EXPECT_EQ(notice.detail, "Click to let Zembril paste for you");
    EXPECT_EQ(notice.duration, 5s);

    notice.onClick();
    ASSERT_TRUE(windows.permissionWindow.has_value());
    EXPECT_FALSE(windows.permissionWindow->isOnboarding)
        << "opened from the notice, the window is not part of onboarding";
}

TEST_F(AppDelegateTest, PicksThatCannotBeSavedStillPasteAndTheUserIsToldOnce) {
    HotkeySettings::save(controlOptionSpace);
    launch();
    platform.defaults.saveFailure = platform::DefaultsStore::SaveFailure::diskFull;
    platform.workspace.frontmost = editor;
    platform.calls.clear();

    for (const char* emoji : {"🐱", "🐶", "🐭"}) {
        delegate->toggle();
        windows.onPaste(emoji);
        platform.queue.advance(1s);
    }

    EXPECT_THAT(callsMatching("post"), testing::SizeIs(3)) << "every pick pasted";
    EXPECT_THAT(prefs::recentEmoji(), ElementsAre("🐭", "🐶", "🐱")) << "kept for the session";
    ASSERT_EQ(windows.notices.size(), 1U);
    EXPECT_EQ(windows.notices[0].title, "Settings and recent emoji can't be saved");
    EXPECT_EQ(windows.notices[0].detail, "The disk is full: kept until Zembril quits");
    EXPECT_EQ(windows.notices[0].duration, 8s);

    platform.defaults.saveFailure.reset();
    delegate->toggle();
    windows.onPaste("🐹");
    platform.defaults.saveFailure = platform::DefaultsStore::SaveFailure::readOnly;
    delegate->toggle();
    windows.onPaste("🐰");
    platform.queue.advance(1s);
    ASSERT_EQ(windows.notices.size(), 2U) << "failing again after a save is told again";
    EXPECT_EQ(windows.notices[1].detail, "The folder is read-only: kept until Zembril quits");
}

TEST_F(AppDelegateTest, TheCopyNoticeComesBeforeTheNoticeThatNothingCanBeSaved) {
    setPasting(false);
    HotkeySettings::save(controlOptionSpace);
    launch();
    platform.defaults.saveFailure = platform::DefaultsStore::SaveFailure::other;
    delegate->toggle();

    windows.onPaste("😀");
    platform.queue.advance(4s);
    ASSERT_EQ(windows.notices.size(), 1U);
    EXPECT_EQ(windows.notices[0].title, "Copied 😀 — paste it with Ctrl+V");

    platform.queue.advance(1s);
    ASSERT_EQ(windows.notices.size(), 2U);
    EXPECT_EQ(windows.notices[1].title, "Settings and recent emoji can't be saved");
    EXPECT_EQ(windows.notices[1].detail, "Kept until Zembril quits; the log says why");
}

TEST_F(AppDelegateTest, TheCopyNoticeNamesTheKeysThatPasteInTheWindowPickedFor) {
    const struct {
        const char* name;
        std::optional<TargetWindow> target;
        const char* title;
    } cases[] = {
        {"an editor", editor, "Copied 😀 — paste it with Ctrl+V"},
        {"a terminal", terminal, "Copied 😀 — paste it with Ctrl+Shift+V"},
        // On Wayland a window is known by its app id.
        {"a Wayland terminal", TargetWindow{9, std::nullopt, "foot", ""},
         "Copied 😀 — paste it with Ctrl+Shift+V"},
        {"no window", std::nullopt, "Copied 😀 — paste it with Ctrl+V"},
    };
    for (const auto& [name, target, title] : cases) {
        SCOPED_TRACE(name);
        reset();
        setPasting(false);
        HotkeySettings::save(controlOptionSpace);
        launch();
        platform.workspace.frontmost = target;
        delegate->toggle();
        windows.onPaste("😀");
        ASSERT_EQ(windows.notices.size(), 1U);
        EXPECT_EQ(windows.notices[0].title, title);
    }
}

TEST_F(AppDelegateTest, ThePickToCopyCopiesWhateverThePermissionAndShowsNoNotice) {
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "pasting allowed" : "pasting not allowed");
        reset();
        setPasting(allowed);
        HotkeySettings::save(controlOptionSpace);
        launch();
        platform.workspace.frontmost = editor;
        delegate->toggle();
        platform.calls.clear();

        windows.onCopy("🎉");
        platform.queue.advance(1s);

        EXPECT_FALSE(windows.pickerVisible);
        EXPECT_THAT(prefs::recentEmoji(), ElementsAre("🎉"));
        EXPECT_THAT(callsMatching("activate"), ElementsAre("activate 42"));
        EXPECT_EQ(platform.pasteboard.text(platform::Selection::clipboard), "🎉");
        EXPECT_THAT(callsMatching("post"), IsEmpty());
        EXPECT_THAT(windows.notices, IsEmpty());
    }
}

// GNOME: the clipboard takes writes only from the window with the keyboard, so every pick puts
// the emoji on it while the picker still shows, and nothing is put back after a paste.
TEST_F(AppDelegateTest, WhereTheClipboardNeedsTheKeyboardEachPickWritesBeforeThePickerHides) {
    const struct {
        const char* name;
        bool pasting;
        bool copyKey;
        std::vector<std::string> writes;
        bool pastes;
        std::size_t notices;
    } cases[] = {
        {"a paste", true, false, {"write clipboard 🐱"}, true, 0},
        {"a pick without pasting", false, false, {"write clipboard 🐱"}, false, 1},
        {"Ctrl+C", true, true, {"write clipboard 🐱"}, false, 0},
    };
    for (const auto& [name, pasting, copyKey, writes, pastes, notices] : cases) {
        SCOPED_TRACE(name);
        reset();
        setPasting(pasting);
        platform.pasteboard.needsFocusToWrite = true;
        platform.pasteboard.set(platform::Selection::clipboard,
                                {{platform::FakePasteboard::textFormat, "before"}});
        HotkeySettings::save(controlOptionSpace);
        launch();
        platform.workspace.frontmost = editor;
        delegate->toggle();
        platform.calls.clear();
        std::optional<std::string> onClipboardAsItHid;
        windows.whenPickerHides = [&] {
            onClipboardAsItHid = platform.pasteboard.text(platform::Selection::clipboard);
        };

        if (copyKey) {
            windows.onCopy("🐱");
        } else {
            windows.onPaste("🐱");
        }
        platform.queue.advance(1s);

        EXPECT_EQ(onClipboardAsItHid, "🐱");
        EXPECT_THAT(callsMatching("write"), testing::ElementsAreArray(writes));
        EXPECT_THAT(callsMatching("restore"), IsEmpty()) << "nothing can come back";
        EXPECT_THAT(callsMatching("activate"), ElementsAre("activate 42"));
        EXPECT_EQ(callsMatching("post").size(), pastes ? 1U : 0U);
        EXPECT_EQ(windows.notices.size(), notices);
        EXPECT_EQ(platform.pasteboard.text(platform::Selection::clipboard), "🐱");
    }
}

TEST_F(AppDelegateTest, ARecordedShortcutIsRegisteredBeforeTheOldOneIsReleased) {
    HotkeySettings::save(controlOptionSpace);
    launch();
    const std::uint32_t oldId = hotkeyId();
    platform.calls.clear();

    windows.menu.changeShortcut();
    EXPECT_FALSE(windows.recorder) << "opens after the menu has closed";
    platform.queue.runUntilIdle();
    ASSERT_TRUE(windows.recorder);
    EXPECT_TRUE(FakeAppWindows::record(windows.recorder, commandE));

    const std::string registration =
        "register key 14 modifiers 0x100 id " + std::to_string(hotkeyId());
    EXPECT_THAT(callsMatching("register key 14"), ElementsAre(registration));
    const auto released = callPosition("unregister " + std::to_string(oldId));
    EXPECT_LT(callPosition(registration), released);
    EXPECT_NE(released, platform.calls.end());
    EXPECT_EQ(HotkeySettings::saved(), commandE);
    EXPECT_EQ(windows.shortcutInMenu, "Super+E");
    EXPECT_THAT(callsMatching("bind in desktop"),
                ElementsAre("bind in desktop key 14 modifiers 0x100"))
        << "a desktop that keeps shortcuts itself gets the recorded one";

    // Whatever the permission, recording from the menu opens nothing else.
    platform.queue.runUntilIdle();
    EXPECT_FALSE(windows.permissionWindow);
    EXPECT_FALSE(windows.pickerVisible);
}

TEST_F(AppDelegateTest, WhereTheDesktopBindsShortcutsARecordedOneOpensItsLineInTheSettings) {
    HotkeySettings::save(controlOptionSpace);
    launch();
    for (const bool bindsItself : {false, true}) {
        SCOPED_TRACE(bindsItself ? "sway" : "X11");
        if (bindsItself) {
            platform.hotkeys.binding = platform::CompositorBinding{
                .kind = platform::CompositorBinding::Kind::swayConfigLine, .text = "bindsym"};
        }
        windows.menu.changeShortcut();
        platform.queue.runUntilIdle();
        FakeAppWindows::cancel(windows.recorder);
        EXPECT_EQ(windows.shortcutBindingShown, 0) << "nothing recorded, nothing to add";

        windows.menu.changeShortcut();
        platform.queue.runUntilIdle();
        EXPECT_TRUE(FakeAppWindows::record(windows.recorder, commandE));
        EXPECT_EQ(windows.shortcutBindingShown, bindsItself ? 1 : 0);
        EXPECT_EQ(HotkeySettings::saved(), commandE);
    }
}

TEST_F(AppDelegateTest, ACancelledRecordingKeepsTheOldShortcutWorking) {
    HotkeySettings::save(controlOptionSpace);
    launch();
    const std::uint32_t id = hotkeyId();

    windows.menu.changeShortcut();
    platform.queue.runUntilIdle();
    FakeAppWindows::cancel(windows.recorder);

    EXPECT_EQ(hotkeyId(), id);
    EXPECT_THAT(callsMatching("unregister"), IsEmpty());
    EXPECT_EQ(HotkeySettings::saved(), controlOptionSpace);
    EXPECT_EQ(windows.shortcutInMenu, "Ctrl+Alt+Space");
    platform.hotkeys.press(id);
    EXPECT_TRUE(windows.pickerVisible);
}

TEST_F(AppDelegateTest, ARefusedShortcutIsReportedAndTheNoticeLeadsToTheRecorder) {
    platform.hotkeys.registrationStatus = -9878;
    HotkeySettings::save(controlOptionSpace);
    launch();

    ASSERT_EQ(windows.notices.size(), 1U);
    EXPECT_EQ(windows.notices[0].title, "Ctrl+Alt+Space is used by another app");
    EXPECT_EQ(windows.notices[0].detail, "Click to choose another shortcut");
    EXPECT_EQ(windows.notices[0].duration, 8s);
    // Everything else goes on as with a working shortcut.
    EXPECT_EQ(windows.shortcutInMenu, "Ctrl+Alt+Space");
    EXPECT_EQ(HotkeySettings::saved(), controlOptionSpace);

    windows.notices[0].onClick();
    platform.queue.runUntilIdle();
    ASSERT_TRUE(windows.recorder);

    platform.hotkeys.registrationStatus = 0;
    EXPECT_TRUE(FakeAppWindows::record(windows.recorder, commandE));
    EXPECT_TRUE(delegate->hotkeyMonitor()->isRegistered());
    EXPECT_EQ(windows.shortcutInMenu, "Super+E");
    EXPECT_EQ(windows.notices.size(), 1U);
}

TEST_F(AppDelegateTest, AShortcutAnotherProgramHoldsIsRefusedToTheWindowWhichGoesOnRecording) {
    for (const bool firstRun : {true, false}) {
        SCOPED_TRACE(firstRun ? "welcome window" : "recorder");
        reset();
        if (!firstRun) {
            HotkeySettings::save(controlOptionSpace);
        }
        launch();
        if (!firstRun) {
            windows.menu.changeShortcut();
            platform.queue.runUntilIdle();
        }
        std::optional<FakeAppWindows::ShortcutWindow>& window =
            firstRun ? windows.welcome : windows.recorder;
        const HotkeyMonitor* before = delegate->hotkeyMonitor();
        platform.calls.clear();

        platform.hotkeys.registrationStatus = -9878;
        EXPECT_FALSE(FakeAppWindows::record(window, commandE));
        EXPECT_TRUE(window) << "still recording";
        EXPECT_EQ(delegate->hotkeyMonitor(), before) << "the old shortcut stays";
        EXPECT_THAT(callsMatching("unregister"), IsEmpty());
        const std::optional<Hotkey> old =
            firstRun ? std::nullopt : std::optional<Hotkey>(controlOptionSpace);
        EXPECT_EQ(HotkeySettings::saved(), old);
        EXPECT_EQ(windows.shortcutInMenu,
                  old ? std::optional<std::string>(old->name) : std::nullopt);
        EXPECT_THAT(windows.notices, IsEmpty()) << "the window itself says so";
        EXPECT_EQ(delegate->isWelcoming(), firstRun);
        platform.queue.runUntilIdle();
        EXPECT_FALSE(windows.pickerVisible);

        platform.hotkeys.registrationStatus = 0;
        EXPECT_TRUE(FakeAppWindows::record(window, commandE));
        EXPECT_FALSE(window);
        EXPECT_TRUE(delegate->hotkeyMonitor()->isRegistered());
        EXPECT_EQ(HotkeySettings::saved(), commandE);
        EXPECT_EQ(windows.shortcutInMenu, "Super+E");
    }
}

TEST_F(AppDelegateTest, FirstRunWithPastingAllowedStoresTheShortcutAndOpensThePickerOnce) {
    launch();
    platform.workspace.frontmost = editor;

    EXPECT_TRUE(FakeAppWindows::record(windows.welcome, controlOptionSpace));
    EXPECT_FALSE(delegate->isWelcoming());
    EXPECT_FALSE(windows.pickerVisible) << "the picker waits for the event to end";
    platform.queue.runUntilIdle();

    EXPECT_EQ(HotkeySettings::saved(), controlOptionSpace);
    ASSERT_NE(delegate->hotkeyMonitor(), nullptr);
    EXPECT_TRUE(delegate->hotkeyMonitor()->isRegistered());
    EXPECT_EQ(windows.shortcutInMenu, "Ctrl+Alt+Space");
    EXPECT_FALSE(windows.permissionWindow);
    EXPECT_TRUE(windows.pickerVisible);
    EXPECT_EQ(delegate->capturedTargetWindow(), editor);
}

TEST_F(AppDelegateTest, FirstRunWithoutPastingOpensThePickerOnlyWhenThePermissionWindowCloses) {
    setPasting(false);
    launch();
    EXPECT_TRUE(FakeAppWindows::record(windows.welcome, controlOptionSpace));
    platform.queue.runUntilIdle();

    EXPECT_EQ(HotkeySettings::saved(), controlOptionSpace);
    ASSERT_TRUE(windows.permissionWindow);
    EXPECT_TRUE(windows.permissionWindow->isOnboarding);
    EXPECT_FALSE(windows.pickerVisible);

    // Asking again from the menu raises the same window, still in onboarding mode.
    windows.menu.allowPasting();
    EXPECT_EQ(windows.permissionWindow->timesRaised, 1);
    EXPECT_TRUE(windows.permissionWindow->isOnboarding);

    windows.closePermissionWindow();
    platform.queue.runUntilIdle();
    EXPECT_TRUE(windows.pickerVisible);

    // Once closed, the menu opens a new one outside onboarding.
    windows.menu.allowPasting();
    ASSERT_TRUE(windows.permissionWindow);
    EXPECT_FALSE(windows.permissionWindow->isOnboarding);
}

TEST_F(AppDelegateTest, SkippingTheWelcomeWindowOpensThePickerWithoutAShortcut) {
    setPasting(false);
    launch();
    FakeAppWindows::cancel(windows.welcome);
    platform.queue.runUntilIdle();

    EXPECT_TRUE(windows.pickerVisible);
    EXPECT_EQ(delegate->hotkeyMonitor(), nullptr);
    EXPECT_EQ(HotkeySettings::saved(), std::nullopt);
    EXPECT_EQ(windows.shortcutInMenu, std::nullopt);
    EXPECT_FALSE(windows.permissionWindow);
}

TEST_F(AppDelegateTest, ClosingAResumedPermissionWindowOpensThePickerOnlyInOnboarding) {
    for (const bool onboarding : {true, false}) {
        SCOPED_TRACE(onboarding ? "onboarding" : "normal");
        reset();
        HotkeySettings::save(controlOptionSpace);
        prefs::setResumePastePermissionSetup(onboarding, "1 2");
        launch();
        ASSERT_TRUE(windows.permissionWindow);

        windows.closePermissionWindow();
        platform.queue.runUntilIdle();
        EXPECT_EQ(windows.pickerVisible, onboarding);
    }
}

TEST_F(AppDelegateTest, TheRestartReleasesTheShortcutBeforeStartingTheNewInstance) {
    setPastePermission(platform, PastePermission::State::needsRestart);
    HotkeySettings::save(controlOptionSpace);
    prefs::setResumePastePermissionSetup(true, "1 2");
    launch();
    const std::uint32_t id = hotkeyId();
    platform.calls.clear();

    windows.permissionWindow->onRestart();
    platform.workspace.completeLaunches();
    platform.queue.runUntilIdle();

    EXPECT_EQ(delegate->hotkeyMonitor(), nullptr);
    const auto launched = callPosition("launch new instance");
    EXPECT_LT(callPosition("unregister " + std::to_string(id)), launched);
    EXPECT_NE(launched, platform.calls.end());
    EXPECT_THAT(callsMatching("terminate"), ElementsAre("terminate"));
    EXPECT_EQ(prefs::takeResumePastePermissionSetup(), true) << "the window's own mode resumes";
}

TEST_F(AppDelegateTest, TheSettingsRestartResumesOutsideOnboarding) {
    HotkeySettings::save(controlOptionSpace);
    launch();

    windows.menu.openSettings();
    delegate->openSettings();
    EXPECT_EQ(windows.settingsShown, 2);

    windows.settingsRestart();
    EXPECT_EQ(prefs::takeResumePastePermissionSetup(), false);
}

TEST_F(AppDelegateTest, CallbacksOutlivingTheControllerDoNothing) {
    setPasting(false);
    HotkeySettings::save(controlOptionSpace);
    launch();
    delegate->toggle();
    const std::uint32_t id = hotkeyId();
    windows.menu.changeShortcut();
    delegate.reset();

    platform.queue.runUntilIdle();
    windows.onPaste("🐱");
    windows.menu.allowPasting();
    platform.hotkeys.press(id);
    EXPECT_TRUE(prefs::recentEmoji().empty());
    EXPECT_FALSE(windows.recorder);
    EXPECT_FALSE(windows.permissionWindow);
    EXPECT_THAT(windows.notices, IsEmpty());
}

}  // namespace
