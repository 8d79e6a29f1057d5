#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/SelectionSnapshot.h"
#include "platform/fake/FakeMainQueue.h"

namespace {

using namespace std::chrono_literals;
using platform::PasteboardContents;
using platform::SelectionSnapshot;

// An owner the test answers for by hand, recording what it was asked.
class ScriptedOwner final : public platform::SelectionOwnerRequests {
public:
    void requestFormats() override { asked.push_back("formats"); }
    void requestData(const std::string& format) override { asked.push_back(format); }
    void abandon() override { asked.push_back("abandon"); }

    std::vector<std::string> asked;
};

class SelectionSnapshotTest : public testing::Test {
protected:
    SelectionSnapshotTest() { snapshot.start(); }

    platform::FakeMainQueue queue;
    ScriptedOwner owner;
    std::optional<PasteboardContents> result;
    bool complete = false;
    SelectionSnapshot snapshot{queue, owner, [this](PasteboardContents contents, bool whole) {
                                   result = std::move(contents);
                                   complete = whole;
                               }};
};

TEST_F(SelectionSnapshotTest, AsksForEachFormatInTurnAndHandsOnWhatArrivedLater) {
    snapshot.formatsArrived({"text/plain", "image/png", "text/html"});
    snapshot.dataArrived("abc");
    snapshot.requestFailed();  // the owner refuses the image
    snapshot.dataArrived("<b>abc</b>");
    EXPECT_EQ(result, std::nullopt) << "never from inside a call to the snapshot";
    queue.runUntilIdle();
    EXPECT_EQ(owner.asked,
              (std::vector<std::string>{"formats", "text/plain", "image/png", "text/html"}));
    EXPECT_EQ(result, (PasteboardContents{{"text/plain", "abc"}, {"text/html", "<b>abc</b>"}}));
    EXPECT_TRUE(complete) << "a refusal is an answer";
}

TEST_F(SelectionSnapshotTest, GivesUpAFormatWithoutAnAnswerAndAsksForTheNext) {
    snapshot.formatsArrived({"image/png", "text/plain"});
    queue.advance(platform::ownerAnswerTimeout - 1ms);
    EXPECT_EQ(owner.asked.back(), "image/png");
    queue.advance(1ms);
    EXPECT_EQ(owner.asked,
              (std::vector<std::string>{"formats", "image/png", "abandon", "text/plain"}));
    snapshot.dataArrived("abc");
    snapshot.dataArrived("a second answer to nothing");
    queue.runUntilIdle();
    EXPECT_EQ(result, (PasteboardContents{{"text/plain", "abc"}}));
    EXPECT_FALSE(complete);
}

TEST_F(SelectionSnapshotTest, AnOwnerThatNeverListsItsFormatsGivesNothing) {
    queue.advance(platform::ownerAnswerTimeout);
    EXPECT_EQ(result, PasteboardContents{});
    EXPECT_FALSE(complete);
    snapshot.formatsArrived({"text/plain"});
    queue.advance(1s);
    EXPECT_EQ(owner.asked, (std::vector<std::string>{"formats", "abandon"}))
        << "a late list asks for nothing";
}

TEST_F(SelectionSnapshotTest, PiecesOfALargeAnswerKeepItAliveUntilTheReadBound) {
    snapshot.formatsArrived({"image/png", "text/plain"});
    for (int piece = 0; piece < 3; ++piece) {
        queue.advance(300ms);
        snapshot.dataProgressed();
    }
    snapshot.dataArrived("png");  // at 0.9 s: each piece came within the answer deadline
    EXPECT_EQ(owner.asked.back(), "text/plain");
    queue.advance(50ms);
    snapshot.dataProgressed();
    queue.advance(50ms);
    EXPECT_EQ(result, (PasteboardContents{{"image/png", "png"}}))
        << "the read bound cuts a transfer still going at 1 s";
    EXPECT_FALSE(complete);
    EXPECT_EQ(owner.asked.back(), "abandon");
}

}  // namespace
