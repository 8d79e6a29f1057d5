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
    // Typed as a shortcode or an emoticon: what equals it exactly is what the user means.
    bool beginsWithColon = false;
};

Query queryFor(std::string_view query) {
    // Catalogue text is well-formed UTF-8; a stray byte in the query must not match the first
    // byte of some character in it, so it becomes U+FFFD first.
    Query result{UnicodeText::searchFolded(UnicodeText::utf8(UnicodeText::scalars(query))),
                 {},
                 UnicodeText::graphemeCount(query) == 1 ? oneCharacterMinimumScore : minimumScore};
    std::string_view shortcode = result.folded;
    result.beginsWithColon = shortcode.starts_with(':');
    if (result.beginsWithColon) {
        shortcode.remove_prefix(1);
        if (shortcode.ends_with(':')) {
            shortcode.remove_suffix(1);
        }
    }
    result.shortcode = shortcode;
    return result;
}

// How a candidate text holds the query.
enum class Hold { none, contains, beginsWith, equals };

Hold holdOf(std::string_view text, std::string_view query) {
    if (text == query) {
        return Hold::equals;
    }
    if (text.starts_with(query)) {
        return Hold::beginsWith;
    }
    return text.find(query) != std::string_view::npos ? Hold::contains : Hold::none;
}

// Which entry the selection goes to: what an emoji is called (its name, in English or the
// user's language, and its shortcodes) outranks what it is merely associated with (its
// keywords), except that a name that only contains the query counts no more than any text
// that does. "thumbs" is then thumbs up, not thumbs down, whose keywords hold "thumbs"; and
// "heart" the red heart, whose shortcode it is, not the kiss, whose keywords hold it. A query
// that begins with a colon is a shortcode or an emoticon, and an emoticon is a keyword: one
// equal to it ranks as a name would, so ":P" is the face with tongue, not the pig (":pig:").
enum Rank : int {
    unranked = 0,
    contained = 1,
    keywordBegins = 2,
    keywordEquals = 3,
    nameBegins = 4,
    nameEquals = 5,
};

struct Fit {
    int score = noMatch;  // orders a section's entries
    int rank = unranked;  // picks the selection
};

void addHold(Fit& fit, Hold hold, bool isName) {
    switch (hold) {
        case Hold::none:
            return;
        case Hold::contains:
            fit.score = std::max<int>(fit.score, containsQuery);
            fit.rank = std::max<int>(fit.rank, contained);
            return;
        case Hold::beginsWith:
            fit.score = std::max<int>(fit.score, beginsWithQuery);
            fit.rank = std::max<int>(fit.rank, isName ? nameBegins : keywordBegins);
            return;
        case Hold::equals:
            fit.score = equalsQuery;
            fit.rank = std::max<int>(fit.rank, isName ? nameEquals : keywordEquals);
            return;
    }
}

// Adds how the candidates that `joined` holds, each ended by a NUL, hold `query`.
template <typename Candidate, typename IsName>
void addHolds(Fit& fit, std::string_view joined, std::size_t count, Candidate candidate,
              IsName isName, std::string_view query) {
    // A query without NUL can only be found inside one candidate of the joined text, so an
    // entry it is not found in at all matches nothing.
    if (query.empty() || (query.find('\0') == std::string_view::npos &&
                          joined.find(query) == std::string_view::npos)) {
        return;
    }
    for (std::size_t index = 0; index < count; ++index) {
        addHold(fit, holdOf(candidate(index), query), isName(index));
    }
}

Fit fitOf(const SearchKeys& keys, const Query& query) {
    Fit fit;
    addHolds(
        fit, keys.joined(), keys.candidateCount(),
        [&keys](std::size_t index) { return keys.candidate(index); },
        [&keys, &query](std::size_t index) { return query.beginsWithColon || keys.isName(index); },
        query.folded);
    addHolds(
        fit, keys.joinedShortcodes(), keys.shortcodeCount(),
        [&keys](std::size_t index) { return keys.shortcode(index); },
        [](std::size_t) { return true; }, query.shortcode);
    return fit;
}

struct Match {
    Fit fit;
    std::size_t nameLength;
    const EmojiEntry* entry;
};

GridContents search(std::string_view typed, const std::vector<Category>& categories) {
    const Query query = queryFor(typed);
    GridContents result;
    std::vector<Match> matches;
    Fit bestFit;
    std::size_t bestLength = 0;
    for (const Category& category : categories) {
        matches.clear();
        for (const EmojiEntry& entry : category.entries) {
            const SearchKeys& keys = entry.searchKeys();
            const Fit fit = fitOf(keys, query);
            if (fit.score >= query.minimumScore) {
                matches.push_back(Match{fit, keys.nameLength(), &entry});
            }
        }
        if (matches.empty()) {
            continue;
        }
        std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
            if (a.fit.score != b.fit.score) {
                return a.fit.score > b.fit.score;
            }
            return a.nameLength < b.nameLength;
        });
        GridSection section{category.entries.front().categoryTitle(), {}};
        section.entries.reserve(matches.size());
        for (const Match& match : matches) {
            // The highest rank, then the shortest name shown, then the earliest in the grid.
            if (!result.bestMatch || match.fit.rank > bestFit.rank ||
                (match.fit.rank == bestFit.rank && match.nameLength < bestLength)) {
                result.bestMatch = IndexPath{static_cast<int>(result.sections.size()),
                                             static_cast<int>(section.entries.size())};
                bestFit = match.fit;
                bestLength = match.nameLength;
            }
            section.entries.push_back(*match.entry);
        }
        result.sections.push_back(std::move(section));
    }
    return result;
}

}  // namespace

GridContents contents(std::string_view query, const std::vector<std::string>& recentEmoji,
                      const std::vector<EmojiEntry>& allEntries) {
    std::vector<Category> categories = groupedByCategory(allEntries);
    if (!query.empty()) {
        return search(query, categories);
    }
    GridContents result;
    result.sections.reserve(categories.size() + 1);
    std::vector<EmojiEntry> recents = resolve(recentEmoji, allEntries);
    if (!recents.empty()) {
        result.sections.push_back(GridSection{std::string(recentsTitle), std::move(recents)});
    }
    for (Category& category : categories) {
        std::string title = category.entries.front().categoryTitle();
        result.sections.push_back(GridSection{std::move(title), std::move(category.entries)});
    }
    if (!result.sections.empty()) {
        result.bestMatch = IndexPath{0, 0};
    }
    return result;
}

std::vector<GridSection> sections(std::string_view query,
                                  const std::vector<std::string>& recentEmoji,
                                  const std::vector<EmojiEntry>& allEntries) {
    return contents(query, recentEmoji, allEntries).sections;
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
