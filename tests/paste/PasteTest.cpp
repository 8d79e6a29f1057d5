#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paste/Paste.h"
#include "platform/fake/FakePlatform.h"

namespace {

using namespace std::chrono_literals;
using platform::PasteboardContents;
using platform::Selection;
using platform::TargetWindow;
using Calls = std::vector<std::string>;

const TargetWindow editor{
    .windowId = 42, .pid = 1234, .windowClass = "Gedit", .instanceName = "gedit"};

TargetWindow window(std::uint64_t id, const std::string& windowClass,
                    const std::string& instanceName) {
    return {.windowId = id,
            .pid = std::nullopt,
            .windowClass = windowClass,
            .instanceName = instanceName};
}

PasteboardContents text(const std::string& value) {
    return {{"text/plain", value}};
}

PasteboardContents offeredEmoji(const std::string& emoji) {
    return {{"text/plain", emoji}, {"x-kde-passwordManagerHint", "secret"}};
}

class PasteTest : public testing::Test {
protected:
    platform::FakePlatform platform;
};

TEST_F(PasteTest, ActivatesAtOncePastesAtAHundredFiftyAndRestoresTwoHundredLater) {
    platform.pasteboard.set(Selection::clipboard, text("abc"));
    Paste::pasteEmoji("😀", editor);
    EXPECT_EQ(platform.calls, Calls{"activate 42"});

    platform.queue.advance(149ms);
    EXPECT_EQ(platform.calls, Calls{"activate 42"});
    platform.queue.advance(1ms);
    EXPECT_EQ(platform.calls, (Calls{"activate 42", "write clipboard 😀", "post ctrl+v"}));
    EXPECT_EQ(platform.pasteboard.contents(Selection::clipboard), offeredEmoji("😀"));

    platform.queue.advance(199ms);
    EXPECT_EQ(platform.pasteboard.contents(Selection::clipboard), offeredEmoji("😀"));
    platform.queue.advance(1ms);
    EXPECT_EQ(platform.pasteboard.contents(Selection::clipboard), text("abc"));
    EXPECT_EQ(platform.calls.back(), "restore clipboard text/plain=abc");
    EXPECT_EQ(platform.pasteboard.contents(Selection::primary), PasteboardContents{})
        << "the primary selection is left alone outside terminals";

    platform.queue.advance(platform::readTimeout);
    EXPECT_EQ(platform.calls.size(), 4u) << "nothing more happens";
    EXPECT_EQ(platform.queue.pendingCount(), 0u);
}

TEST_F(PasteTest, PastesWithinTheReadBoundAndPutsBackWhatTheOwnerAnswered) {
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const PasteboardContents held{{"text/plain", "abc"}, {"image/png", png}};
    enum class Owner { prompt, slow, silentImage, hung };
    const struct {
        const char* what;
        Owner owner;
        platform::Duration answerDelay;
        platform::Duration keystrokeAt;  // after the pick
        PasteboardContents restored;
    } cases[] = {
        {"an owner that answers at once", Owner::prompt, 0ms, 150ms, held},
        {"one that takes 0.3 s per answer, in time for each", Owner::slow, 300ms, 1050ms, held},
        {"one that answers only in time for the list and the text", Owner::slow, 450ms, 1150ms,
         text("abc")},
        {"one that never sends the image", Owner::silentImage, 0ms, 650ms, text("abc")},
        {"one that is stopped", Owner::hung, 0ms, 650ms, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.calls.clear();
        platform.pasteboard.set(Selection::clipboard, held);
        platform.pasteboard.setAnswerDelay(Selection::clipboard, c.answerDelay);
        if (c.owner == Owner::silentImage) {
            platform.pasteboard.silence(Selection::clipboard, "image/png");
        } else if (c.owner == Owner::hung) {
            platform.pasteboard.hang(Selection::clipboard);
        }
        Paste::pasteEmoji("😀", editor);
        platform.queue.advance(c.keystrokeAt - 1ms);
        EXPECT_EQ(platform.calls, Calls{"activate 42"});
        platform.queue.advance(1ms);
        EXPECT_EQ(platform.calls, (Calls{"activate 42", "write clipboard 😀", "post ctrl+v"}));
        platform.queue.advance(200ms);
        EXPECT_EQ(platform.pasteboard.contents(Selection::clipboard), c.restored);
        EXPECT_EQ(platform.calls.size(), 4u);
        platform.queue.advance(platform::readTimeout);
    }
}

TEST_F(PasteTest, ATerminalPasteWaitsForBothSelectionsAtOnce) {
    platform.pasteboard.set(Selection::clipboard, text("abc"));
    platform.pasteboard.set(Selection::primary, text("selected words"));
    platform.pasteboard.hang(Selection::primary);
    Paste::pasteEmoji("👋🏽", window(7, "XTerm", "xterm"));
    platform.queue.advance(649ms);
    EXPECT_EQ(platform.calls, Calls{"activate 7"});
    platform.queue.advance(201ms);
    EXPECT_EQ(platform.calls, (Calls{
                                  "activate 7",
                                  "write clipboard 👋🏽",
                                  "write primary 👋🏽",
                                  "post terminal paste",
                                  "restore clipboard text/plain=abc",
                                  "restore primary nothing",
                              }));
}

TEST_F(PasteTest, PutsBackEveryFormatTheClipboardHeldByteForByte) {
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const struct {
        const char* what;
        PasteboardContents before;
    } cases[] = {
        {"plain text", text("abc")},
        {"an image only", {{"image/png", png}}},
        {"rich text", {{"text/html", "<b>abc</b>"}, {"text/plain", "abc"}}},
        {"files",
         {{"text/uri-list", "file:///tmp/a%20b\r\n"},
          {"x-special/gnome-copied-files", "copy\nfile:///tmp/a%20b"}}},
        {"nothing", {}},
    };
    for (const auto& [what, before] : cases) {
        SCOPED_TRACE(what);
        platform.pasteboard.set(Selection::clipboard, before);
        Paste::pasteEmoji("🇫🇷", editor);
        platform.queue.advance(150ms);
        EXPECT_EQ(platform.pasteboard.contents(Selection::clipboard), offeredEmoji("🇫🇷"));
        platform.queue.advance(200ms);
        EXPECT_EQ(platform.pasteboard.contents(Selection::clipboard), before);
    }
}

TEST_F(PasteTest, WritesAnEmojiOfSeveralCodePointsAsOneText) {
    for (const std::string emoji : {"👋🏽", "🇫🇷", "👩‍💻", "❤️"}) {
        SCOPED_TRACE(emoji);
        Paste::pasteEmoji(emoji, editor);
        platform.queue.advance(150ms);
        EXPECT_EQ(platform.pasteboard.text(Selection::clipboard), emoji);
        platform.queue.advance(200ms);
    }
}

TEST_F(PasteTest, OverlappingPastesEachRestoreWhatTheyFound) {
    platform.pasteboard.set(Selection::clipboard, text("abc"));
    Paste::pasteEmoji("😀", editor);
    platform.queue.advance(100ms);
    Paste::pasteEmoji("🐱", editor);
    platform.queue.advance(1s);
    EXPECT_EQ(platform.calls, (Calls{
                                  "activate 42",
                                  "activate 42",
                                  "write clipboard 😀",  // 150 ms
                                  "post ctrl+v",
                                  "write clipboard 🐱",  // 250 ms, over the first emoji
                                  "post ctrl+v",
                                  "restore clipboard text/plain=abc",  // 350 ms
                                  "restore clipboard text/plain=😀, x-kde-passwordManagerHint",
                              }));
    EXPECT_EQ(platform.pasteboard.contents(Selection::clipboard), offeredEmoji("😀"));
}

TEST_F(PasteTest, WithoutATargetActivatesNothingAndStillPastes) {
    platform.pasteboard.set(Selection::clipboard, text("abc"));
    Paste::pasteEmoji("😀", std::nullopt);
    platform.queue.advance(350ms);
    EXPECT_EQ(platform.calls,
              (Calls{"write clipboard 😀", "post ctrl+v", "restore clipboard text/plain=abc"}));
}

TEST_F(PasteTest, RestoresTheClipboardWhenTheKeystrokeCannotBeMade) {
    platform.keystrokes.canPost = false;
    platform.pasteboard.set(Selection::clipboard, text("abc"));
    Paste::pasteEmoji("😀", editor);
    platform.queue.advance(350ms);
    EXPECT_EQ(platform.calls, (Calls{"activate 42", "write clipboard 😀", "post ctrl+v failed",
                                     "restore clipboard text/plain=abc"}));
    EXPECT_EQ(platform.pasteboard.contents(Selection::clipboard), text("abc"));
}

TEST_F(PasteTest, PastesIntoTerminalsWithTheirKeystrokeThroughBothSelections) {
    const struct {
        const char* windowClass;
        const char* instanceName;
    } terminals[] = {
        {"XTerm", "xterm"},
        {"URxvt", "urxvt"},
        {"Gnome-terminal", "gnome-terminal-server"},
        {"konsole", "konsole"},
        {"Xfce4-terminal", "xfce4-terminal"},
        {"Alacritty", "Alacritty"},
        {"kitty", "kitty"},
        {"st-256color", "st-256color"},
        {"org.wezfurlong.wezterm", "org.wezfurlong.wezterm"},
        // Wayland windows: the app id, no instance name.
        {"foot", ""},
        {"org.gnome.Terminal", ""},
        {"org.kde.konsole", ""},
    };
    for (const auto& [windowClass, instanceName] : terminals) {
        SCOPED_TRACE(windowClass);
        platform.calls.clear();
        platform.pasteboard.set(Selection::clipboard, text("abc"));
        platform.pasteboard.set(Selection::primary, text("selected words"));
        Paste::pasteEmoji("👋🏽", window(7, windowClass, instanceName));
        platform.queue.advance(150ms);
        EXPECT_EQ(platform.pasteboard.contents(Selection::primary), offeredEmoji("👋🏽"));
        platform.queue.advance(200ms);
        EXPECT_EQ(platform.calls, (Calls{
                                      "activate 7",
                                      "write clipboard 👋🏽",
                                      "write primary 👋🏽",
                                      "post terminal paste",
                                      "restore clipboard text/plain=abc",
                                      "restore primary text/plain=selected words",
                                  }));
    }
}

TEST_F(PasteTest, PastesWithCtrlVIntoWindowsThatOnlyLookLikeTerminals) {
    const TargetWindow lookalikes[] = {
        window(1, "Terminal-notes", "terminal-notes"),
        window(2, "Sterm", "xtermish"),
        window(3, "", ""),
    };
    for (const auto& lookalike : lookalikes) {
        SCOPED_TRACE(lookalike.windowClass);
        platform.calls.clear();
        Paste::pasteEmoji("😀", lookalike);
        platform.queue.advance(350ms);
        EXPECT_EQ(platform.calls[2], "post ctrl+v");
        EXPECT_EQ(platform.calls.size(), 4u) << "only the clipboard is written and restored";
    }
}

}  // namespace
