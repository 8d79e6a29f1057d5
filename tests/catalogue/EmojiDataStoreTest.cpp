#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <future>

#include "catalogue/EmojiDataStore.h"
#include "platform/fake/FakePlatform.h"

namespace {

constexpr const char* valid =
    R"({"emoji": "😀", "name": "grinning face", "keywords": ["face", "grin"],
                                  "category": "Smileys & Emotion", "supportsSkinTone": false})";

std::string catalogue(const std::string& elements) {
    return "[" + elements + "]";
}

TEST(EmojiDataStoreDecode, ReadsEveryFieldInFileOrder) {
    const auto entries = EmojiDataStore::decode(catalogue(std::string(valid) + R"(,
        {"emoji": "👋", "name": "waving hand", "keywords": [], "category": "People & Body",
         "supportsSkinTone": true, "shortcodes": ["wave"], "extra": {"a": [1, {"b": null}]}})"));
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    const EmojiEntry& first = (*entries)[0];
    EXPECT_EQ(first.emoji(), "😀");
    EXPECT_EQ(first.name(), "grinning face");
    EXPECT_EQ(first.keywords(), (std::vector<std::string>{"face", "grin"}));
    EXPECT_EQ(first.category(), "Smileys & Emotion");
    EXPECT_FALSE(first.supportsSkinTone());
    EXPECT_TRUE(first.shortcodes().empty()) << "shortcodes may be left out";
    const EmojiEntry& second = (*entries)[1];
    EXPECT_EQ(second.shortcodes(), std::vector<std::string>{"wave"});
    EXPECT_EQ(second.emoji(), "👋");
    EXPECT_TRUE(second.keywords().empty());
    EXPECT_TRUE(second.supportsSkinTone());
}

TEST(EmojiDataStoreDecode, AcceptsAnEmptyArrayAndDuplicateEmoji) {
    EXPECT_EQ(EmojiDataStore::decode("[]")->size(), 0u);
    EXPECT_EQ(EmojiDataStore::decode(catalogue(std::string(valid) + "," + valid))->size(), 2u);
}

TEST(EmojiDataStoreDecode, GivesNothingForATextThatIsNoJsonArray) {
    const std::string good(valid);
    const struct {
        const char* why;
        std::string json;
    } cases[] = {
        {"empty", ""},
        {"not JSON", "[{"},
        {"truncated", catalogue(good).substr(0, 60)},
        {"trailing garbage", catalogue(good) + "x"},
        {"top-level object", good},
        {"top-level string", R"("emoji")"},
        {"invalid UTF-8", catalogue("{\"emoji\": \"\xff\", \"name\": \"a\", \"keywords\": [], "
                                    "\"category\": \"c\", \"supportsSkinTone\": true}")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(EmojiDataStore::decode(c.json)) << c.why;
    }
}

// A bad element is left out, whatever is wrong with it, and the good ones around it stay.
TEST(EmojiDataStoreDecode, LeavesOutEachBadElementAndKeepsTheRest) {
    const std::string good(valid);
    const struct {
        const char* why;
        std::string element;
    } cases[] = {
        {"not an object", "3"},
        {"missing supportsSkinTone",
         R"({"emoji": "a", "name": "a", "keywords": [], "category": "c"})"},
        {"supportsSkinTone as number",
         R"({"emoji": "a", "name": "a", "keywords": [], "category": "c", "supportsSkinTone": 1})"},
        {"null keywords",
         R"({"emoji": "a", "name": "a", "keywords": null, "category": "c", "supportsSkinTone": true})"},
        {"keywords as string",
         R"({"emoji": "a", "name": "a", "keywords": "x", "category": "c", "supportsSkinTone": true})"},
        {"number inside keywords",
         R"({"emoji": "a", "name": "a", "keywords": ["x", 1], "category": "c", "supportsSkinTone": true})"},
        {"key in other letter case",
         R"({"Emoji": "a", "name": "a", "keywords": [], "category": "c", "supportsSkinTone": true})"},
        {"null name",
         R"({"emoji": "a", "name": null, "keywords": [], "category": "c", "supportsSkinTone": true})"},
        {"numeric category",
         R"({"emoji": "a", "name": "a", "keywords": [], "category": 7, "supportsSkinTone": true})"},
        {"only an emoji", R"({"emoji": "a"})"},
        {"array inside keywords",
         R"({"emoji": "a", "name": "a", "keywords": [["x"]], "category": "c", "supportsSkinTone": true})"},
        {"an array", R"(["emoji"])"},
        {"shortcodes as string",
         R"({"emoji": "a", "name": "a", "keywords": [], "category": "c", "supportsSkinTone": true, "shortcodes": "a"})"},
    };
    for (const auto& c : cases) {
        std::vector<std::size_t> skipped;
        const auto entries =
            EmojiDataStore::decode(catalogue(good + "," + c.element + "," + good), &skipped);
        ASSERT_TRUE(entries) << c.why;
        EXPECT_EQ(entries->size(), 2u) << c.why;
        EXPECT_EQ(skipped, std::vector<std::size_t>{1}) << c.why;
    }
    std::vector<std::size_t> skipped;
    EXPECT_EQ(EmojiDataStore::decode(catalogue("1, [], null, " + good), &skipped)->size(), 1u);
    EXPECT_EQ(skipped, (std::vector<std::size_t>{0, 1, 2}));
}

class EmojiDataStoreLoad : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("zembril-catalogue-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path write(const std::string& name, const std::string& contents) {
        const auto path = folder_ / name;
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    std::filesystem::path folder_;
};

TEST_F(EmojiDataStoreLoad, GivesTheEntriesOfAGoodFile) {
    EmojiDataStore::LoadReport report;
    const auto path = write("good.json", catalogue(std::string(valid) + ", {}"));
    EXPECT_EQ(EmojiDataStore::load(path, &report).size(), 1u);
    EXPECT_EQ(report.failure, EmojiDataStore::LoadReport::Failure::none);
    EXPECT_EQ(report.path, path);
    EXPECT_EQ(report.skipped, std::vector<std::size_t>{1});
}

TEST_F(EmojiDataStoreLoad, GivesNothingForAFileThatCannotBeUsedAndSaysWhy) {
    using Failure = EmojiDataStore::LoadReport::Failure;
    // A named pipe without a writer would block a plain open for ever.
    const auto pipe = folder_ / "pipe.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto unreadable = write("unreadable.json", catalogue(valid));
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);
    const struct {
        const char* why;
        std::filesystem::path path;
        Failure failure;
        int error;
    } cases[] = {
        {"missing", folder_ / "missing.json", Failure::unreadable, ENOENT},
        {"a folder", folder_, Failure::unreadable, 0},
        {"a pipe", pipe, Failure::unreadable, 0},
        {"empty", write("empty.json", ""), Failure::notACatalogue, 0},
        {"an object", write("object.json", valid), Failure::notACatalogue, 0},
        // Root reads it anyway.
        {"unreadable", unreadable, ::geteuid() == 0 ? Failure::none : Failure::unreadable,
         ::geteuid() == 0 ? 0 : EACCES},
    };
    for (const auto& c : cases) {
        EmojiDataStore::LoadReport report;
        const auto entries = EmojiDataStore::load(c.path, &report);
        EXPECT_EQ(entries.empty(), c.failure != Failure::none) << c.why;
        EXPECT_EQ(report.failure, c.failure) << c.why;
        EXPECT_EQ(report.error, c.error) << c.why;
    }
}

TEST_F(EmojiDataStoreLoad, TheBundledCatalogueLoadsOnceOnFirstUseFromAnyThreadAndNeverAgain) {
    platform::FakePlatform fake;
    fake.resources.folder = folder_;
    const auto path = write("emoji.json", catalogue(valid));
    EmojiDataStore::Bundled bundled;

    auto first = std::async(std::launch::async, [&bundled] { return &bundled.entries(); });
    auto second = std::async(std::launch::async, [&bundled] { return &bundled.entries(); });
    const auto* entries = first.get();
    EXPECT_EQ(entries, second.get());
    ASSERT_EQ(entries->size(), 1u);

    write("emoji.json", "[]");
    EXPECT_EQ(bundled.entries().size(), 1u) << "a changed file is not read again";
    std::filesystem::remove(path);
    EXPECT_EQ(bundled.entries().size(), 1u) << "a removed file is not read again";
    EXPECT_EQ(bundled.entries()[0].name(), "grinning face");
}

TEST_F(EmojiDataStoreLoad, AMissingBundledCatalogueIsEmpty) {
    platform::FakePlatform fake;
    fake.resources.folder = folder_;
    EmojiDataStore::Bundled bundled;
    EXPECT_TRUE(bundled.entries().empty());
    EXPECT_EQ(bundled.report().failure, EmojiDataStore::LoadReport::Failure::notFound);
}

}  // namespace
