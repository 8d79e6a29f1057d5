// Walks every window in every state in English and each language of the translations, and fails on
// a text that does not fit where it is shown: cut off at its view's edge or its window's, or
// running into another text or view. Registered once more with QT_SCALE_FACTOR=2 (tests/app).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/Translations.h"
#include "app/WindowWalk.h"
#include "platform/fake/FakeResourceLocator.h"

namespace {

/// English, the program's own language, and every language the build makes translations for.
std::vector<std::string> languages() {
    std::vector<std::string> names{"en"};
    for (const QString& name : QString::fromUtf8(ZEMBRIL_LANGUAGES).split(u',')) {
        names.push_back(name.toStdString());
    }
    return names;
}

/// The text of a view and the area it needs there.
struct ShownText {
    QString text;
    /// Where the text's line boxes are drawn inside the view.
    QRect area;
    /// How much of the line boxes' height is empty above and below the ink, which the view may
    /// cut off without losing anything drawn: the tall line boxes of CJK fonts do not fit the
    /// Latin design's heights, and need not.
    int blankHeight = 0;
};

/// The empty part of the height of `text`'s line box in `font`.
int blankHeightOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const int ink = QFontMetrics(font).tightBoundingRect(text).height();
    return std::max(0, static_cast<int>(line.height()) - ink);
}

/// The text of `view`, a label or a button, and where it is drawn inside it; nothing for a view
/// without text.
std::optional<ShownText> textOf(const QWidget& view) {
    if (const auto* label = qobject_cast<const QLabel*>(&view)) {
        const bool rich =
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        const QString text =
            rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
        if (text.isEmpty()) {
            return std::nullopt;
        }
        const int margin = label->margin();
        const QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const QSize frame = label->size() - box.size();
        const QSize needed =
            label->wordWrap()
                ? QSize(std::max(box.width(), label->minimumSizeHint().width() - frame.width()),
                        label->heightForWidth(label->width()) - frame.height())
                : label->sizeHint() - frame;
        return ShownText{
            text, QStyle::alignedRect(label->layoutDirection(), label->alignment(), needed, box),
            blankHeightOf(text, label->font())};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&view)) {
        const QString text = withoutMnemonic(button->text());
        if (text.isEmpty()) {
            return std::nullopt;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect box =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize needed(button->fontMetrics().horizontalAdvance(text),
                           button->fontMetrics().height());
        return ShownText{
            text, QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, needed, box),
            blankHeightOf(text, button->font())};
    }
    return std::nullopt;
}

/// The part of the text's area that holds ink.
QRect inkArea(const ShownText& shown) {
    const int blank = std::min(shown.blankHeight, shown.area.height());
    return shown.area.adjusted(0, blank / 2, 0, -(blank - blank / 2));
}

/// Why the text of `view` does not fit in `window`, or nothing when it does.
std::optional<std::string> clipping(const QWidget& view, const ShownText& shown,
                                    const QWidget& window) {
    const QRect ink = inkArea(shown);
    if (ink.width() > view.width() || ink.height() > view.height()) {
        return "needs " + std::to_string(ink.width()) + "×" + std::to_string(ink.height()) +
               " where it has " + std::to_string(view.width()) + "×" +
               std::to_string(view.height());
    }
    // Each view up to the window cuts off what lies outside it.
    for (const QWidget* inner = &view; inner != &window; inner = inner->parentWidget()) {
        const QRect there = QRect(view.mapTo(inner, ink.topLeft()), ink.size());
        if (!inner->rect().contains(there)) {
            return "is cut off by " + inner->objectName().toStdString();
        }
    }
    return std::nullopt;
}

/// Whether the text of `view` runs into `other`, a view beside it: another text, or any view
/// that is not a backdrop behind it.
bool runsInto(const QWidget& view, const ShownText& shown, const QWidget& other) {
    if (&other == &view || !other.isVisibleTo(view.window())) {
        return false;
    }
    const QRect otherFrame = other.geometry();
    if (otherFrame.contains(view.geometry()) || view.geometry().contains(otherFrame)) {
        return false;
    }
    const QRect ink = inkArea(shown).translated(view.pos());
    if (const std::optional<ShownText> otherText = textOf(other)) {
        return ink.intersects(inkArea(*otherText).translated(other.pos()));
    }
    return ink.intersects(otherFrame);
}

class TranslatedLayoutTest : public WindowWalk, public testing::WithParamInterface<std::string> {
protected:
    TranslatedLayoutTest() {
        shipped.folder = ZEMBRIL_RESOURCE_DIR;
        translations.emplace(std::vector<std::string>{GetParam()}, shipped);
    }

    void visit(const std::string& state, const char* window, const std::vector<QString>&) override {
        if (*window == '\0') {
            return;  // menus size themselves to their entries
        }
        const QWidget& shown = topLevel<QWidget>(window);
        for (const QWidget* view : shown.findChildren<QWidget*>()) {
            if (!view->isVisibleTo(&shown)) {
                continue;
            }
            const std::optional<ShownText> text = textOf(*view);
            if (!text) {
                continue;
            }
            const std::string where = state + ": " + view->objectName().toStdString() + " \"" +
                                      text->text.toStdString() + "\"";
            if (const auto problem = clipping(*view, *text, shown)) {
                ADD_FAILURE() << where << " " << *problem;
            }
            for (const QWidget* other :
                 view->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (runsInto(*view, *text, *other)) {
                    ADD_FAILURE() << where << " runs into " << other->objectName().toStdString();
                }
            }
        }
    }

    platform::FakeResourceLocator shipped;
    std::optional<Translations> translations;
};

TEST_P(TranslatedLayoutTest, FirstRunAndTheShortcutRecorder) {
    ASSERT_EQ(translations->language(),
              GetParam() == "en" ? std::nullopt : std::optional<std::string>(GetParam()));
    walkFirstRunAndTheShortcutRecorder();
}

TEST_P(TranslatedLayoutTest, TheShortcutsLineWhereSwayBindsShortcuts) {
    walkTheShortcutsLineWhereSwayBindsShortcuts();
}

TEST_P(TranslatedLayoutTest, TheNoteWhereGnomeKeepsTheShortcut) {
    walkTheNoteWhereGnomeKeepsTheShortcut();
}

TEST_P(TranslatedLayoutTest, PickerWithItsFooterTheEmptyStateAndTheToneChooser) {
    walkThePickerWithItsFooterTheEmptyStateAndTheToneChooser();
}

TEST_P(TranslatedLayoutTest, Notices) {
    walkTheNoticesTheControllerShows();
}

TEST_P(TranslatedLayoutTest, PermissionWindowInEveryStateAndMode) {
    walkThePermissionWindowInEveryStateAndMode();
}

TEST_P(TranslatedLayoutTest, SettingsWithBothPagesInEveryState) {
    walkTheSettingsWithBothPagesInEveryState();
}

TEST_P(TranslatedLayoutTest, TrayMenuAndTheAboutBox) {
    walkTheTrayMenuInEveryStateAndTheAboutBox();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedLayoutTest, testing::ValuesIn(languages()),
                         [](const testing::TestParamInfo<std::string>& language) {
                             return language.param;
                         });

}  // namespace
