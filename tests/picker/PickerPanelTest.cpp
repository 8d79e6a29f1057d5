#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "catalogue/EmojiDataStore.h"
#include "picker/GridLayout.h"
#include "picker/PickerPanel.h"
#include "picker/SectionHeaderView.h"
#include "platform/fake/FakePlatform.h"
#include "prefs/PreferenceKeys.h"
#include "support/Child.h"
#include "ui/DynamicColorView.h"
#include "ui/Frame.h"
#include "ui/SystemColors.h"

namespace {

using platform::KeyEvent;

const std::vector<EmojiEntry>& realCatalogue() {
    static const std::vector<EmojiEntry> catalogue =
        EmojiDataStore::load(ZEMBRIL_SOURCE_DIR "/resources/emoji.json");
    return catalogue;
}

class PickerPanelTest : public testing::Test {
protected:
    PickerPanelTest() {
        fake_.defaults.setStringArray(prefs::keys::recentEmoji,
                                      {"😀", "🐱", "👋", "❤️", "🎉", "👍", "🇫🇷"});
        panel_.controller().onPaste = [this](const std::string& text) { pasted_.push_back(text); };
    }

    void type(const std::string& text) {
        for (const char c : text) {
            panel_.controller().keyDown(KeyEvent{0, 0, std::string(1, c)});
        }
    }
    void press(std::uint16_t keyCode) {
        panel_.controller().keyDown(KeyEvent{keyCode, 0, std::nullopt});
    }

    platform::FakePlatform fake_;
    PickerPanel panel_{realCatalogue};
    std::vector<std::string> pasted_;
};

TEST_F(PickerPanelTest, ViewsSitAtTheirFrames) {
    EXPECT_EQ(panel_.size(), QSize(720, 640));
    const struct {
        const char* name;
        Frame frame;
    } cases[] = {
        {"queryLabel", {24, 596, 672, 28}},     {"topSeparator", {0, 580, 720, 1}},
        {"collectionView", {0, 32, 720, 548}},  {"emptyStateLabel", {0, 296, 720, 20}},
        {"bottomSeparator", {0, 32, 720, 1}},   {"footerNameLabel", {20, 8, 340, 16}},
        {"footerHintLabel", {360, 8, 340, 16}}, {"background", {0, 0, 720, 640}},
    };
    for (const auto& [name, frame] : cases) {
        EXPECT_EQ(frameOf(child<QWidget>(panel_, name)), frame) << name;
    }
    EXPECT_EQ(child<QLabel>(panel_, "footerHintLabel").text(),
              QStringLiteral("↩ Paste   Ctrl+C Copy"));
    EXPECT_EQ(child<QLabel>(panel_, "emptyStateLabel").text(), QStringLiteral("No results found"));
    EXPECT_EQ(child<QLabel>(panel_, "queryLabel").text(), QStringLiteral("Type to search…|"));
    EXPECT_NEAR(child<DynamicColorView>(panel_, "background").fill().alphaF(), 0.95, 0.001);
    EXPECT_EQ(child<EmojiGridView>(panel_, "collectionView").focusPolicy(), Qt::NoFocus);
}

// In the user's language the footer, the tooltips and the section titles speak it, whatever
// language the query is typed in.
TEST(PickerPanelInALanguage, ShowsItsNamesAndTitles) {
    platform::FakePlatform fake;
    auto german = EmojiDataStore::loadLanguage(ZEMBRIL_SOURCE_DIR "/resources/languages/de.json");
    ASSERT_TRUE(german);
    const auto catalogue = EmojiLanguages::localized(realCatalogue(), std::move(*german));
    PickerPanel panel{[&catalogue]() -> const std::vector<EmojiEntry>& { return catalogue; }};
    panel.present();
    for (const char c : std::string("rocket")) {
        panel.controller().keyDown(KeyEvent{0, 0, std::string(1, c)});
    }
    QApplication::processEvents();
    EXPECT_EQ(child<QLabel>(panel, "footerNameLabel").text(), QStringLiteral("Rakete"));
    auto& grid = child<EmojiGridView>(panel, "collectionView");
    const auto* selected = grid.itemAt(*panel.controller().selectedIndexPath());
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->view().glyph(), QStringLiteral("🚀"));
    EXPECT_EQ(selected->view().toolTip(), QStringLiteral("Rakete"));
    QStringList titles;
    for (const QWidget* widget : grid.findChildren<QWidget*>()) {
        // The views have no meta-object of their own, so findChildren cannot tell them apart.
        const auto* header = dynamic_cast<const SectionHeaderView*>(widget);
        if (header != nullptr && header->isVisible()) {
            titles.append(header->title());
        }
    }
    EXPECT_TRUE(titles.contains(QStringLiteral("Reisen und Orte")))
        << titles.join(", ").toStdString();
}

