// Checks the committed resources/emoji.json and resources/languages/ against what the program
// requires of its catalogue: the decoder's key table, untoned emoji only, tone flags only where
// appending a modifier to the base scalar gives a real emoji, categories in Unicode group order,
// language files that annotate the catalogue's own emoji and categories, and that every file is
// exactly what tools/generate-catalogue produces from the pinned sources.

#include <gtest/gtest.h>
#include <unicode/utf8.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir{ZEMBRIL_SOURCE_DIR};
const fs::path kCatalogue = kSourceDir / "resources" / "emoji.json";
const fs::path kLanguages = kSourceDir / "resources" / "languages";
const fs::path kGenerator = kSourceDir / "tools" / "generate-catalogue";
const fs::path kSources = kSourceDir / "tools" / "node_modules";
// Unicode's emoji list with the toned forms each emoji has, as the generator reads it.
const fs::path kEmojiDetails = kSources / "unicode-emoji-json" / "data-by-emoji.json";

constexpr char32_t kVariationSelector16 = U'\uFE0F';
constexpr char32_t kLightSkinTone = U'\U0001F3FB';
constexpr char32_t kDarkSkinTone = U'\U0001F3FF';

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decodes strictly: a malformed sequence fails the calling test instead of being skipped.
std::u32string scalarsOf(const std::string& utf8) {
    std::u32string scalars;
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    int32_t offset = 0;
    while (offset < length) {
        UChar32 scalar = 0;
        U8_NEXT(bytes, offset, length, scalar);
        if (scalar < 0) {
            ADD_FAILURE() << "malformed UTF-8 in \"" << utf8 << "\"";
            return {};
        }
        scalars.push_back(static_cast<char32_t>(scalar));
    }
    return scalars;
}

std::u32string withoutVariationSelectors(std::u32string scalars) {
    std::erase(scalars, kVariationSelector16);
    return scalars;
}

class EmojiJsonDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        catalogue_ = nlohmann::json::parse(readFile(kCatalogue), nullptr, false);
    }

    void SetUp() override {
        ASSERT_TRUE(catalogue_.is_array()) << kCatalogue << " is not a JSON array";
    }

    static void TearDownTestSuite() { catalogue_ = nullptr; }

    static nlohmann::json catalogue_;
};

nlohmann::json EmojiJsonDataTest::catalogue_;

TEST_F(EmojiJsonDataTest, EveryElementHasTheFiveKeysWithTheirTypes) {
    ASSERT_FALSE(catalogue_.empty());

    const auto isStringArray = [](const nlohmann::json& value) {
        return value.is_array() &&
               std::all_of(value.begin(), value.end(),
                           [](const nlohmann::json& item) { return item.is_string(); });
    };
    const std::vector<std::pair<const char*, std::function<bool(const nlohmann::json&)>>> keys{
        {"emoji", &nlohmann::json::is_string},
        {"name", &nlohmann::json::is_string},
        {"keywords", isStringArray},
        {"category", &nlohmann::json::is_string},
        {"supportsSkinTone", &nlohmann::json::is_boolean},
        {"shortcodes", isStringArray},
    };
    for (std::size_t index = 0; index < catalogue_.size(); ++index) {
        const auto& entry = catalogue_[index];
        ASSERT_TRUE(entry.is_object()) << "element " << index;
        for (const auto& [key, hasType] : keys) {
            ASSERT_TRUE(entry.contains(key)) << "element " << index << " lacks " << key;
            EXPECT_TRUE(hasType(entry[key]))
                << "element " << index << " key " << key << ": " << entry[key].dump();
        }
    }
}

TEST_F(EmojiJsonDataTest, EmojiAreUntonedNonEmptyUtf8) {
    for (const auto& entry : catalogue_) {
        const auto emoji = entry.at("emoji").get<std::string>();
        const auto scalars = scalarsOf(emoji);
        EXPECT_FALSE(withoutVariationSelectors(scalars).empty()) << "\"" << emoji << "\"";
        EXPECT_TRUE(std::none_of(
            scalars.begin(), scalars.end(),
            [](char32_t scalar) { return scalar >= kLightSkinTone && scalar <= kDarkSkinTone; }))
            << emoji << " already carries a skin-tone modifier";
    }
}

TEST_F(EmojiJsonDataTest, ToneFlagOnlyOnEntriesThatAreOneBaseScalar) {
    for (const auto& entry : catalogue_) {
        if (!entry.at("supportsSkinTone").get<bool>()) {
            continue;
        }
        const auto emoji = entry.at("emoji").get<std::string>();
        EXPECT_EQ(withoutVariationSelectors(scalarsOf(emoji)).size(), 1u)
            << emoji << " would lose everything after its first scalar when toned";
    }
}

