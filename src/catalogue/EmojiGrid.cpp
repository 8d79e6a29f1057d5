#include "catalogue/EmojiGrid.h"

#include <algorithm>

#include "catalogue/UnicodeText.h"

namespace EmojiGrid {
namespace {

enum Score : int { noMatch = 0, containsQuery = 50, beginsWithQuery = 80, equalsQuery = 100 };

constexpr int oneCharacterMinimumScore = beginsWithQuery;
constexpr int minimumScore = 1;

// A category's entries, by address, in catalogue order.
struct Category {
    std::string_view key;
    std::vector<const EmojiEntry*> entries;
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
        category->entries.push_back(&entry);
    }
    return categories;
}

std::vector<EmojiEntry> resolve(const std::vector<std::string>& recentEmoji,
                                const std::vector<EmojiEntry>& allEntries) {
    std::vector<EmojiEntry> resolved;
    if (recentEmoji.empty()) {
        return resolved;
    }
    // A few stored emoji against thousands of entries: one pass that compares lengths first
    // costs less than a table of the whole catalogue built anew on every call.
    std::vector<std::string> keys;
    keys.reserve(recentEmoji.size());
    for (const std::string& emoji : recentEmoji) {
        keys.push_back(UnicodeText::decomposed(emoji));
    }
    std::vector<const EmojiEntry*> found(keys.size(), nullptr);
    std::size_t missing = keys.size();
    for (auto entry = allEntries.begin(); entry != allEntries.end() && missing > 0; ++entry) {
        const std::string_view key = entry->emojiKey();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (found[i] == nullptr && keys[i] == key) {  // the first of equal emoji wins
                found[i] = &*entry;
                --missing;
            }
        }
    }
    for (const EmojiEntry* entry : found) {
        if (entry != nullptr) {
            resolved.push_back(*entry);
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
    // A one-character query keeps only texts that begin with it or equal it.
    bool beginningsOnly = false;
    SearchKeys::ByteSet pairs{};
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
    result.beginningsOnly = result.minimumScore > containsQuery;
    result.pairs = SearchKeys::bytePairsOf(result.folded);
    return result;
}

// How a candidate text holds the query.
enum class Hold { none, contains, beginsWith, equals };

Hold holdOf(std::string_view text, std::string_view query, bool beginningsOnly) {
    // The first byte rules out nearly every candidate before a comparison is called, and is
    // all there is to compare for a one-letter query, the costliest search.
    if (!text.empty() && text[0] == query[0] && text.size() >= query.size() &&
        text.substr(1, query.size() - 1) == query.substr(1)) {
        return text.size() == query.size() ? Hold::equals : Hold::beginsWith;
    }
    if (beginningsOnly) {
        return Hold::none;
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
              IsName isName, std::string_view query, bool beginningsOnly) {
    if (query.empty()) {
        return;
    }
    // A query without NUL can only be found inside one candidate of the joined text, so an
    // entry it is not found in at all matches nothing.
    if (!beginningsOnly && query.find('\0') == std::string_view::npos &&
        joined.find(query) == std::string_view::npos) {
        return;
    }
    for (std::size_t index = 0; index < count && fit.rank != nameEquals; ++index) {
        addHold(fit, holdOf(candidate(index), query, beginningsOnly), isName(index));
    }
}

Fit fitOf(const SearchKeys& keys, const Query& query) {
    Fit fit;
    // Texts without the query's bytes cannot hold it; the shortcodes are compared with another
    // query, and are few.
    const bool textsMayHold =
        keys.mayHold(query.pairs) &&
        (!query.beginningsOnly || keys.mayBeginWith(static_cast<unsigned char>(query.folded[0])));
    if (textsMayHold) {
        addHolds(
            fit, keys.joined(), keys.candidateCount(),
            [&keys](std::size_t index) { return keys.candidate(index); },
            [&keys, &query](std::size_t index) {
                return query.beginsWithColon || keys.isName(index);
            },
            query.folded, query.beginningsOnly);
    }
    const bool shortcodesMayHold =
        !query.shortcode.empty() &&
        (!query.beginningsOnly ||
         keys.shortcodeMayBeginWith(static_cast<unsigned char>(query.shortcode[0])));
    if (fit.rank != nameEquals && shortcodesMayHold) {
        addHolds(
            fit, keys.joinedShortcodes(), keys.shortcodeCount(),
            [&keys](std::size_t index) { return keys.shortcode(index); },
            [](std::size_t) { return true; }, query.shortcode, query.beginningsOnly);
    }
    return fit;
}

struct Match {
    std::size_t category;  // in order of first appearance in the catalogue
    Fit fit;
    std::size_t nameLength;
    const EmojiEntry* entry;
};

GridContents search(std::string_view typed, const std::vector<EmojiEntry>& allEntries) {
    const Query query = queryFor(typed);
    // One pass over the catalogue, as the sections without a query are grouped: each category
    // numbered by its first appearance, and only the entries that match are kept.
    std::vector<std::string_view> categoryKeys;
    // A section is titled as the first entry of its category in the catalogue.
    std::vector<const EmojiEntry*> firstOfCategory;
    std::vector<Match> matches;
    for (const EmojiEntry& entry : allEntries) {
        const std::string_view key = entry.categoryKey();
        // Catalogues list a category's entries together, so the last category is nearly
        // always the one.
        auto category = categoryKeys.rbegin();
        while (category != categoryKeys.rend() && *category != key) {
            ++category;
        }
        if (category == categoryKeys.rend()) {
            categoryKeys.push_back(key);
            firstOfCategory.push_back(&entry);
            category = categoryKeys.rbegin();
        }
        const SearchKeys& keys = entry.searchKeys();
        const Fit fit = fitOf(keys, query);
        if (fit.score >= query.minimumScore) {
            matches.push_back(Match{static_cast<std::size_t>(categoryKeys.rend() - category) - 1,
                                    fit, keys.nameLength(), &entry});
        }
    }
    std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        if (a.category != b.category) {
            return a.category < b.category;
        }
        if (a.fit.score != b.fit.score) {
            return a.fit.score > b.fit.score;
        }
        return a.nameLength < b.nameLength;
    });
    GridContents result;
    Fit bestFit;
    std::size_t bestLength = 0;
    for (auto match = matches.begin(); match != matches.end();) {
        const auto sectionEnd = std::find_if(
            match, matches.end(),
            [category = match->category](const Match& m) { return m.category != category; });
        GridSection section{firstOfCategory[match->category]->categoryTitle(), {}};
        section.entries.reserve(static_cast<std::size_t>(sectionEnd - match));
        for (; match != sectionEnd; ++match) {
            // The highest rank, then the shortest name shown, then the earliest in the grid.
            if (!result.bestMatch || match->fit.rank > bestFit.rank ||
                (match->fit.rank == bestFit.rank && match->nameLength < bestLength)) {
                result.bestMatch = IndexPath{static_cast<int>(result.sections.size()),
                                             static_cast<int>(section.entries.size())};
                bestFit = match->fit;
                bestLength = match->nameLength;
            }
            section.entries.push_back(*match->entry);
        }
        result.sections.push_back(std::move(section));
    }
    return result;
}

}  // namespace

GridContents contents(std::string_view query, const std::vector<std::string>& recentEmoji,
                      const std::vector<EmojiEntry>& allEntries) {
    if (!query.empty()) {
        return search(query, allEntries);
    }
    std::vector<Category> categories = groupedByCategory(allEntries);
    GridContents result;
    result.sections.reserve(categories.size() + 1);
    std::vector<EmojiEntry> recents = resolve(recentEmoji, allEntries);
    if (!recents.empty()) {
        result.sections.push_back(GridSection{std::string(recentsTitle), std::move(recents)});
    }
    for (const Category& category : categories) {
        GridSection section{category.entries.front()->categoryTitle(), {}};
        section.entries.reserve(category.entries.size());
        for (const EmojiEntry* entry : category.entries) {
            section.entries.push_back(*entry);
        }
        result.sections.push_back(std::move(section));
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
