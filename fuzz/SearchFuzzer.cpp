// A search against the catalogue the program ships, in Japanese as a Japanese desktop has it
// (its names and keywords besides the English ones, katakana searched as hiragana): any query,
// with any recents stored (they come from the preferences file), gives a grid of well-formed
// sections with its selection on one of their cells, and so does the query after Backspace
// takes its last character off.
//
// Input: the query, then each stored recent emoji on a line of its own.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "GridChecks.h"
#include "catalogue/EmojiDataStore.h"
#include "catalogue/EmojiGrid.h"
#include "catalogue/EmojiLanguage.h"
#include "catalogue/UnicodeText.h"

namespace {

const std::vector<EmojiEntry>& catalogue() {
    static const std::vector<EmojiEntry> entries = [] {
        const std::filesystem::path path(ZEMBRIL_CATALOGUE_PATH);
        auto language = EmojiDataStore::loadLanguage(path.parent_path() / "languages" / "ja.json");
        FUZZ_CHECK(language.has_value());
        return EmojiLanguages::localized(EmojiDataStore::load(path), std::move(*language));
    }();
    return entries;
}

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    for (;;) {
        const auto end = text.find('\n');
        result.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return result;
        }
        text.remove_prefix(end + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(!catalogue().empty());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = lines(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string query(parts.front());
    const std::vector<std::string> recents(parts.begin() + 1, parts.end());

    const std::size_t cells = checkContents(EmojiGrid::contents(query, recents, catalogue()));
    if (query.empty()) {
        // Every category shows, the recents come on top.
        FUZZ_CHECK(cells >= catalogue().size());
    } else {
        FUZZ_CHECK(cells <= catalogue().size());
    }

    const std::string shorter = UnicodeText::withoutLastCharacter(query);
    FUZZ_CHECK(shorter.size() < query.size() || query.empty());
    checkContents(EmojiGrid::contents(shorter, recents, catalogue()));
    return 0;
}
