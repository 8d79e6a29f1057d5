#include "catalogue/EmojiGrid.h"

#include <algorithm>
#include <unordered_map>

#include "catalogue/UnicodeText.h"

namespace EmojiGrid {
namespace {

enum Score : int { noMatch = 0, containsQuery = 50, beginsWithQuery = 80, equalsQuery = 100 };

constexpr int oneCharacterMinimumScore = beginsWithQuery;
constexpr int minimumScore = 1;

struct Category {
    std::string_view key;
    std::vector<EmojiEntry> entries;
};

std::vector<Category> groupedByCategory(const std::vector<EmojiEntry>& allEntries) {
    std::vector<Category> categories;
    for (const EmojiEntry& entry : allEntries) {
        const std::string_view key = entry.categoryKey();
        // Catalogues list a category's entries together, so the last category is nearly
        // always the one.
        auto category = categories.rbegin();
        while (category != categories.rend() && category->key != key) {
            ++category;
        }
        if (category == categories.rend()) {
            categories.push_back(Category{key, {}});
            category = categories.rbegin();
        }
        category->entries.push_back(entry);
    }
    return categories;
}

std::vector<EmojiEntry> resolve(const std::vector<std::string>& recentEmoji,
                                const std::vector<EmojiEntry>& allEntries) {
    std::vector<EmojiEntry> resolved;
    if (recentEmoji.empty()) {
        return resolved;
    }
    std::unordered_map<std::string_view, const EmojiEntry*> byEmoji;
    byEmoji.reserve(allEntries.size());
    for (const EmojiEntry& entry : allEntries) {
        byEmoji.try_emplace(entry.emojiKey(), &entry);  // the first of equal emoji wins
    }
    for (const std::string& emoji : recentEmoji) {
        const std::string key = UnicodeText::decomposed(emoji);
        const auto found = byEmoji.find(key);
        if (found != byEmoji.end()) {
            resolved.push_back(*found->second);
        }
    }
    return resolved;
}

// A query as search compares it: folded as the catalogue's texts are, and, for the shortcodes,
// without the colons a chat program's shortcode is typed with (":joy:", ":joy").
struct Query {
    std::string folded;
    std::string_view shortcode;
    int minimumScore;
};

Query queryFor(std::string_view query) {
    // Catalogue text is well-formed UTF-8; a stray byte in the query must not match the first
    // byte of some character in it, so it becomes U+FFFD first.
    Query result{UnicodeText::searchFolded(UnicodeText::utf8(UnicodeText::scalars(query))),
                 {},
                 UnicodeText::graphemeCount(query) == 1 ? oneCharacterMinimumScore : minimumScore};
    std::string_view shortcode = result.folded;
    if (shortcode.starts_with(':')) {
        shortcode.remove_prefix(1);
        if (shortcode.ends_with(':')) {
            shortcode.remove_suffix(1);
        }
    }
    result.shortcode = shortcode;
    return result;
}

// The best score of `query` against the candidates `joined` holds, each ended by a NUL.
template <typename Candidate>
int bestScore(std::string_view joined, std::size_t count, Candidate candidate,
              std::string_view query) {
    // A query without NUL can only be found inside one candidate of the joined text, so an
    // entry it is not found in at all matches nothing.
    if (query.empty() || (query.find('\0') == std::string_view::npos &&
                          joined.find(query) == std::string_view::npos)) {
        return noMatch;
    }
    int best = noMatch;
    for (std::size_t index = 0; index < count; ++index) {
        const std::string_view text = candidate(index);
        if (text == query) {
            return equalsQuery;
        }
        if (text.starts_with(query)) {
            best = beginsWithQuery;
        } else if (best < containsQuery && text.find(query) != std::string_view::npos) {
            best = containsQuery;
        }
    }
    return best;
}

int score(const SearchKeys& keys, const Query& query) {
    const int texts = bestScore(
        keys.joined(), keys.candidateCount(),
        [&keys](std::size_t index) { return keys.candidate(index); }, query.folded);
    if (texts == equalsQuery || keys.shortcodeCount() == 0) {
        return texts;
    }
    const int shortcodes = bestScore(
        keys.joinedShortcodes(), keys.shortcodeCount(),
        [&keys](std::size_t index) { return keys.shortcode(index); }, query.shortcode);
    return std::max(texts, shortcodes);
}

struct Match {
    int score;
    std::size_t nameLength;
    const EmojiEntry* entry;
};

std::vector<GridSection> search(std::string_view typed, const std::vector<Category>& categories) {
    const Query query = queryFor(typed);
    std::vector<GridSection> result;
    std::vector<Match> matches;
    for (const Category& category : categories) {
        matches.clear();
        for (const EmojiEntry& entry : category.entries) {
            const SearchKeys& keys = entry.searchKeys();
            const int entryScore = score(keys, query);
            if (entryScore >= query.minimumScore) {
                matches.push_back(Match{entryScore, keys.nameLength(), &entry});
            }
        }
        if (matches.empty()) {
            continue;
        }
        std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
            if (a.score != b.score) {
                return a.score > b.score;
            }
            return a.nameLength < b.nameLength;
        });
        GridSection section{category.entries.front().categoryTitle(), {}};
        section.entries.reserve(matches.size());
        for (const Match& match : matches) {
            section.entries.push_back(*match.entry);
        }
        result.push_back(std::move(section));
    }
    return result;
}

}  // namespace