TEST(GridLayoutTest, CellsFlowInNineColumnsWithEachSectionOnNewRows) {
    const GridLayout layout({12, 3}, 705);
    const struct {
        IndexPath indexPath;
        QRect frame;
    } cases[] = {
        {{0, 0}, QRect(20, 30, 64, 64)},   // under the 26-point title and the 4-point inset
        {{0, 8}, QRect(612, 30, 64, 64)},  // the ninth column ends at 676
        {{0, 9}, QRect(20, 104, 64, 64)},  {{0, 11}, QRect(168, 104, 64, 64)},
        {{1, 0}, QRect(20, 210, 64, 64)},  // 168 + 12 bottom inset + 26 title + 4
        {{1, 2}, QRect(168, 210, 64, 64)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layout.cellFrame(c.indexPath), c.frame)
            << c.indexPath.section << "," << c.indexPath.item;
        EXPECT_EQ(layout.indexPathAt(c.frame.center()), c.indexPath);
    }
    EXPECT_EQ(layout.headerFrame(1), QRect(0, 180, 705, 26));
    EXPECT_EQ(layout.contentHeight(), 180 + 26 + 4 + 64 + 12);
    EXPECT_FALSE(layout.indexPathAt({88, 50})) << "between two cells";
    EXPECT_FALSE(layout.indexPathAt({50, 10})) << "on a title";
    EXPECT_FALSE(layout.indexPathAt({250, 120})) << "after the last cell of a short row";
    EXPECT_FALSE(layout.indexPathAt({690, 50})) << "right of the ninth column";
}

TEST_F(PickerPanelTest, MakesCellsOnlyForWhatIsInViewAndTheEmptyStateOnlyWithoutResults) {
    panel_.present();
    const auto& grid = child<EmojiGridView>(panel_, "collectionView");
    const auto& emptyState = child<QLabel>(panel_, "emptyStateLabel");
    const auto& footerName = child<QLabel>(panel_, "footerNameLabel");
    const auto visible = grid.layout().indexPathsIn(grid.visibleRect());
    EXPECT_LT(visible.size(), 100u);
    EXPECT_TRUE(emptyState.isHidden());
    EXPECT_EQ(footerName.text(), QStringLiteral("grinning face"));
    type("qqqq");
    EXPECT_TRUE(panel_.controller().sections().empty());
    EXPECT_FALSE(emptyState.isHidden());
    EXPECT_TRUE(footerName.text().isEmpty());
}

TEST(PickerPanelWithoutCatalogue, SaysTheListOfEmojiCouldNotBeReadInsteadOfNoResults) {
    platform::FakePlatform fake;
    fake.defaults.setStringArray(prefs::keys::recentEmoji, {"😀"});
    const std::vector<EmojiEntry> none;
    PickerPanel panel{[&none]() -> const std::vector<EmojiEntry>& { return none; }};
    panel.present();
    const auto& message = child<QLabel>(panel, "noCatalogueLabel");
    EXPECT_FALSE(message.isHidden());
    EXPECT_TRUE(child<QLabel>(panel, "emptyStateLabel").isHidden());
    EXPECT_EQ(message.text(), QStringLiteral("The list of emoji could not be read.\nReinstalling "
                                             "Zembril restores it; Zembril's log says what went "
                                             "wrong."));
    EXPECT_EQ(frameOf(message), (Frame{60, 276, 600, 60}));
    panel.grab().save(QStringLiteral("picker-no-catalogue.png"));
    panel.dismiss();
}

TEST_F(PickerPanelTest, BordersShowChosenOverHoveredOverNeither) {
    panel_.present();
    auto& grid = child<EmojiGridView>(panel_, "collectionView");
    EmojiCollectionViewItem* chosen = grid.itemAt({0, 0});
    EmojiCollectionViewItem* other = grid.itemAt({0, 1});
    ASSERT_TRUE(chosen && other);
    const QColor accent =
        systemColor(SystemColor::selectedContentBackground, chosen->view().palette());
    EXPECT_EQ(chosen->view().borderColor(), accent);
    EXPECT_EQ(chosen->view().borderWidth(), 2);
    chosen->view().onHoverChange(true);
    EXPECT_EQ(chosen->view().borderColor(), accent) << "hover leaves the chosen border";
    other->view().onHoverChange(true);
    EXPECT_EQ(other->view().borderColor(), withAlpha(accent, 0.4));
    EXPECT_EQ(other->view().borderWidth(), 2);
    other->view().onHoverChange(false);
    EXPECT_EQ(other->view().borderWidth(), 0);
}

TEST_F(PickerPanelTest, ArrowsScrollTheSelectionIntoViewAndClicksPick) {
    panel_.present();
    for (int i = 0; i < 12; ++i) {
        panel_.controller().keyDown(KeyEvent{platform::keyCode::downArrow, 0, std::nullopt});
    }
    auto& grid = child<EmojiGridView>(panel_, "collectionView");
    const auto selected = *panel_.controller().selectedIndexPath();
    const QRect cell = grid.layout().cellFrame(selected);
    EXPECT_TRUE(grid.visibleRect().contains(cell));
    EXPECT_EQ(grid.visibleRect().bottom(), cell.bottom()) << "scrolled by the least amount";
    ASSERT_NE(grid.itemAt(selected), nullptr);
    EXPECT_EQ(grid.itemAt(selected)->view().borderWidth(), 2);

    type("s");
    const auto best = *panel_.controller().selectedIndexPath();
    EXPECT_NE(best, (IndexPath{0, 0})) << "\"s\" is best matched further down";
    EXPECT_TRUE(grid.visibleRect().contains(grid.layout().cellFrame(best)))
        << "a rebuild shows its best match";
    panel_.controller().keyDown(KeyEvent{platform::keyCode::deleteKey, 0, std::nullopt});
    EXPECT_EQ(grid.visibleRect().top(), 0) << "an empty query starts at the top";

    fake_.defaults.setInteger(prefs::keys::skinTone, 0);
    grid.onItemClick(selected);
    ASSERT_EQ(pasted_.size(), 1u);
    EXPECT_EQ(QString::fromStdString(pasted_[0]), grid.itemAt(selected)->view().glyph());
}

