#include "ui/GrowingFrames.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

namespace {

// A column of a design 200 points tall: a title, a wrapping text 40 points high at 100 points
// wide with a spare gap of 20 under it, then two buttons 4 points apart, 20 from the bottom.
class GrowingFramesTest : public testing::Test {
protected:
    GrowingFramesTest() {
        text.setWordWrap(true);
        frames.add(title, Frame{0, 170, 100, 20});
        frames.addWrapping(text, Frame{0, 120, 100, 40});
        frames.add(first, Frame{0, 80, 100, 20});
        frames.add(second, Frame{0, 20, 100, 56});
    }

    /// Gives the text `lines` lines at the frame's width; answers its height then.
    int setLines(int lines) {
        QString words = QStringLiteral("x");
        for (int line = 1; line < lines; ++line) {
            words += QStringLiteral("\nx");
        }
        text.setText(words);
        return text.heightForWidth(100);
    }

    QWidget parent;
    QWidget title{&parent};
    QLabel text{&parent};
    QWidget first{&parent};
    QWidget second{&parent};
    GrowingFrames frames{200};
};

TEST_F(GrowingFramesTest, TextsThatFitLeaveTheDesignAsItIs) {
    ASSERT_LE(setLines(1), 40);
    EXPECT_EQ(frames.place(), 200);
    EXPECT_EQ(title.geometry(), QRect(0, 10, 100, 20));
    EXPECT_EQ(text.geometry(), QRect(0, 40, 100, 40));
    EXPECT_EQ(first.geometry(), QRect(0, 100, 100, 20));
    EXPECT_EQ(second.geometry(), QRect(0, 124, 100, 56));
}

TEST_F(GrowingFramesTest, AGrownTextTakesTheSpareGapThenPushesWhatIsUnderIt) {
    for (int lines = 2; lines <= 12; ++lines) {
        SCOPED_TRACE(lines);
        const int height = setLines(lines);
        // The gap under the text is 20: 12 points of it may go before the views move.
        const int push = std::max(0, height - 40 - 12);
        const int parentHeight = frames.place();

        EXPECT_EQ(title.geometry(), QRect(0, 10, 100, 20)) << "above the text nothing moves";
        EXPECT_EQ(text.geometry(), QRect(0, 40, 100, std::max(40, height)));
        EXPECT_EQ(first.geometry(), QRect(0, 100 + push, 100, 20));
        EXPECT_EQ(second.y() - first.geometry().bottom(), 5) << "the buttons keep their gap";
        EXPECT_EQ(parentHeight, 200 + push) << "and the bottom margin stays 20";
    }
}

}  // namespace