std::vector<GridSection> sections(std::string_view query,
                                  const std::vector<std::string>& recentEmoji,
                                  const std::vector<EmojiEntry>& allEntries) {
    std::vector<Category> categories = groupedByCategory(allEntries);
    if (!query.empty()) {
        return search(query, categories);
    }
    std::vector<GridSection> result;
    result.reserve(categories.size() + 1);
    std::vector<EmojiEntry> recents = resolve(recentEmoji, allEntries);
    if (!recents.empty()) {
        result.push_back(GridSection{std::string(recentsTitle), std::move(recents)});
    }
    for (Category& category : categories) {
        std::string title = category.entries.front().categoryTitle();
        result.push_back(GridSection{std::move(title), std::move(category.entries)});
    }
    return result;
}

std::optional<IndexPath> bestMatch(std::string_view query,
                                   const std::vector<GridSection>& sections) {
    if (sections.empty()) {
        return std::nullopt;
    }
    if (query.empty()) {
        return IndexPath{0, 0};
    }
    // Each section is sorted best first, so only the first entries compete; an earlier section
    // wins a tie.
    const Query folded = queryFor(query);
    std::optional<IndexPath> best;
    int bestScore = noMatch;
    std::size_t bestLength = 0;
    for (std::size_t section = 0; section < sections.size(); ++section) {
        const SearchKeys& keys = sections[section].entries.front().searchKeys();
        const int entryScore = score(keys, folded);
        if (!best || entryScore > bestScore ||
            (entryScore == bestScore && keys.nameLength() < bestLength)) {
            best = IndexPath{static_cast<int>(section), 0};
            bestScore = entryScore;
            bestLength = keys.nameLength();
        }
    }
    return best;
}

std::optional<IndexPath> indexPathBefore(IndexPath position,
                                         const std::vector<GridSection>& sections) {
    if (position.item >= 1) {
        return IndexPath{position.section, position.item - 1};
    }
    if (position.section >= 1) {
        const auto& previous = sections[static_cast<std::size_t>(position.section - 1)];
        return IndexPath{position.section - 1, static_cast<int>(previous.entries.size()) - 1};
    }
    return std::nullopt;
}

std::optional<IndexPath> indexPathAfter(IndexPath position,
                                        const std::vector<GridSection>& sections) {
    const auto count =
        static_cast<int>(sections[static_cast<std::size_t>(position.section)].entries.size());
    if (position.item < count - 1) {
        return IndexPath{position.section, position.item + 1};
    }
    if (position.section < static_cast<int>(sections.size()) - 1) {
        return IndexPath{position.section + 1, 0};
    }
    return std::nullopt;
}

}  // namespace EmojiGrid
