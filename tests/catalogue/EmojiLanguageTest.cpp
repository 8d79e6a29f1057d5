// A language file: which one the user's languages lead to, what a good one holds, and that a bad
// one or an unknown language leaves the catalogue in English.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "catalogue/EmojiDataStore.h"
#include "catalogue/EmojiLanguage.h"
#include "platform/fake/FakePlatform.h"

namespace {

using Strings = std::vector<std::string>;

TEST(EmojiLanguages, CandidatesFollowTheUserLanguagesInCldrNamesUpToEnglish) {
    const struct {
        Strings userLanguages;
        Strings expected;
    } cases[] = {
        {{"de_AT", "de"}, {"de_AT", "de"}},
        {{"pt_BR", "pt"}, {"pt_BR", "pt"}},
        {{"zh_TW", "zh"}, {"zh_Hant", "zh"}},
        {{"zh_HK", "zh"}, {"zh_Hant_HK", "zh"}},
        {{"zh_CN", "zh"}, {"zh"}},
        {{"nb_NO", "nb"}, {"no"}},
        {{"fr_CA", "fr", "de_DE", "de"}, {"fr_CA", "fr", "de_DE", "de"}},
        // English is the catalogue's own: what comes after it is never read
        {{"en_US", "en", "de"}, {"en_US"}},
        {{"en_GB", "en"}, {"en_GB"}},
        {{"en"}, {}},
        {{}, {}},
        // names that could lead to some other file
        {{"../../etc/x", "de/../fr", "", "ja"}, {"ja"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EmojiLanguages::candidates(c.userLanguages), c.expected)
            << testing::PrintToString(c.userLanguages);
    }
}

constexpr const char* german = R"({
"language":"de",
"categories":{"Animals & Nature":"Flora und Fauna"},
"emoji":{
"🐱":["Katzengesicht","Gesicht","Katze"],
"🐈":["","Haustier"]
}
})";

TEST(EmojiLanguages, DecodesNamesKeywordsAndTitles) {
    const auto language = EmojiLanguages::decode(german);
    ASSERT_TRUE(language);
    EXPECT_EQ(language->id, "de");
    EXPECT_EQ(language->categoryTitles.at("Animals & Nature"), "Flora und Fauna");
    EXPECT_EQ(language->annotations.at("🐱").name, "Katzengesicht");
    EXPECT_EQ(language->annotations.at("🐱").keywords, (Strings{"Gesicht", "Katze"}));
    EXPECT_EQ(language->annotations.at("🐈").name, "");
    EXPECT_EQ(language->annotations.at("🐈").keywords, Strings{"Haustier"});
}

TEST(EmojiLanguages, IgnoresKeysItDoesNotKnow) {
    const auto language = EmojiLanguages::decode(
        R"({"version":3,"source":{"a":[1,{"b":null}],"c":true},"language":"fr",)"
        R"("categories":{},"emoji":{"🐱":["chat"]},"notes":["x"]})");
    ASSERT_TRUE(language);
    EXPECT_EQ(language->annotations.at("🐱").name, "chat");
}

TEST(EmojiLanguages, RejectsAFileOfAnotherShape) {
    for (const char* json : {
             "",
             "[]",
             R"({"categories":{},"emoji":{}})",
             R"({"language":"de","emoji":{}})",
             R"({"language":"de","categories":{}})",
             R"({"language":7,"categories":{},"emoji":{}})",
             R"({"language":"de","categories":{"a":1},"emoji":{}})",
             R"({"language":"de","categories":{},"emoji":{"a":[]}})",
             R"({"language":"de","categories":{},"emoji":{"a":"name"}})",
             R"({"language":"de","categories":{},"emoji":{"a":["name",3]}})",
             R"({"language":"de","categories":{},"emoji":{}} x)",
         }) {
        EXPECT_FALSE(EmojiLanguages::decode(json)) << json;
    }
}

TEST(EmojiLanguages, LocalizedEntriesShowTheLanguageAndKeepTheirEnglish) {
    const std::vector<EmojiEntry> english = {
        EmojiEntry("🐱", "cat face", {"cat"}, "Animals & Nature", false, {"cat"}),
        EmojiEntry("🐈", "cat", {"pet"}, "Animals & Nature", false),
        EmojiEntry("🚀", "rocket", {"space"}, "Travel & Places", false),
    };
    const auto entries = EmojiLanguages::localized(english, *EmojiLanguages::decode(german));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].displayName(), "Katzengesicht");
    EXPECT_EQ(entries[0].name(), "cat face");
    EXPECT_EQ(entries[0].keywords(), Strings{"cat"});
    EXPECT_EQ(entries[0].localKeywords(), (Strings{"Gesicht", "Katze"}));
    EXPECT_EQ(entries[0].shortcodes(), Strings{"cat"});
    EXPECT_EQ(entries[0].categoryTitle(), "Flora und Fauna");
    EXPECT_EQ(entries[0].category(), "Animals & Nature");
    EXPECT_EQ(entries[1].displayName(), "cat") << "a language without a name keeps the English";
    EXPECT_EQ(entries[1].localKeywords(), Strings{"Haustier"});
    EXPECT_EQ(entries[2].displayName(), "rocket");
    EXPECT_EQ(entries[2].categoryTitle(), "Travel & Places");
}

class BundledLanguage : public testing::Test {
protected:
    BundledLanguage() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("zembril-languages-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "languages");
        fake_.resources.folder = folder_;
        write("emoji.json",
              R"([{"emoji": "🐱", "name": "cat face", "keywords": [], "category": "Animals & Nature",
                  "supportsSkinTone": false}])");
        write("languages/de.json", german);
        write("languages/fr.json", R"({"language":"fr","categories":{},"emoji":{"🐱":["chat"]}})");
    }
    ~BundledLanguage() override { std::filesystem::remove_all(folder_); }

    void write(const std::string& name, const std::string& contents) {
        std::ofstream(folder_ / name, std::ios::binary) << contents;
    }
    std::string nameIn(Strings languages) {
        EmojiDataStore::Bundled bundled(std::move(languages));
        return bundled.entries().empty() ? "<none>" : bundled.entries()[0].displayName();
    }

    std::filesystem::path folder_;
    platform::FakePlatform fake_;
};

TEST_F(BundledLanguage, TheFirstLanguageWithAGoodFileWins) {
    EXPECT_EQ(nameIn({"de_AT", "de"}), "Katzengesicht");
    EXPECT_EQ(nameIn({"fr_FR", "fr", "de"}), "chat");
    EXPECT_EQ(nameIn({"xx_YY", "xx"}), "cat face") << "an unknown language is English only";
    EXPECT_EQ(nameIn({}), "cat face");
    EXPECT_EQ(nameIn({"en_US", "en", "de"}), "cat face");
    write("languages/de.json", "{broken");
    EXPECT_EQ(nameIn({"de", "fr"}), "chat") << "a broken file costs only its own language";
    EXPECT_EQ(nameIn({"de"}), "cat face");
}

TEST_F(BundledLanguage, WithoutACatalogueThereIsNothingToTranslate) {
    std::filesystem::remove(folder_ / "emoji.json");
    EXPECT_EQ(nameIn({"de"}), "<none>");
}

}  // namespace