TEST_F(PickerPanelTest, OpensThirtyPointsAboveTheCentreOfTheScreenUnderThePointer) {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    ASSERT_NE(screen, nullptr);
    panel_.move(0, 0);
    panel_.present();
    const QRect visible = screen->availableGeometry();
    EXPECT_EQ(panel_.geometry().center().x() + 1, visible.left() + visible.width() / 2);
    EXPECT_EQ(panel_.geometry().top() + 320 + 30, visible.top() + visible.height() / 2);
}

bool differsClearly(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())}) > 24;
}

// The rows of the scroll bar, from its top, drawn clearly apart from the grid's background
// beside it: what a person takes for the knob.
std::pair<int, int> visibleKnob(QWidget& panel, const QScrollBar& bar) {
    const QImage shot = panel.grab().toImage();
    const QPoint topLeft = bar.mapTo(&panel, QPoint(0, 0));
    const int x = topLeft.x() + bar.width() / 2;
    int first = -1;
    int last = -1;
    for (int y = 0; y < bar.height(); ++y) {
        const QColor background = shot.pixelColor(topLeft.x() - 4, topLeft.y() + y);
        if (differsClearly(shot.pixelColor(x, topLeft.y() + y), background)) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return {first, last};
}

TEST_F(PickerPanelTest, TheScrollBarKnobShowsWhereTheListIsAndHowMuchOfItShows) {
    panel_.present();
    const auto& grid = child<EmojiGridView>(panel_, "collectionView");
    const QScrollBar& bar = *grid.verticalScrollBar();
    press(platform::keyCode::end);
    ASSERT_GT(bar.value(), 0);
    const auto [endFirst, endLast] = visibleKnob(panel_, bar);
    EXPECT_GT(endFirst, bar.height() / 2) << "at the end of the list the knob is at the bottom";
    EXPECT_GE(endLast, bar.height() - 6);

    type("cat");
    EXPECT_EQ(grid.visibleRect().top(), 0);
    const int content = grid.layout().contentHeight();
    ASSERT_GT(content, grid.visibleRect().height()) << "the results fill more than the view";
    const auto [first, last] = visibleKnob(panel_, bar);
    EXPECT_LE(first, 6) << "the list shows its top, so the knob is at the top";
    const int expectedLength = bar.height() * grid.visibleRect().height() / content;
    EXPECT_NEAR(last - first, expectedLength, 10) << "as long as the share of the list shown";
}

TEST_F(PickerPanelTest, DraggingTheBackgroundMovesThePanelAndACellDoesNot) {
    fake_.defaults.setInteger(prefs::keys::skinTone, 0);
    panel_.present();
    // Points in the panel's own coordinates, from its top-left.
    const struct {
        QPoint point;
        bool moves;
        const char* why;
    } cases[] = {
        {{52, 122}, false, "a cell, which picks instead"},
        {{300, 30}, true, "the query line"},
        {{400, 624}, true, "the footer"},
        {{50, 70}, true, "a section title"},
        {{88, 120}, true, "between two cells"},
    };
    for (const auto& c : cases) {
        panel_.move(100, 100);
        pasted_.clear();
        // Through the window, which hands each press to the widget under it, as the display does.
        QWindow* window = panel_.windowHandle();
        const QPoint end = panel_.mapToGlobal(c.point) + QPoint(30, -20);
        QTest::mousePress(window, Qt::LeftButton, {}, c.point);
        QTest::mouseMove(window, window->mapFromGlobal(end));
        QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(end));
        EXPECT_EQ(panel_.pos(), c.moves ? QPoint(130, 80) : QPoint(100, 100)) << c.why;
        EXPECT_EQ(pasted_.size(), c.moves ? 0u : 1u) << c.why;
    }
}

TEST_F(PickerPanelTest, TheChoosersQueryLineDrawsItsEmojiInColour) {
    panel_.present();
    type("victory hand");  // ✌️, which the text font has a plain glyph of
    press(platform::keyCode::returnKey);
    ASSERT_TRUE(panel_.controller().isChoosingTone());
    const QImage line = child<QLabel>(panel_, "queryLabel").grab().toImage();
    int colourful = 0;
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x) {
            colourful += line.pixelColor(x, y).hsvSaturation() > 120 ? 1 : 0;
        }
    }
    EXPECT_GT(colourful, 20);
}

}  // namespace
