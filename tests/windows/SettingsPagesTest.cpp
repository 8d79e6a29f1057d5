#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <string>
#include <vector>

#include "WindowsTestSupport.h"
#include "paste/PastePermissionMonitor.h"
#include "paste/PastePermissionPrompt.h"
#include "platform/fake/FakePlatform.h"
#include "prefs/StoredPreferences.h"
#include "support/Child.h"
#include "support/LongTranslation.h"
#include "support/PastePermissionStates.h"
#include "windows/SettingsWindow.h"
#include "windows/SidebarRowView.h"
#include "windows/SkinToneSwatchView.h"

namespace {

using namespace std::chrono_literals;
using namespace windows_test;
using PastePermission::State;

class SettingsPagesTest : public testing::Test {
protected:
    SettingsPagesTest() { platform.resources.folder = ZEMBRIL_SOURCE_DIR "/resources"; }

    static std::vector<SkinToneSwatchView*> swatches(const SettingsWindow& window) {
        return childrenOfClass<SkinToneSwatchView>(child<QWidget>(window, "skinTonePage"));
    }

    static SkinToneSwatchView& swatch(const SettingsWindow& window, SkinTone tone) {
        for (SkinToneSwatchView* shown : swatches(window)) {
            if (shown->tone() == tone) {
                return *shown;
            }
        }
        ADD_FAILURE() << "no swatch for " << tone.displayName();
        throw MissingChild("no swatch for " + std::string(tone.displayName()));
    }

    // Only `tone`'s swatch wears the accent ring and tint.
    static void expectOnlySelected(const SettingsWindow& window, SkinTone tone) {
        for (const SkinToneSwatchView* shown : swatches(window)) {
            SCOPED_TRACE(std::string(shown->tone().displayName()));
            const bool selected = shown->tone() == tone;
            EXPECT_EQ(shown->isSelected, selected);
            EXPECT_EQ(shown->borderWidth(), selected ? 2.5 : 1.0);
            EXPECT_EQ(shown->borderColor(), selected ? light.accent : alpha(light.text, 0.15));
            EXPECT_EQ(shown->backgroundColor(), selected ? alpha(light.accent, 0.12) : light.base);
        }
    }

    // Shows the page whose sidebar row is named `row`.
    static void showPage(SettingsWindow& window, const char* row) {
        window.show();
        QTest::mouseClick(&child<QWidget>(window, row), Qt::LeftButton);
    }

