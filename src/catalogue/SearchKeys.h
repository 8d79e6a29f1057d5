#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An entry's names, keywords and shortcodes, lowercased and decomposed once so a search compares
// bytes, and the length in user-perceived characters of the name shown, which breaks ties
// between equal scores.
class SearchKeys {
public:
    /// A set of byte pairs (or of bytes), hashed into 256 bits: a text holds a query only if its
    /// set holds the query's, so one comparison rules out most entries before any scan.
    using ByteSet = std::array<std::uint64_t, 4>;
    /// The byte pairs of `text`.
    static ByteSet bytePairsOf(std::string_view text);

    struct Texts {
        std::string_view name;
        const std::vector<std::string>& keywords;
        const std::vector<std::string>& shortcodes;
        std::string_view localName;
        const std::vector<std::string>& localKeywords;
    };
    explicit SearchKeys(const Texts& texts);
    /// `english`'s texts with a language's name (empty for none) and keywords after them.
    SearchKeys(const SearchKeys& english, std::string_view localName,
               const std::vector<std::string>& localKeywords);

    /// The folded names and keywords: the name first, then each keyword, then the same in the
    /// user's language.
    std::size_t candidateCount() const { return ends_.size(); }
    std::string_view candidate(std::size_t index) const;
    /// Whether the candidate at `index` is a name, English or the user's, not a keyword.
    bool isName(std::size_t index) const { return index == 0 || index == localNameIndex_; }
    /// All those candidates joined, each followed by a NUL, so one scan rules out most entries.
    std::string_view joined() const { return joined_; }
    /// Whether the joined candidates may hold a query with the byte pairs `queryPairs`.
    bool mayHold(const ByteSet& queryPairs) const;
    /// Whether a candidate may begin with the byte `first`.
    bool mayBeginWith(unsigned char first) const;

    /// The folded shortcodes, apart: a search compares them with the query less its colons.
    std::size_t shortcodeCount() const { return shortcodeEnds_.size(); }
    std::string_view shortcode(std::size_t index) const;
    std::string_view joinedShortcodes() const { return joinedShortcodes_; }
    /// Whether a shortcode may begin with the byte `first`.
    bool shortcodeMayBeginWith(unsigned char first) const;

    std::size_t nameLength() const { return nameLength_; }

private:
    // Adds the candidates from `firstCandidate` on to the byte sets.
    void indexJoined(std::size_t firstCandidate);

    // The sets first, together: a search reads them for every entry, and little else for most.
    ByteSet pairs_{};
    ByteSet firstBytes_{};
    ByteSet shortcodeFirstBytes_{};
    std::string joined_;
    std::vector<std::uint32_t> ends_;
    std::size_t localNameIndex_ = 0;  // 0, the English name's, when there is none
    std::string joinedShortcodes_;
    std::vector<std::uint32_t> shortcodeEnds_;
    std::size_t nameLength_;
};
