// Walks every window of the program in each of its states, as a user on Linux meets them, and
// fails on any text shown there that speaks of macOS: its key symbols, "Mac", "macOS", its
// "Privacy & Security" and "Accessibility" settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <ostream>
#include <string>
#include <vector>

#include "app/WindowWalk.h"
#include "paste/PastePermissionPrompt.h"
#include "prefs/StoredPreferences.h"
#include "support/PastePermissionStates.h"

/// Texts print as they read.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using PastePermission::State;

/// A text where it is shown: which window and which part of it.
struct ShownText {
    std::string where;
    QString text;
};

void addActions(const QList<QAction*>& actions, const std::string& where,
                std::vector<ShownText>& texts) {
    for (const QAction* action : actions) {
        if (action->isVisible() && !action->isSeparator()) {
            texts.push_back({where + " entry", withoutMnemonic(action->text())});
            texts.push_back({where + " entry tooltip", action->toolTip()});
        }
    }
}

/// Every text `window` shows: its title, and the texts, tooltips and actions of its visible
/// parts.
void addWindow(const QWidget& window, std::vector<ShownText>& texts) {
    const std::string name = window.objectName().toStdString();
    texts.push_back({name + " title", window.windowTitle()});
    QList<QWidget*> parts = window.findChildren<QWidget*>();
    parts.prepend(const_cast<QWidget*>(&window));
    for (const QWidget* part : parts) {
        if (part != &window && !part->isVisibleTo(&window)) {
            continue;
        }
        const std::string where = name + "/" + part->objectName().toStdString();
        if (const auto* label = qobject_cast<const QLabel*>(part)) {
            const bool rich =
                label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            texts.push_back(
                {where, rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                             : label->text()});
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(part)) {
            texts.push_back({where, withoutMnemonic(button->text())});
        }
        texts.push_back({where + " tooltip", part->toolTip()});
        addActions(part->actions(), where, texts);
    }
}

/// Every text the program shows now: in each visible window, and in the entries of the tray
/// menu that would show if it opened.
std::vector<ShownText> shownTexts() {
    std::vector<ShownText> texts;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* menu = qobject_cast<const QMenu*>(window)) {
            addActions(menu->actions(), "tray menu", texts);
        } else if (window->isVisible()) {
            addWindow(*window, texts);
        }
    }
    return texts;
}

/// The words and symbols of macOS that no text of ours may show.
const QRegularExpression macWords(
    QStringLiteral("⌘|⌥|⌃|\\bMac\\b|macOS|Privacy & Security|Accessibility"),
    QRegularExpression::CaseInsensitiveOption);

// In each state: no shown text speaks of macOS, and the texts the state shows in English are
// there, word for word.
class LinuxWordsTest : public WindowWalk {
protected:
    void visit(const std::string&, const char*, const std::vector<QString>& englishTexts) override {
        std::vector<QString> all;
        for (const auto& [where, text] : shownTexts()) {
            all.push_back(text);
            EXPECT_FALSE(macWords.match(text).hasMatch())
                << where << " shows \"" << text.toStdString() << "\"";
        }
        for (const QString& text : englishTexts) {
            EXPECT_THAT(all, testing::Contains(text));
        }
    }
};

TEST_F(LinuxWordsTest, TheFirstRunAndTheShortcutRecorder) {
    walkFirstRunAndTheShortcutRecorder();
}

TEST_F(LinuxWordsTest, TheShortcutsLineWhereSwayBindsShortcuts) {
    walkTheShortcutsLineWhereSwayBindsShortcuts();
}

TEST_F(LinuxWordsTest, TheNoteWhereGnomeKeepsTheShortcut) {
    walkTheNoteWhereGnomeKeepsTheShortcut();
}

TEST_F(LinuxWordsTest, ThePickerWithItsFooterTheEmptyStateAndTheToneChooser) {
    walkThePickerWithItsFooterTheEmptyStateAndTheToneChooser();
}

TEST_F(LinuxWordsTest, TheNoticesTheControllerShows) {
    walkTheNoticesTheControllerShows();
}

TEST_F(LinuxWordsTest, ThePermissionWindowInEveryStateAndMode) {
    walkThePermissionWindowInEveryStateAndMode();
}

TEST_F(LinuxWordsTest, TheSettingsWithBothPagesInEveryState) {
    walkTheSettingsWithBothPagesInEveryState();
}

TEST_F(LinuxWordsTest, TheTrayMenuInEveryStateAndTheAboutBox) {
    walkTheTrayMenuInEveryStateAndTheAboutBox();
}

TEST_F(LinuxWordsTest, TheHelpPageSpeaksLinuxAndNamesWhatTheProgramShows) {
    QFile file(QStringLiteral(ZEMBRIL_SOURCE_DIR "/resources/help/allow-pasting.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(macWords.match(page).hasMatch()) << macWords.match(page).captured().toStdString();

    prefs::setPastePermissionRequested();
    setPastePermission(platform, State::needsAccessibility);
    EXPECT_TRUE(
        page.contains(PastePermissionPrompt::forState(State::needsAccessibility).buttonTitle))
        << "the button that opens the page";
    EXPECT_TRUE(page.contains("Ctrl+Shift+V")) << "the copy notice's key in a terminal";
}

}  // namespace