    platform::FakePlatform platform;
};

TEST_F(SettingsPagesTest, HandGlyphsCarryEachTonesModifier) {
    const struct {
        SkinTone tone;
        const char* glyph;
    } glyphs[] = {
        {SkinTone::none, "\u270B"},
        {SkinTone::light, "\u270B\U0001F3FB"},
        {SkinTone::mediumLight, "\u270B\U0001F3FC"},
        {SkinTone::medium, "\u270B\U0001F3FD"},
        {SkinTone::mediumDark, "\u270B\U0001F3FE"},
        {SkinTone::dark, "\u270B\U0001F3FF"},
    };
    for (const auto& [tone, glyph] : glyphs) {
        EXPECT_EQ(SettingsWindow::handGlyph(tone), QString::fromUtf8(glyph)) << tone.displayName();
    }
}

TEST_F(SettingsPagesTest, SkinTonePageCentresSixSwatches) {
    SettingsWindow window;
    const auto& page = child<QWidget>(window, "skinTonePage");
    EXPECT_EQ(child<QLabel>(page, "heading").text(), "Default Skin Tone");
    EXPECT_EQ(child<QLabel>(page, "heading").font().pixelSize(), 15);
    EXPECT_TRUE(child<QLabel>(page, "heading").font().bold());
    EXPECT_EQ(frameOf(child<QLabel>(page, "heading")), (Frame{24, 244, 361, 20}));
    EXPECT_EQ(child<QLabel>(page, "description").text(),
              "Applied automatically to every emoji that supports one.");
    EXPECT_EQ(child<QLabel>(page, "description").font().pixelSize(), 12);
    expectWrappedAt(child<QLabel>(page, "description"), Frame{24, 218, 361, 18});
    EXPECT_EQ(frameOf(child<QLabel>(window, "toneSelection")), (Frame{24, 128, 361, 16}));
    EXPECT_EQ(child<QLabel>(window, "toneSelection").font().pixelSize(), 12);

    const std::vector<SkinToneSwatchView*> shownSwatches = swatches(window);
    ASSERT_EQ(shownSwatches.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const SkinToneSwatchView& shown = *shownSwatches[i];
        const QLabel& glyph = child<QLabel>(shown, "glyphLabel");
        const SkinTone tone = SkinTone::allCases[i];
        SCOPED_TRACE(std::string(tone.displayName()));
        EXPECT_EQ(shown.tone(), tone);
        // 324 points of swatches in 409: 42.5 on each side, the half point given to the right.
        EXPECT_EQ(frameOf(shown), (Frame{42 + 56 * static_cast<int>(i), 158, 44, 44}));
        EXPECT_EQ(glyph.text(), SettingsWindow::handGlyph(tone));
        EXPECT_EQ(glyph.font().family(), "Noto Color Emoji");
        EXPECT_EQ(glyph.font().pixelSize(), 24);
        EXPECT_EQ(frameOf(glyph), (Frame{0, 8, 44, 28}));
        EXPECT_EQ(shown.toolTip().toStdString(), tone.displayName());
    }
}

TEST_F(SettingsPagesTest, WithNothingStoredDefaultIsChosenAndNothingIsWritten) {
    SettingsWindow window;
    window.setPalette(light.palette());
    EXPECT_EQ(child<QLabel>(window, "toneSelection").text(), "Default");
    expectOnlySelected(window, SkinTone::none);
    EXPECT_FALSE(prefs::skinToneRawValue().has_value());
    EXPECT_EQ(platform.defaults.writeCount(), 0u);
}

TEST_F(SettingsPagesTest, TheStoredToneIsChosenWhenTheWindowIsMade) {
    const struct {
        std::int64_t stored;
        SkinTone chosen;
    } cases[] = {
        {0, SkinTone::none}, {3, SkinTone::medium}, {5, SkinTone::dark}, {9, SkinTone::none}};
    for (const auto& [stored, chosen] : cases) {
        SCOPED_TRACE(stored);
        prefs::setSkinToneRawValue(stored);
        SettingsWindow window;
        window.setPalette(light.palette());
        EXPECT_EQ(child<QLabel>(window, "toneSelection").text().toStdString(),
                  chosen.displayName());
        expectOnlySelected(window, chosen);
    }
}

TEST_F(SettingsPagesTest, ClickingASwatchStoresItsToneAtOnce) {
    SettingsWindow window;
    window.setPalette(light.palette());
    showPage(window, "skinToneRow");

    QTest::mouseClick(&swatch(window, SkinTone::dark), Qt::LeftButton);
    EXPECT_EQ(prefs::skinToneRawValue(), 5);
    EXPECT_EQ(child<QLabel>(window, "toneSelection").text(), "Dark");
    expectOnlySelected(window, SkinTone::dark);

    const std::size_t writes = platform.defaults.writeCount();
    QTest::mouseClick(&child<QLabel>(swatch(window, SkinTone::dark), "glyphLabel"), Qt::LeftButton);
    EXPECT_EQ(platform.defaults.writeCount(), writes + 1) << "the same value is stored again";
    EXPECT_EQ(prefs::skinToneRawValue(), 5);
    expectOnlySelected(window, SkinTone::dark);

    QTest::mouseClick(&swatch(window, SkinTone::mediumLight), Qt::LeftButton);
    saveRender(window, "settings-skin-tone-medium-light");
    window.setPalette(dark.palette());
    EXPECT_EQ(swatch(window, SkinTone::mediumLight).borderColor(), dark.accent)
        << "the ring follows the colour scheme";
    EXPECT_EQ(swatch(window, SkinTone::dark).backgroundColor(), dark.base);
    EXPECT_EQ(child<SidebarRowView>(window, "skinToneRow").backgroundColor(),
              alpha(dark.accent, 0.16));
    saveRender(window, "settings-skin-tone-medium-light-dark");
    window.setPalette(light.palette());

    QTest::mouseClick(&swatch(window, SkinTone::none), Qt::LeftButton);
    EXPECT_EQ(prefs::skinToneRawValue(), 0) << "Default is a choice, stored as 0";
    EXPECT_EQ(child<QLabel>(window, "toneSelection").text(), "Default");
    expectOnlySelected(window, SkinTone::none);
}

TEST_F(SettingsPagesTest, PastingPageLaysOutItsRow) {
    SettingsWindow window;
    const auto& page = child<QWidget>(window, "pastingPage");
    EXPECT_EQ(child<QLabel>(page, "heading").text(), "Pasting");
    EXPECT_EQ(child<QLabel>(page, "heading").font().pixelSize(), 15);
    EXPECT_TRUE(child<QLabel>(page, "heading").font().bold());
    EXPECT_EQ(frameOf(child<QLabel>(page, "heading")), (Frame{24, 244, 361, 20}));
    EXPECT_EQ(child<QLabel>(page, "explanation").text(),
              "Zembril pastes by sending Ctrl+V to the app you were using, which your desktop "
              "session has to allow. Without it, picked emoji are copied instead.");
    EXPECT_EQ(child<QLabel>(page, "explanation").font().pixelSize(), 12);
    expectWrappedAt(child<QLabel>(page, "explanation"), Frame{24, 200, 361, 36});
    EXPECT_GE(frameOf(child<QLabel>(page, "explanation")).y, 154 + 24)
        << "above the status row however many lines it takes";
    EXPECT_EQ(frameOf(child<QWidget>(window, "pasteStatus")), (Frame{24, 154, 361, 24}));
    // 220 points in 409: the half point of the spare width goes to the right.
    EXPECT_EQ(frameOf(child<QPushButton>(window, "pasteButton")), (Frame{94, 108, 220, 28}));
    EXPECT_EQ(child<QLabel>(page, "pasteHint").font().pixelSize(), 12);
    expectWrappedAt(child<QLabel>(page, "pasteHint"), Frame{24, 40, 361, 60});
    EXPECT_EQ(window.size(), QSize(560, 320));
}

TEST_F(SettingsPagesTest, LongerTextsGrowThePageAndTheWindowInsteadOfBeingCutOff) {
    const LongTranslation translation;
    setPastePermission(platform, State::needsAccessibility);
    SettingsWindow window;
    showPage(window, "pastingRow");
    const auto& page = child<QWidget>(window, "pastingPage");
    const QLabel& explanation = child<QLabel>(page, "explanation");
    const QLabel& hint = child<QLabel>(page, "pasteHint");
    ASSERT_EQ(hint.text().count("XTEST"), 2) << "the texts are translated";

    for (const QLabel* text : {&explanation, &hint}) {
        EXPECT_EQ(text->height(), text->heightForWidth(361)) << text->objectName().toStdString();
    }
    const QWidget& status = child<QWidget>(page, "pasteStatus");
    const QWidget& button = child<QWidget>(page, "pasteButton");
    EXPECT_GE(status.y(), explanation.geometry().bottom() + 1 + 8);
    EXPECT_EQ(button.y() - (status.geometry().bottom() + 1), 154 - (108 + 28))
        << "the button keeps its distance from the status row";
    EXPECT_GE(hint.y(), button.geometry().bottom() + 1 + 8);
    EXPECT_EQ(window.height(), hint.geometry().bottom() + 1 + 40)
        << "the window grows to keep the page's bottom margin";
    for (const char* column : {"sidebar", "separator", "contentContainer"}) {
        EXPECT_EQ(child<QWidget>(window, column).height(), window.height()) << column;
    }
    EXPECT_EQ(page.height(), window.height());
    EXPECT_EQ(child<QWidget>(window, "skinTonePage").height(), window.height());
    EXPECT_EQ(child<QWidget>(window, "windowBackground").geometry(), window.rect());
    EXPECT_EQ(child<QWidget>(window, "pastingRow").y(), 56 + 34)
        << "the sidebar stays where it was, from the top";
    saveRender(window, "settings-pasting-long-texts");

    showPage(window, "skinToneRow");
    const auto& skinTonePage = child<QWidget>(window, "skinTonePage");
    const QLabel& description = child<QLabel>(skinTonePage, "description");
    EXPECT_EQ(description.height(), description.heightForWidth(361));
    for (const SkinToneSwatchView* shown : swatches(window)) {
        EXPECT_GE(shown->y(), description.geometry().bottom() + 1 + 8)
            << "the swatches move under the grown description";
    }
    saveRender(window, "settings-skin-tone-long-texts");
}

TEST_F(SettingsPagesTest, PastingPageShowsEachState) {
    const struct {
        const char* name;
        State state;
        bool requested;
        const char* status;
        const char* button;  // nullptr: no button
    } cases[] = {
        {"granted", State::granted, false, "Zembril can paste", nullptr},
        {"needsAccessibility", State::needsAccessibility, false, "Not allowed yet",
         "Allow Pasting…"},
        {"needsAccessibility-requested", State::needsAccessibility, true, "Not allowed yet",
         "Show How to Allow Pasting"},
        {"needsRestart", State::needsRestart, false, "Almost there: restart Zembril to finish",
         "Restart Zembril"},
    };
    for (const auto& [name, state, requested, status, button] : cases) {
        SCOPED_TRACE(name);
        platform::FakePlatform fresh;
        fresh.resources.folder = ZEMBRIL_SOURCE_DIR "/resources";
        fresh.inputAccess.trusted = state != State::needsAccessibility;
        fresh.inputAccess.postEventsAllowed = state == State::granted;
        if (requested) {
            prefs::setPastePermissionRequested();
        }
        SettingsWindow window;
        window.setPalette(light.palette());
        showPage(window, "pastingRow");
        EXPECT_EQ(window.pasteState(), state);
        EXPECT_EQ(child<QLabel>(child<QWidget>(window, "pasteStatus"), "textLabel").text(), status);
        EXPECT_EQ(child<QPushButton>(window, "pasteButton").isVisible(), button != nullptr);
        EXPECT_EQ(child<QLabel>(window, "pasteHint").isVisible(), button != nullptr)
            << "what stands in the way shows while something is left to do";
        if (button != nullptr) {
            EXPECT_EQ(child<QPushButton>(window, "pasteButton").text(), button);
            EXPECT_EQ(child<QLabel>(window, "pasteHint").text(),
                      PastePermissionPrompt::forState(state).hint);
        }
        saveRender(window, QString("settings-pasting-") + name);
    }
}

TEST_F(SettingsPagesTest, AllowPastingAsksOnceThenOpensTheHelp) {
    setPastePermission(platform, State::needsAccessibility);
    SettingsWindow window;
    showPage(window, "pastingRow");

    child<QPushButton>(window, "pasteButton").click();
    EXPECT_TRUE(prefs::pastePermissionRequested());
    EXPECT_EQ(platform.calls.back(), "request post events");
    EXPECT_EQ(child<QPushButton>(window, "pasteButton").text(), "Show How to Allow Pasting");

    child<QPushButton>(window, "pasteButton").click();
    EXPECT_EQ(platform.calls.back(),
              "open file://" ZEMBRIL_SOURCE_DIR "/resources/help/allow-pasting.html");
    EXPECT_EQ(child<QPushButton>(window, "pasteButton").text(), "Show How to Allow Pasting");
}

TEST_F(SettingsPagesTest, RestartButtonCallsOnRestart) {
    setPastePermission(platform, State::needsRestart);
    SettingsWindow window;
    showPage(window, "pastingRow");
    child<QPushButton>(window, "pasteButton").click();
    EXPECT_TRUE(window.isVisible()) << "without onRestart nothing happens";

    int restarts = 0;
    window.onRestart = [&] { ++restarts; };
    child<QPushButton>(window, "pasteButton").click();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(platform.calls.back(), "test post events") << "nothing asked of the session";
}

TEST_F(SettingsPagesTest, PastingPageFollowsTheStateWhileOpen) {
    setPastePermission(platform, State::needsAccessibility);
    SettingsWindow window;
    showPage(window, "pastingRow");
    window.pasteMonitor().start();

    setPastePermission(platform, State::needsRestart);
    platform.queue.advance(1s);
    EXPECT_EQ(child<QPushButton>(window, "pasteButton").text(), "Restart Zembril");
    setPastePermission(platform, State::granted);
    platform.queue.advance(1s);
    EXPECT_FALSE(child<QPushButton>(window, "pasteButton").isVisible());
    EXPECT_EQ(child<QLabel>(child<QWidget>(window, "pasteStatus"), "textLabel").text(),
              "Zembril can paste");
    setPastePermission(platform, State::needsAccessibility);
    platform.queue.advance(1s);
    EXPECT_TRUE(child<QPushButton>(window, "pasteButton").isVisible());
    EXPECT_EQ(child<QPushButton>(window, "pasteButton").text(), "Allow Pasting…");
}

}  // namespace
