#include <gtest/gtest.h>

#include <QMimeData>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/linux/QtMimeContents.h"
#include "platform/linux/X11SelectionDecoding.h"

namespace {

using namespace platform::x11selection;
using platform::PasteboardContents;

constexpr std::uint32_t stringType = 31;  // XA_STRING
constexpr std::uint32_t utf8StringType = 300;

std::string bytesOf(const std::vector<std::uint32_t>& items) {
    return std::string(reinterpret_cast<const char*>(items.data()),
                       items.size() * sizeof(std::uint32_t));
}

std::vector<OfferedTarget> offered(const std::vector<std::string>& names) {
    std::vector<OfferedTarget> targets;
    std::uint32_t atom = 100;
    for (const auto& name : names) {
        targets.push_back({atom++, name});
    }
    return targets;
}

// The formats read, each as "format<-target" with the target's name.
std::vector<std::string> plan(const std::vector<std::string>& names, Scope scope) {
    const auto targets = offered(names);
    std::vector<std::string> read;
    for (const auto& [format, target] : formatsToRead(targets, scope)) {
        read.push_back(format + "<-" + targets[target - 100].name);
    }
    return read;
}

TEST(X11SelectionDecoding, ATargetsAnswerIsAListOf32BitAtoms) {
    const struct {
        const char* what;
        Answer answer;
        std::vector<std::uint32_t> atoms;
    } cases[] = {
        {"in order", {4, 32, bytesOf({7, 3, 9})}, {7, 3, 9}},
        {"without None and repeats", {4, 32, bytesOf({0, 7, 3, 7, 0})}, {7, 3}},
        {"a trailing part of an atom dropped", {4, 32, bytesOf({7}) + "\x03\x00"}, {7}},
        {"8-bit items are no list", {4, 8, bytesOf({7, 3})}, {}},
        {"16-bit items neither", {4, 16, bytesOf({7, 3})}, {}},
        {"nothing", {4, 32, ""}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(atomsOfTargets(c.answer), c.atoms) << c.what;
    }

    std::vector<std::uint32_t> many;
    for (std::uint32_t atom = 1; atom <= 1000; ++atom) {
        many.push_back(atom);
    }
    const auto cut = atomsOfTargets({4, 32, bytesOf(many)});
    ASSERT_EQ(cut.size(), maxOfferedTargets);
    EXPECT_EQ(cut.back(), maxOfferedTargets);
}

TEST(X11SelectionDecoding, PlainTextIsReadOnceThroughTheBestTargetAndTheRestByName) {
    using Names = std::vector<std::string>;
    const struct {
        const char* what;
        Names offered;
        Names everything;
        Names text;
    } cases[] = {
        {"a GTK text",
         {"TIMESTAMP", "TARGETS", "MULTIPLE", "SAVE_TARGETS", "UTF8_STRING", "COMPOUND_TEXT",
          "TEXT", "STRING", "text/plain;charset=utf-8", "text/plain"},
         {"text/plain<-UTF8_STRING", "COMPOUND_TEXT<-COMPOUND_TEXT",
          "text/plain;charset=utf-8<-text/plain;charset=utf-8"},
         {"text/plain<-UTF8_STRING"}},
        {"a Qt text with its own formats",
         {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS", "text/html",
          "application/x-qt-windows-mime;value=\"HTML\"", "text/plain", "UTF8_STRING", "STRING",
          "TEXT"},
         {"text/html<-text/html", "text/plain<-UTF8_STRING"},
         {"text/plain<-UTF8_STRING"}},
        {"Latin-1 text only",
         {"TARGETS", "STRING", "TEXT"},
         {"text/plain<-STRING"},
         {"text/plain<-STRING"}},
        {"text/plain only", {"text/plain"}, {"text/plain<-text/plain"}, {"text/plain<-text/plain"}},
        {"an image",
         {"TARGETS", "image/png", "PIXMAP", "BITMAP", "image/png"},
         {"image/png<-image/png"},
         {}},
        {"targets that would change the owner's document",
         {"DELETE", "INSERT_SELECTION", "INSERT_PROPERTY", "text/uri-list"},
         {"text/uri-list<-text/uri-list"},
         {}},
        {"a Latin-1 name, kept as UTF-8", {"x-caf\xe9"}, {"x-caf\xc3\xa9<-x-caf\xe9"}, {}},
        {"a nameless atom",
         {"", "UTF8_STRING"},
         {"text/plain<-UTF8_STRING"},
         {"text/plain<-UTF8_STRING"}},
        {"nothing", {}, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plan(c.offered, Scope::everything), c.everything) << c.what;
        EXPECT_EQ(plan(c.offered, Scope::text), c.text) << c.what;
    }
}

TEST(X11SelectionDecoding, OnlyLatin1TextChangesOnItsWayIntoTheSnapshot) {
    const std::string latin1 = "caf\xe9 \xa0\xff";
    const std::string png("\x89PNG\r\n\x1a\n\0\xe9", 10);
    EXPECT_EQ(bytesToKeep("text/plain", {stringType, 8, latin1}, stringType),
              "caf\u00e9 \u00a0\u00ff");
    EXPECT_EQ(bytesToKeep("text/plain", {utf8StringType, 8, "caf\u00e9"}, stringType), "caf\u00e9");
    EXPECT_EQ(bytesToKeep("image/png", {stringType, 8, png}, stringType), png);
    EXPECT_EQ(bytesToKeep("COMPOUND_TEXT", {stringType, 8, latin1}, stringType), latin1);
}

TEST(X11SelectionDecoding, AnIncrementalTransferJoinsItsPiecesUntilTheEmptyOne) {
    const std::uint32_t pngType = 400;
    IncrementalTransfer transfer({500, 32, bytesOf({0xFFFFFFFF})});  // a huge announced size
    EXPECT_FALSE(transfer.add({pngType, 8, std::string("\x89PNG\0", 5)}));
    EXPECT_FALSE(transfer.add({pngType, 8, std::string(3, '\0')}));
    EXPECT_TRUE(transfer.add({pngType, 8, ""}));
    const Answer whole = transfer.take();
    EXPECT_EQ(whole.type, pngType);
    EXPECT_EQ(whole.format, 8);
    EXPECT_EQ(whole.bytes, std::string("\x89PNG\0\0\0\0", 8));

    IncrementalTransfer empty({500, 8, "?"});  // an announcement that is no size
    EXPECT_TRUE(empty.add({pngType, 8, ""}));
    EXPECT_EQ(empty.take().bytes, "");
}

TEST(X11SelectionDecoding, ContentsGoBackIntoQtByteForByte) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) {
        everyByte += static_cast<char>(byte);
    }
    const PasteboardContents contents{
        {"text/plain", "abc"},
        {"image/png", everyByte},
        {"x-caf\u00e9", "latin-1 name"},
        {"text/html", ""},
    };
    const auto data = platform::mimeDataOf(contents);
    EXPECT_EQ(platform::contentsOf(*data), contents);

    const auto qtOwn = platform::mimeDataOf(
        {{"application/x-qt-image", "derived"}, {"TARGETS", "x"}, {"text/plain", "t"}});
    EXPECT_EQ(platform::contentsOf(*qtOwn), (PasteboardContents{{"text/plain", "t"}}))
        << "what a snapshot leaves out, it leaves out of the program's own data too";
}

}  // namespace
