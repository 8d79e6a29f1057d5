#include <gtest/gtest.h>

#include "catalogue/EmojiDataStore.h"
#include "catalogue/UnicodeText.h"
#include "picker/PickerController.h"
#include "platform/fake/FakePlatform.h"
#include "prefs/PreferenceKeys.h"

namespace {

using namespace std::chrono_literals;
using platform::KeyEvent;
namespace key = platform::keyCode;
namespace flag = platform::modifierFlag;

// Records what the logic asked of the panel.
class RecordingView final : public PickerView {
public:
    void setQueryText(const std::string& text, const std::string& emoji) override {
        queryText = text;
        queryEmoji = emoji;
    }
    void setFooterName(const std::string& name) override { footerName = name; }
    void reloadGridAndScrollToTop() override { ++reloads; }
    void setEmptyState(EmptyState state) override { emptyState = state; }
    void setCellChosen(IndexPath indexPath, bool chosen) override {
        chosenChanges.push_back({indexPath, chosen});
    }
    void scrollCellIntoView(IndexPath indexPath) override { scrolledTo = indexPath; }
    int rowsInView() const override { return rows; }
    void centerOnActiveScreen() override { ++centerings; }
    void refreshColors() override { ++colourRefreshes; }
    void showAndTakeKeyboard() override { shown = true; }
    void hideWindow() override { shown = false; }

    std::string queryText;
    std::string queryEmoji;
    std::string footerName;
    int reloads = 0;
    EmptyState emptyState = EmptyState::none;
    std::vector<std::pair<IndexPath, bool>> chosenChanges;
    std::optional<IndexPath> scrolledTo;
    int centerings = 0;
    int colourRefreshes = 0;
    bool shown = false;
    int rows = 7;
};

KeyEvent typed(std::string characters, std::uint64_t flags = 0, std::uint16_t code = 0) {
    return KeyEvent{code, flags, std::move(characters)};
}
KeyEvent pressed(std::uint16_t code, std::uint64_t flags = 0) {
    return KeyEvent{code, flags, std::nullopt};
}

// A category of `count` entries named "<category> <n>", each emoji "<category><n>".
void addCategory(std::vector<EmojiEntry>& catalogue, const std::string& category, int count) {
    for (int i = 0; i < count; ++i) {
        catalogue.emplace_back(category + std::to_string(i), category + " " + std::to_string(i),
                               std::vector<std::string>{}, category, false);
    }
}

const std::string wave = "\U0001F44B";
const std::string waveMediumLight = "\U0001F44B\U0001F3FC";

class PickerControllerTest : public testing::Test {
protected:
    PickerControllerTest() {
        catalogue_.emplace_back(wave, "waving hand", std::vector<std::string>{"hello"}, "People",
                                true);
        catalogue_.emplace_back("\U0001F600", "grinning face", std::vector<std::string>{"smile"},
                                "Smileys", false);
        catalogue_.emplace_back("\U0001F431", "cat face", std::vector<std::string>{"pet"},
                                "Animals", false);
        controller_.onPaste = [this](const std::string& text) { pasted_.push_back(text); };
        controller_.onCopy = [this](const std::string& text) { copied_.push_back(text); };
    }

    void useCatalogue(std::vector<EmojiEntry> catalogue) { catalogue_ = std::move(catalogue); }
    void key(const KeyEvent& event) { controller_.keyDown(event); }
    // One key press per character, as a keyboard (or an input method) types them.
    void type(const std::string& text) {
        for (const char32_t scalar : UnicodeText::scalars(text)) {
            key(typed(UnicodeText::utf8(std::u32string(1, scalar))));
        }
    }
    std::string selectedName() const {
        const EmojiEntry* entry = controller_.entryAt(controller_.selectedIndexPath());
        return entry != nullptr ? entry->name() : "<none>";
    }

