// Search over the shipped catalogue and language files: a user finds emoji by the words of their
// own language as well as by the English ones, by chat shortcodes and by emoticons.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "catalogue/EmojiDataStore.h"
#include "catalogue/EmojiGrid.h"
#include "catalogue/EmojiLanguage.h"

namespace {

const std::filesystem::path resources = ZEMBRIL_SOURCE_DIR "/resources";

const std::vector<EmojiEntry>& english() {
    static const std::vector<EmojiEntry> entries = EmojiDataStore::load(resources / "emoji.json");
    return entries;
}

std::vector<EmojiEntry> catalogueIn(const std::string& language) {
    const auto annotations =
        EmojiDataStore::loadLanguage(resources / "languages" / (language + ".json"));
    EXPECT_TRUE(annotations) << language;
    return annotations ? EmojiLanguages::localized(english(), *annotations) : english();
}

// The first `count` entries of the section that holds `emoji`, or nothing when no section does.
std::vector<std::string> leadersOfSectionWith(const std::vector<GridSection>& sections,
                                              const std::string& emoji, std::size_t count) {
    for (const GridSection& section : sections) {
        for (const EmojiEntry& entry : section.entries) {
            if (entry.emoji() == emoji) {
                std::vector<std::string> leaders;
                for (std::size_t i = 0; i < std::min(count, section.entries.size()); ++i) {
                    leaders.push_back(section.entries[i].emoji());
                }
                return leaders;
            }
        }
    }
    return {};
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::string bestMatch(const std::string& query, const std::vector<EmojiEntry>& entries) {
    const auto [sections, best] = EmojiGrid::contents(query, {}, entries);
    return best ? sections[static_cast<std::size_t>(best->section)]
                      .entries[static_cast<std::size_t>(best->item)]
                      .emoji()
                : "<none>";
}

TEST(CatalogueLanguages, AUserFindsEmojiByTheWordsOfTheirLanguage) {
    ASSERT_FALSE(english().empty());
    const struct {
        const char* language;
        const char* query;
        const char* emoji;
    } cases[] = {
        {"de", "katze", "🐱"}, {"de", "Katze", "🐈"}, {"de", "rakete", "🚀"}, {"ja", "ねこ", "🐱"},
        {"ja", "ネコ", "🐈"},  {"ja", "猫", "🐈"},    {"es", "gato", "🐱"},   {"es", "cohete", "🚀"},
        {"fr", "chat", "🐈"},  {"ru", "кошка", "🐈"}, {"zh", "猫", "🐈"},     {"pt", "gato", "🐈"},
    };
    std::map<std::string, std::vector<EmojiEntry>> catalogues;
    for (const auto& c : cases) {
        auto& entries = catalogues.try_emplace(c.language, catalogueIn(c.language)).first->second;
        const auto leaders =
            leadersOfSectionWith(EmojiGrid::sections(c.query, {}, entries), c.emoji, 3);
        EXPECT_TRUE(contains(leaders, c.emoji))
            << c.language << " \"" << c.query << "\": " << testing::PrintToString(leaders);
    }
}

// English stays searchable whatever language the user reads: languages of many scripts, one that
// inherits from English and one named by its script.
TEST(CatalogueLanguages, EnglishWorksInEveryLanguage) {
    ASSERT_FALSE(english().empty());
    for (const std::string language :
         {"de", "ja", "es", "zh_Hant", "ru", "ar", "hi", "ko", "el", "he", "en_GB", "sr_Latn"}) {
        const auto entries = catalogueIn(language);
        for (const auto& [query, emoji] :
             {std::pair{"cat", "🐈"}, {"rocket", "🚀"}, {"thumbs up", "👍"}, {":joy", "😂"}}) {
            const auto sections = EmojiGrid::sections(query, {}, entries);
            EXPECT_FALSE(leadersOfSectionWith(sections, emoji, 1).empty())
                << language << " \"" << query << "\"";
        }
    }
}

TEST(CatalogueLanguages, SectionsAreTitledInTheLanguageWhereCldrHasATitle) {
    const auto titles = [](const std::vector<EmojiEntry>& entries) {
        std::vector<std::string> result;
        for (const GridSection& section : EmojiGrid::sections("", {}, entries)) {
            result.push_back(section.title);
        }
        return result;
    };
    EXPECT_EQ(titles(english()),
              (std::vector<std::string>{"Smileys & Emotion", "People & Body", "Animals & Nature",
                                        "Food & Drink", "Travel & Places", "Activities", "Objects",
                                        "Symbols", "Flags"}));
    const auto german = titles(catalogueIn("de"));
    EXPECT_EQ(german[2], "Flora und Fauna");
    EXPECT_EQ(german[3], "Essen & Trinken");
    EXPECT_EQ(german[8], "Flaggen");
    EXPECT_EQ(titles(catalogueIn("ja"))[8], "旗");
    EXPECT_EQ(titles(catalogueIn("en_GB")), titles(english())) << "English keeps Unicode's names";
}

TEST(CatalogueLanguages, ShortcodesAndEmoticonsFindTheirEmojiFirst) {
    ASSERT_FALSE(english().empty());
    const auto german = catalogueIn("de");
    const struct {
        const char* query;
        const char* emoji;
    } cases[] = {
        {":joy", "😂"},         {":joy:", "😂"},  {":JOY", "😂"},  {":thumbsup:", "👍"},
        {":thumbsup", "👍"},    {":+1:", "👍"},   {":+1", "👍"},   {"thumbsup", "👍"},
        {":heart:", "❤️"}, {":tada:", "🎉"}, {":)", "🙂"}, {":-)", "🙂"},
        {":D", "😄"},           {":-D", "😄"},    {";)", "😉"},    {":(", "☹️"},
        {"<3", "❤️"},      {":P", "😛"},     {":p", "😛"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bestMatch(c.query, english()), c.emoji) << "\"" << c.query << "\"";
        EXPECT_EQ(bestMatch(c.query, german), c.emoji) << "\"" << c.query << "\" in German";
    }
    EXPECT_EQ(bestMatch("::", english()), "<none>");
}

}  // namespace
