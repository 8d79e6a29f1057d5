// A language file of the catalogue (languages/ID.json among the resources): whatever it holds,
// it is read as a language or as nothing; a language reads back the same from the file a
// writer of the format makes of it; and the shipped catalogue in that language keeps every
// entry, shows the language's names and category titles, and finds an entry by each of its
// names and keywords in the language.
//
// Input: the bytes of a language file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "GridChecks.h"
#include "catalogue/EmojiDataStore.h"
#include "catalogue/EmojiGrid.h"
#include "catalogue/EmojiLanguage.h"

namespace {

using Json = nlohmann::json;

// Searching the whole catalogue costs; a few annotated entries show whether search finds them.
constexpr std::size_t searchedEntries = 8;

const std::vector<EmojiEntry>& catalogue() {
    static const std::vector<EmojiEntry> entries = EmojiDataStore::load(ZEMBRIL_CATALOGUE_PATH);
    return entries;
}

std::string written(const EmojiLanguage& language) {
    Json emoji = Json::object();
    for (const auto& [key, annotation] : language.annotations) {
        Json texts = Json::array({annotation.name});
        for (const std::string& keyword : annotation.keywords) {
            texts.push_back(keyword);
        }
        emoji[key] = std::move(texts);
    }
    Json categories = Json::object();
    for (const auto& [category, title] : language.categoryTitles) {
        categories[category] = title;
    }
    return Json{{"language", language.id}, {"categories", categories}, {"emoji", emoji}}.dump();
}

bool same(const EmojiLanguage& a, const EmojiLanguage& b) {
    if (a.id != b.id || a.categoryTitles != b.categoryTitles ||
        a.annotations.size() != b.annotations.size()) {
        return false;
    }
    return std::all_of(a.annotations.begin(), a.annotations.end(), [&b](const auto& annotation) {
        const auto found = b.annotations.find(annotation.first);
        return found != b.annotations.end() && found->second.name == annotation.second.name &&
               found->second.keywords == annotation.second.keywords;
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(!catalogue().empty());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto language =
        EmojiLanguages::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!language) {
        return 0;
    }
    const auto again = EmojiLanguages::decode(written(*language));
    FUZZ_CHECK(again && same(*again, *language));

    const std::vector<EmojiEntry> local = EmojiLanguages::localized(catalogue(), *language);
    FUZZ_CHECK(local.size() == catalogue().size());
    std::size_t searched = 0;
    for (std::size_t i = 0; i < local.size(); ++i) {
        const EmojiEntry& entry = local[i];
        const EmojiEntry& english = catalogue()[i];
        FUZZ_CHECK(entry.emoji() == english.emoji() && entry.name() == english.name() &&
                   entry.keywords() == english.keywords() &&
                   entry.category() == english.category());

        const auto title = language->categoryTitles.find(entry.category());
        FUZZ_CHECK(entry.categoryTitle() ==
                   (title != language->categoryTitles.end() && !title->second.empty()
                        ? title->second
                        : entry.category()));
        const auto annotation = language->annotations.find(entry.emoji());
        if (annotation == language->annotations.end()) {
            FUZZ_CHECK(entry.displayName() == entry.name() && entry.localKeywords().empty());
            continue;
        }
        const EmojiLanguage::Annotation& texts = annotation->second;
        FUZZ_CHECK(entry.displayName() == (texts.name.empty() ? entry.name() : texts.name));
        FUZZ_CHECK(entry.localKeywords() == texts.keywords);
        if (searched++ < searchedEntries) {
            std::vector<std::string> queries{texts.name};
            queries.insert(queries.end(), texts.keywords.begin(), texts.keywords.end());
            checkFoundBy(entry, queries, local);
        }
    }
    FUZZ_CHECK(checkContents(EmojiGrid::contents("", {}, local)) >= local.size());
    return 0;
}