TEST_F(EmojiJsonDataTest, ToneFlagSetExactlyWhereTheBaseScalarHasTonedForms) {
    if (!fs::exists(kEmojiDetails)) {
        GTEST_SKIP() << kEmojiDetails << " is not installed: npm ci --prefix tools";
    }
    const auto details = nlohmann::json::parse(readFile(kEmojiDetails), nullptr, false);
    ASSERT_TRUE(details.is_object());

    for (const auto& entry : catalogue_) {
        const auto emoji = entry.at("emoji").get<std::string>();
        ASSERT_TRUE(details.contains(emoji)) << emoji;
        const bool tonable = withoutVariationSelectors(scalarsOf(emoji)).size() == 1 &&
                             details[emoji].at("skin_tone_support").get<bool>();
        EXPECT_EQ(entry.at("supportsSkinTone").get<bool>(), tonable) << emoji;
    }
}

TEST_F(EmojiJsonDataTest, CategoriesAreContiguousInUnicodeGroupOrder) {
    std::vector<std::string> categories;
    for (const auto& entry : catalogue_) {
        const auto category = entry.at("category").get<std::string>();
        if (!categories.empty() && categories.back() == category) {
            continue;
        }
        EXPECT_EQ(std::find(categories.begin(), categories.end(), category), categories.end())
            << "\"" << category << "\" is split by \"" << categories.back() << "\"";
        categories.push_back(category);
    }
    const std::vector<std::string> expected{
        "Smileys & Emotion", "People & Body", "Animals & Nature", "Food & Drink", "Travel & Places",
        "Activities",        "Objects",       "Symbols",          "Flags",
    };
    EXPECT_EQ(categories, expected);
}

TEST_F(EmojiJsonDataTest, LanguageFilesAnnotateTheCatalogueEmojiAndCategories) {
    std::set<std::string> emoji;
    std::set<std::string> categories;
    for (const auto& entry : catalogue_) {
        emoji.insert(entry.at("emoji").get<std::string>());
        categories.insert(entry.at("category").get<std::string>());
    }
    std::size_t files = 0;
    for (const auto& file : fs::directory_iterator(kLanguages)) {
        ++files;
        const std::string name = file.path().filename().string();
        const auto language = nlohmann::json::parse(readFile(file.path()), nullptr, false);
        ASSERT_TRUE(language.is_object()) << name;
        EXPECT_EQ(language.at("language").get<std::string>() + ".json", name);
        for (const auto& [category, title] : language.at("categories").items()) {
            EXPECT_TRUE(categories.contains(category)) << name << ": " << category;
            EXPECT_TRUE(title.is_string() && !title.get<std::string>().empty()) << name;
        }
        for (const auto& [key, texts] : language.at("emoji").items()) {
            EXPECT_TRUE(emoji.contains(key)) << name << ": " << key;
            ASSERT_TRUE(texts.is_array() && !texts.empty()) << name << ": " << key;
            for (const auto& text : texts) {
                EXPECT_TRUE(text.is_string()) << name << ": " << key;
            }
        }
    }
    // Every language CLDR annotates: far more than the few the interface is translated into.
    EXPECT_GT(files, 100u);
    for (const char* expected : {"de", "ja", "es", "fr", "pt", "zh", "zh_Hant", "ru"}) {
        EXPECT_TRUE(fs::exists(kLanguages / (std::string(expected) + ".json"))) << expected;
    }
}

// The names of the regular files in `folder`, sorted.
std::vector<std::string> fileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(folder)) {
        names.push_back(file.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(EmojiJsonGeneratorTest, RegeneratingReproducesTheCommittedFiles) {
    if (!fs::exists(kSources)) {
        GTEST_SKIP() << kSources << " is not installed: npm ci --prefix tools";
    }
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 is not available";
    }
    const fs::path output =
        fs::temp_directory_path() / ("zembril-catalogue-" + std::to_string(::getpid()));
    const std::string command =
        "python3 '" + kGenerator.string() + "' --output '" + output.string() + "'";

    const int status = std::system(command.c_str());
    const std::string regenerated = readFile(output / "emoji.json");
    std::vector<std::string> staleLanguages;
    const auto languages = fileNames(output / "languages");
    for (const auto& name : languages) {
        if (readFile(output / "languages" / name) != readFile(kLanguages / name)) {
            staleLanguages.push_back(name);
        }
    }
    fs::remove_all(output);

    ASSERT_EQ(status, 0) << command;
    const char* advice = "resources/ is stale: run tools/generate-catalogue";
    EXPECT_TRUE(regenerated == readFile(kCatalogue)) << "emoji.json: " << advice;
    EXPECT_EQ(languages, fileNames(kLanguages)) << advice;
    EXPECT_EQ(staleLanguages, std::vector<std::string>{}) << advice;
}

}  // namespace