    platform::FakePlatform fake_;
    RecordingView view_;
    std::vector<EmojiEntry> catalogue_;
    PickerController controller_{view_,
                                 [this]() -> const std::vector<EmojiEntry>& { return catalogue_; }};
    std::vector<std::string> pasted_;
    std::vector<std::string> copied_;
};

TEST_F(PickerControllerTest, StartsHiddenWithThePlaceholderAndCaret) {
    EXPECT_EQ(view_.queryText, "Type to search…|");
    EXPECT_FALSE(view_.shown);
}

TEST_F(PickerControllerTest, PresentShowsAFreshGridAndBlinksTheCaretEveryHalfSecond) {
    controller_.present();
    EXPECT_TRUE(view_.shown);
    EXPECT_EQ(view_.centerings, 1);
    EXPECT_EQ(view_.colourRefreshes, 1);
    EXPECT_EQ(controller_.selectedIndexPath(), (IndexPath{0, 0}));
    EXPECT_EQ(view_.footerName, "waving hand");
    EXPECT_EQ(view_.emptyState, PickerView::EmptyState::none);
    const std::string expected[] = {"Type to search…|", "Type to search…", "Type to search…|",
                                    "Type to search…"};
    for (const auto& text : expected) {
        EXPECT_EQ(view_.queryText, text) << "at " << fake_.queue.now().count() << " ms";
        fake_.queue.advance(500ms);
    }
    type("ca");
    EXPECT_EQ(view_.queryText, "ca|");
}

TEST_F(PickerControllerTest, DismissAndLossOfKeyboardHideAndStopTheCaret) {
    controller_.present();
    controller_.dismiss();
    EXPECT_FALSE(view_.shown);
    EXPECT_EQ(fake_.queue.activeTimerCount(), 0u);
    controller_.present();
    controller_.windowDeactivated();
    EXPECT_FALSE(view_.shown);
    EXPECT_EQ(fake_.queue.activeTimerCount(), 0u);
    controller_.present();
    key(pressed(key::escape));
    EXPECT_FALSE(view_.shown);
    EXPECT_EQ(fake_.queue.activeTimerCount(), 0u);
}

TEST_F(PickerControllerTest, TypingAcceptsOneCharacterThatIsNoControl) {
    controller_.present();
    const struct {
        KeyEvent event;
        bool accepted;
        const char* why;
    } cases[] = {
        {typed("c"), true, "a letter"},
        {typed(" "), true, "space"},
        {typed("C", flag::shift), true, "a shifted letter as typed"},
        {typed("e\u0301"), true, "one character of two scalars"},
        {typed("\U0001F469\u200D\U0001F4BB"), true, "one emoji of three scalars"},
        {typed("ab"), false, "two characters"},
        {typed("\t", 0, key::tab), false, "tab"},
        {typed(""), false, "empty text"},
        {pressed(99), false, "a key that types nothing"},
        {typed("\u200B"), false, "a format character"},
    };
    std::string expected;
    for (const auto& c : cases) {
        EXPECT_EQ(controller_.keyDown(c.event), c.accepted) << c.why;
        if (c.accepted) {
            expected += *c.event.charactersIgnoringModifiers;
        }
        EXPECT_EQ(controller_.query(), expected) << c.why;
    }
}

TEST_F(PickerControllerTest, EveryQueryChangeRebuildsAndAnEmptyQuerySelectsTheFirstCell) {
    controller_.present();
    key(pressed(key::rightArrow));
    EXPECT_EQ(selectedName(), "grinning face");
    const auto before = controller_.sections().size();
    type("x");
    EXPECT_TRUE(controller_.sections().empty());
    EXPECT_EQ(view_.emptyState, PickerView::EmptyState::noResults);
    EXPECT_EQ(view_.footerName, "");
    key(pressed(key::deleteKey));
    EXPECT_EQ(controller_.sections().size(), before);
    EXPECT_EQ(selectedName(), "waving hand") << "the first cell again, not the one moved to";
    EXPECT_EQ(view_.emptyState, PickerView::EmptyState::none);
}

TEST_F(PickerControllerTest, WithoutACatalogueThePickerSaysSoWhateverIsTypedOrRemembered) {
    fake_.defaults.setStringArray(prefs::keys::recentEmoji, {wave});
    useCatalogue({});
    controller_.present();
    EXPECT_TRUE(controller_.sections().empty());
    EXPECT_EQ(view_.emptyState, PickerView::EmptyState::noCatalogue);
    type("cat");
    EXPECT_EQ(view_.emptyState, PickerView::EmptyState::noCatalogue);
    key(pressed(key::returnKey));
    EXPECT_TRUE(pasted_.empty());
}

// Sections keep the catalogue's category order, so the best match is often not the first cell.
TEST_F(PickerControllerTest, AQuerySelectsItsBestMatchAndShowsIt) {
    std::vector<EmojiEntry> catalogue;
    addCategory(catalogue, "Smileys", 30);
    catalogue.emplace_back("cat with wry smile", "cat with wry smile", std::vector<std::string>{},
                           "Smileys", false);
    addCategory(catalogue, "Animals", 3);
    catalogue.emplace_back("catalogue", "catalogue", std::vector<std::string>{}, "Animals", false);
    catalogue.emplace_back("cat", "cat", std::vector<std::string>{}, "Animals", false);
    catalogue.emplace_back("cat face", "cat face", std::vector<std::string>{"cat"}, "Objects",
                           false);
    useCatalogue(std::move(catalogue));
    controller_.present();
    EXPECT_EQ(controller_.selectedIndexPath(), (IndexPath{0, 0}));
    EXPECT_EQ(view_.scrolledTo, std::nullopt) << "an empty query changes nothing";

    type("cat");
    EXPECT_EQ(selectedName(), "cat") << "highest score, then shortest name, then earliest";
    EXPECT_EQ(controller_.selectedIndexPath(), (IndexPath{1, 0}));
    EXPECT_EQ(view_.scrolledTo, (IndexPath{1, 0})) << "the grid shows it";
    EXPECT_EQ(view_.footerName, "cat");
    key(pressed(key::leftArrow));
    EXPECT_EQ(selectedName(), "cat with wry smile") << "arrows move on from there";
    key(pressed(key::rightArrow));
    key(pressed(key::rightArrow));
    EXPECT_EQ(selectedName(), "catalogue");

    type(" ");
    EXPECT_EQ(selectedName(), "cat face") << "\"cat \" begins only \"cat face\"";
    for (int i = 0; i < 4; ++i) {
        key(pressed(key::deleteKey));
    }
    EXPECT_EQ(controller_.selectedIndexPath(), (IndexPath{0, 0}));
}

// What Return picks for everyday words, in English and in German, from the shipped catalogue.
TEST_F(PickerControllerTest, ReturnPicksTheEmojiAnEverydayWordMeans) {
    fake_.resources.folder = ZEMBRIL_SOURCE_DIR "/resources";
    fake_.defaults.setInteger(prefs::keys::skinTone, 0);
    const struct {
        std::vector<std::string> languages;
        const char* query;
        const char* emoji;
    } cases[] = {
        {{}, "rocket", "🚀"},
        {{}, "cat", "🐈"},
        {{}, "heart", "❤️"},
        {{}, "thumbs", "👍"},
        {{}, "fire", "🔥"},
        {{"de"}, "rocket", "🚀"},
        {{"de"}, "Rakete", "🚀"},
        {{"de"}, "Katze", "🐈"},
        {{"de"}, "rotes Herz", "❤️"},
        {{"de"}, "Daumen", "👍"},
        {{"de"}, "Feuer", "🔥"},
        {{"ja"}, "ねこ", "🐈"},
        {{"es_ES", "es"}, "gato", "🐈"},
    };
    for (const auto& c : cases) {
        EmojiDataStore::Bundled bundled(c.languages);
        useCatalogue(bundled.entries());
        ASSERT_FALSE(catalogue_.empty());
        controller_.present();
        type(c.query);
        key(pressed(key::returnKey));
        EXPECT_EQ(pasted_.empty() ? "<none>" : pasted_.back(), c.emoji)
            << testing::PrintToString(c.languages) << " \"" << c.query << "\"";
        pasted_.clear();
    }
}

TEST_F(PickerControllerTest, DeleteRemovesOneWholeCharacter) {
    controller_.present();
    const int reloads = view_.reloads;
    key(pressed(key::deleteKey));
    key(pressed(key::deleteKey, flag::control));
    EXPECT_EQ(view_.reloads, reloads) << "Delete and Ctrl+Backspace on an empty query do nothing";

    key(typed("c"));
    key(typed("\U0001F469\u200D\U0001F4BB"));
    key(typed("e\u0301"));
    key(pressed(key::deleteKey));
    EXPECT_EQ(controller_.query(), "c\U0001F469\u200D\U0001F4BB");
    key(pressed(key::deleteKey));
    EXPECT_EQ(controller_.query(), "c");
}

TEST_F(PickerControllerTest, CtrlKeysCopyPasteAndClearButNeverType) {
    using platform::PasteboardContents;
    const PasteboardContents text = {{"text/plain", "face"}};
    const PasteboardContents image = {{"image/png", "\x89PNG"}};
    const struct {
        const char* why;
        std::string before;  // typed first; "zzz" finds nothing, so nothing is selected
        PasteboardContents clipboard;
        KeyEvent event;
        bool handled;
        std::string after;
        std::vector<std::string> copied;
    } cases[] = {
        {"Ctrl+C copies the selection",
         "cat",
         {},
         typed("c", flag::control, key::c),
         true,
         "cat",
         {"\U0001F431"}},
        {"Ctrl+C without a selection",
         "zzz",
         {},
         typed("c", flag::control, key::c),
         true,
         "zzz",
         {}},
        {"Ctrl+C on a layout without Latin letters",
         "cat",
         {},
         typed("\u0441", flag::control, key::c),
         true,
         "cat",
         {"\U0001F431"}},
        {"Ctrl+A clears", "cat", {}, typed("a", flag::control, key::a), true, "", {}},
        {"Ctrl+Shift+A clears",
         "zzz",
         {},
         typed("A", flag::control | flag::shift, key::a),
         true,
         "",
         {}},
        {"Ctrl+Backspace clears", "cat", {}, pressed(key::deleteKey, flag::control), true, "", {}},
        {"Super+C types as C does", "cat", {}, typed("c", flag::command, key::c), true, "catc", {}},
        {"Ctrl+letter", "cat", {}, typed("x", flag::control, 7), false, "cat", {}},
        {"Ctrl+letter without a selection",
         "zzz",
         {},
         typed("x", flag::control, 7),
         false,
         "zzz",
         {}},
        {"Ctrl+V appends the text",
         "cat ",
         text,
         typed("v", flag::control, key::v),
         true,
         "cat face",
         {}},
        {"Ctrl+V keeps the first line",
         "",
         {{"text/plain", "cat\r\nface\n"}},
         typed("v", flag::control, key::v),
         true,
         "cat",
         {}},
        {"Ctrl+V drops control characters",
         "",
         {{"text/plain",
           "\tc\x1b"
           "a\x7ft\u0085"}},
         typed("v", flag::control, key::v),
         true,
         "cat",
         {}},
        {"Ctrl+V with an image only",
         "cat",
         image,
         typed("v", flag::control, key::v),
         true,
         "cat",
         {}},
        {"Ctrl+V with nothing", "cat", {}, typed("v", flag::control, key::v), true, "cat", {}},
    };
    fake_.defaults.setInteger(prefs::keys::skinTone, 0);
    for (const auto& c : cases) {
        controller_.present();
        type(c.before);
        fake_.pasteboard.set(platform::Selection::clipboard, c.clipboard);
        copied_.clear();
        EXPECT_EQ(controller_.keyDown(c.event), c.handled) << c.why;
        fake_.queue.runUntilIdle();  // the clipboard's owner answers at once
        EXPECT_EQ(controller_.query(), c.after) << c.why;
        EXPECT_EQ(view_.queryText, (c.after.empty() ? "Type to search…" : c.after) + "|") << c.why;
        EXPECT_EQ(copied_, c.copied) << c.why;
        EXPECT_TRUE(pasted_.empty()) << c.why;
    }
}

TEST_F(PickerControllerTest, KeysPressedWhileTheClipboardTextIsOnItsWayWaitForIt) {
    fake_.defaults.setInteger(prefs::keys::skinTone, 0);
    fake_.pasteboard.set(platform::Selection::clipboard, {{"text/plain", "grinning"}});
    fake_.pasteboard.setAnswerDelay(platform::Selection::clipboard, 100ms);
    controller_.present();
    EXPECT_TRUE(controller_.keyDown(typed("v", flag::control, key::v)));
    type(" f");
    EXPECT_TRUE(controller_.keyDown(pressed(key::returnKey)));
    fake_.queue.advance(199ms);
    EXPECT_EQ(controller_.query(), "") << "the list of formats and the text take 100 ms each";
    EXPECT_TRUE(pasted_.empty());
    fake_.queue.advance(1ms);
    EXPECT_EQ(controller_.query(), "grinning f");
    EXPECT_EQ(pasted_, std::vector<std::string>{"\U0001F600"}) << "Return came after the text";

    // A second Ctrl+V among the waiting keys waits for its own text; the keys after it too.
    controller_.present();
    key(typed("v", flag::control, key::v));
    key(typed("v", flag::control, key::v));
    type("!");
    fake_.queue.advance(400ms);
    EXPECT_EQ(controller_.query(), "grinninggrinning!");
}

TEST_F(PickerControllerTest, ClipboardTextForAClosedPickerIsDropped) {
    fake_.pasteboard.set(platform::Selection::clipboard, {{"text/plain", "cat"}});
    fake_.pasteboard.setAnswerDelay(platform::Selection::clipboard, 100ms);
    controller_.present();
    key(typed("v", flag::control, key::v));
    type("x");
    controller_.dismiss();
    controller_.present();
    type("d");
    fake_.queue.advance(1s);
    EXPECT_EQ(controller_.query(), "d") << "neither the text nor the key waiting for it arrive";
}

TEST_F(PickerControllerTest, ASilentClipboardOwnerHoldsTheKeysOnlyUntilTheReadGivesUp) {
    fake_.pasteboard.set(platform::Selection::clipboard, {{"text/plain", "cat"}});
    fake_.pasteboard.hang(platform::Selection::clipboard);
    controller_.present();
    key(typed("v", flag::control, key::v));
    type("dog");
    fake_.queue.advance(platform::ownerAnswerTimeout - 1ms);
    EXPECT_EQ(controller_.query(), "");
    fake_.queue.advance(1ms);
    EXPECT_EQ(controller_.query(), "dog");
}

TEST_F(PickerControllerTest, ReturnEnterClickAndCtrlCDeliverTheSelection) {
    fake_.defaults.setInteger(prefs::keys::skinTone, 0);
    controller_.present();
    key(pressed(key::rightArrow));
    key(pressed(key::returnKey));
    key(pressed(key::keypadEnter));
    key(typed("c", flag::control, key::c));
    controller_.handleClick(IndexPath{2, 0});
    EXPECT_EQ(pasted_, (std::vector<std::string>{"\U0001F600", "\U0001F600", "\U0001F431"}));
    EXPECT_EQ(copied_, std::vector<std::string>{"\U0001F600"});
    EXPECT_EQ(controller_.selectedIndexPath(), (IndexPath{2, 0})) << "a click also selects";

    controller_.onPaste = nullptr;
    key(pressed(key::returnKey));
    EXPECT_EQ(pasted_.size(), 3u) << "no callback, no delivery";
}

TEST_F(PickerControllerTest, WithoutResultsPicksNothing) {
    controller_.present();
    type("zzz");
    key(pressed(key::returnKey));
    key(pressed(key::downArrow));
    key(pressed(key::end));
    EXPECT_TRUE(pasted_.empty());
    EXPECT_EQ(controller_.selectedIndexPath(), std::nullopt);
    controller_.handleClick(IndexPath{0, 0});
    EXPECT_TRUE(pasted_.empty()) << "a click that addresses no entry";
}

TEST_F(PickerControllerTest, PicksUseTheStoredToneAndOnlyAskWhenNoneIsStored) {
    fake_.defaults.setInteger(prefs::keys::skinTone, 3);
    controller_.present();
    EXPECT_EQ(controller_.sections()[0].entries[0].emoji(), "\U0001F44B\U0001F3FD")
        << "the grid shows the stored tone";
    key(pressed(key::returnKey));
    EXPECT_EQ(pasted_.back(), "\U0001F44B\U0001F3FD");

    fake_.defaults.setInteger(prefs::keys::skinTone, 0);
    controller_.present();
    key(pressed(key::returnKey));
    EXPECT_EQ(pasted_.back(), wave) << "none stored: the plain emoji, no chooser";
    EXPECT_FALSE(controller_.isChoosingTone());
}

TEST_F(PickerControllerTest, ChooserOpensForTheFirstTonePickAndStoresTheChoice) {
    controller_.present();
    key(pressed(key::returnKey));
    ASSERT_TRUE(controller_.isChoosingTone());
    EXPECT_TRUE(pasted_.empty());
    EXPECT_EQ(view_.queryText, "Skin tone for " + wave);
    EXPECT_EQ(view_.queryEmoji, wave) << "drawn in the colour emoji font";
    EXPECT_EQ(view_.footerName, "Default");
    ASSERT_EQ(controller_.sections().size(), 1u);
    EXPECT_EQ(controller_.sections()[0].title, "Choose a Skin Tone");
    EXPECT_EQ(controller_.sections()[0].entries[5].emoji(), "\U0001F44B\U0001F3FF");
    fake_.queue.advance(500ms);
    EXPECT_EQ(view_.queryText, "Skin tone for " + wave) << "the caret leaves the line alone";

    key(typed("3"));
    EXPECT_EQ(pasted_, std::vector<std::string>{waveMediumLight});
    EXPECT_EQ(fake_.defaults.object(prefs::keys::skinTone),
              platform::DefaultsValue{std::int64_t{2}});
    EXPECT_FALSE(controller_.isChoosingTone());

    controller_.present();
    key(pressed(key::returnKey));
    EXPECT_EQ(pasted_.back(), waveMediumLight) << "no chooser once a tone is stored";
}

TEST_F(PickerControllerTest, ChooserKeysDigitsArrowsAndClicks) {
    const struct {
        std::vector<KeyEvent> keys;
        std::optional<std::string> delivered;
        const char* why;
    } cases[] = {
        {{typed("1")}, wave, "1 is Default"},
        {{typed("6", 0, 88)}, "\U0001F44B\U0001F3FF", "keypad 6"},
        {{typed("2", flag::control)}, "\U0001F44B\U0001F3FB", "Ctrl+2 as 2"},
        {{pressed(key::end), pressed(key::returnKey)}, "\U0001F44B\U0001F3FF", "End is Dark"},
        {{pressed(key::rightArrow), pressed(key::rightArrow), pressed(key::returnKey)},
         waveMediumLight,
         "arrows then Return"},
        {{pressed(key::leftArrow), pressed(key::keypadEnter)}, wave, "Left on Default stays"},
        {{typed("0"), typed("7"), typed("-1"), typed("a"), pressed(key::deleteKey),
          typed("c", flag::control, key::c), typed("v", flag::control, key::v),
          pressed(key::downArrow), pressed(key::upArrow), pressed(key::pageDown)},
         std::nullopt,
         "ignored keys"},
    };
    for (const auto& c : cases) {
        fake_.defaults.removeObject(prefs::keys::skinTone);
        pasted_.clear();
        controller_.present();
        key(pressed(key::returnKey));
        for (const auto& event : c.keys) {
            EXPECT_TRUE(controller_.keyDown(event)) << c.why << ": nothing passes on";
        }
        EXPECT_EQ(pasted_.empty() ? std::nullopt : std::optional(pasted_.back()), c.delivered)
            << c.why;
        EXPECT_EQ(controller_.isChoosingTone(), !c.delivered) << c.why;
    }
    controller_.present();
    key(pressed(key::returnKey));
    for (int i = 0; i < 6; ++i) {
        key(pressed(key::rightArrow));
    }
    EXPECT_EQ(view_.footerName, "Dark") << "Right on Dark stays";
    controller_.handleClick(IndexPath{0, 4});
    EXPECT_EQ(pasted_.back(), "\U0001F44B\U0001F3FE");
}

TEST_F(PickerControllerTest, CtrlCInTheChooserCopiesTheChosenTone) {
    controller_.present();
    key(typed("c", flag::control, key::c));
    ASSERT_TRUE(controller_.isChoosingTone());
    key(typed("3"));
    EXPECT_EQ(copied_, std::vector<std::string>{waveMediumLight});
    EXPECT_TRUE(pasted_.empty());
}

TEST_F(PickerControllerTest, EscapeLeavesTheChooserForTheTypedQuery) {
    controller_.present();
    type("wav");
    key(pressed(key::returnKey));
    ASSERT_TRUE(controller_.isChoosingTone());
    key(pressed(key::escape));
    EXPECT_FALSE(controller_.isChoosingTone());
    EXPECT_TRUE(view_.shown);
    EXPECT_EQ(view_.queryText, "wav|");
    EXPECT_EQ(selectedName(), "waving hand");
    EXPECT_TRUE(pasted_.empty());
    EXPECT_FALSE(fake_.defaults.object(prefs::keys::skinTone));
}

TEST_F(PickerControllerTest, PresentAfterHidingWithAQueryAndTheChooserStartsAfresh) {
    controller_.present();
    type("wav");
    key(pressed(key::returnKey));
    fake_.queue.advance(500ms);
    controller_.dismiss();
    controller_.present();
    EXPECT_EQ(controller_.query(), "");
    EXPECT_FALSE(controller_.isChoosingTone());
    EXPECT_EQ(controller_.selectedIndexPath(), (IndexPath{0, 0}));
    EXPECT_EQ(controller_.sections().size(), 3u);
    EXPECT_EQ(view_.queryText, "Type to search…|");
}

TEST_F(PickerControllerTest, RowMovementKeepsTheColumnAcrossSections) {
    std::vector<EmojiEntry> catalogue;
    addCategory(catalogue, "a", 15);
    addCategory(catalogue, "b", 20);
    addCategory(catalogue, "c", 25);
    addCategory(catalogue, "d", 5);
    useCatalogue(catalogue);
    controller_.present();
    const struct {
        IndexPath from;
        std::uint16_t key;
        std::optional<IndexPath> to;
        const char* why;
    } cases[] = {
        {{0, 7}, key::downArrow, IndexPath{1, 7}, "no cell below item 7 of 15"},
        {{2, 16}, key::downArrow, IndexPath{3, 4}, "into a shorter next section: its last"},
        {{0, 3}, key::downArrow, IndexPath{0, 12}, "a whole row down"},
        {{1, 3}, key::upArrow, IndexPath{0, 12}, "up into 15: same column of the last row"},
        {{2, 3}, key::upArrow, IndexPath{1, 19}, "up into 20: its last"},
        {{3, 3}, key::upArrow, IndexPath{2, 21}, "up into 25: same column"},
        {{3, 4}, key::downArrow, std::nullopt, "last row of the last section"},
        {{0, 8}, key::upArrow, std::nullopt, "first row of the first section"},
        {{0, 0}, key::leftArrow, std::nullopt, "first cell"},
        {{3, 4}, key::rightArrow, std::nullopt, "last cell"},
        {{0, 14}, key::rightArrow, IndexPath{1, 0}, "right into the next section"},
        {{1, 0}, key::leftArrow, IndexPath{0, 14}, "left into the previous section"},
    };
    for (const auto& c : cases) {
        controller_.handleClick(c.from);  // selects it (and pastes it, which is not looked at)
        view_.scrolledTo.reset();
        key(pressed(c.key));
        EXPECT_EQ(controller_.selectedIndexPath(), c.to.value_or(c.from)) << c.why;
        EXPECT_EQ(view_.scrolledTo, c.to) << c.why << ": scrolled only when moved";
    }
}

TEST_F(PickerControllerTest, PagingMovesByTheRowsInViewAndHomeEndGoToTheEnds) {
    std::vector<EmojiEntry> catalogue;
    addCategory(catalogue, "a", 15);
    addCategory(catalogue, "b", 20);
    addCategory(catalogue, "c", 25);
    addCategory(catalogue, "d", 5);
    useCatalogue(catalogue);
    controller_.present();
    const struct {
        int rows;
        IndexPath from;
        std::uint16_t key;
        std::optional<IndexPath> to;
        const char* why;
    } cases[] = {
        {3, {0, 3}, key::pageDown, IndexPath{1, 12}, "three rows down, across a section"},
        {3, {1, 12}, key::pageUp, IndexPath{0, 3}, "three rows up, across a section"},
        {3, {2, 16}, key::pageDown, IndexPath{3, 4}, "stops at the last row"},
        {3, {0, 12}, key::pageUp, IndexPath{0, 3}, "stops at the first row"},
        {3, {3, 4}, key::pageDown, std::nullopt, "already on the last row"},
        {3, {0, 5}, key::pageUp, std::nullopt, "already on the first row"},
        {0, {0, 3}, key::pageDown, IndexPath{0, 12}, "a grid too short for a row pages by one"},
        {3, {2, 16}, key::home, IndexPath{0, 0}, "Home: the first entry"},
        {3, {0, 3}, key::end, IndexPath{3, 4}, "End: the last entry"},
        {3, {0, 0}, key::home, std::nullopt, "Home on the first entry"},
        {3, {3, 4}, key::end, std::nullopt, "End on the last entry"},
    };
    for (const auto& c : cases) {
        view_.rows = c.rows;
        controller_.handleClick(c.from);  // selects it (and pastes it, which is not looked at)
        view_.scrolledTo.reset();
        EXPECT_TRUE(controller_.keyDown(pressed(c.key))) << c.why;
        EXPECT_EQ(controller_.selectedIndexPath(), c.to.value_or(c.from)) << c.why;
        EXPECT_EQ(view_.scrolledTo, c.to) << c.why << ": scrolled only when moved";
    }
}

TEST_F(PickerControllerTest, MovingMarksOnlyTheOldAndNewCells) {
    controller_.present();
    view_.chosenChanges.clear();
    key(pressed(key::rightArrow));
    EXPECT_EQ(view_.chosenChanges,
              (std::vector<std::pair<IndexPath, bool>>{{{0, 0}, false}, {{1, 0}, true}}));
    EXPECT_EQ(view_.footerName, "grinning face");
}

TEST_F(PickerControllerTest, DeliveriesAndTicksDoNothingOnceTheControllerIsGone) {
    auto view = std::make_unique<RecordingView>();
    auto controller = std::make_unique<PickerController>(
        *view, [this]() -> const std::vector<EmojiEntry>& { return catalogue_; });
    int pastes = 0;
    controller->onPaste = [&](const std::string&) { ++pastes; };
    controller->present();
    controller.reset();
    fake_.queue.advance(2s);
    EXPECT_EQ(pastes, 0);
    EXPECT_EQ(fake_.queue.activeTimerCount(), 0u);
}

}  // namespace
