#include "catalogue/SearchKeys.h"

#include "catalogue/UnicodeText.h"

namespace {

void add(SearchKeys::ByteSet& set, unsigned bit) {
    set[(bit >> 6) & 3] |= std::uint64_t{1} << (bit & 63);
}

unsigned pairBit(unsigned char first, unsigned char second) {
    return (first * 31u + second * 7u + (first >> 4)) & 255u;
}

// The bytes `texts` take when joined, each ended by a NUL, when folding keeps their length.
std::size_t sizeOf(const std::vector<std::string>& texts) {
    std::size_t size = 0;
    for (const auto& text : texts) {
        size += text.size() + 1;
    }
    return size;
}

bool contains(const SearchKeys::ByteSet& set, const SearchKeys::ByteSet& subset) {
    for (std::size_t i = 0; i < set.size(); ++i) {
        if ((set[i] & subset[i]) != subset[i]) {
            return false;
        }
    }
    return true;
}

void appendFolded(std::string& joined, std::vector<std::uint32_t>& ends, std::string_view text) {
    UnicodeText::appendSearchFolded(joined, text);
    ends.push_back(static_cast<std::uint32_t>(joined.size()));
    joined.push_back('\0');
}

std::string_view piece(std::string_view joined, const std::vector<std::uint32_t>& ends,
                       std::size_t index) {
    const std::size_t begin = index == 0 ? 0 : ends[index - 1] + 1;
    return joined.substr(begin, ends[index] - begin);
}

}  // namespace

SearchKeys::SearchKeys(const Texts& texts)
    : nameLength_(
          UnicodeText::graphemeCount(texts.localName.empty() ? texts.name : texts.localName)) {
    ends_.reserve(texts.keywords.size() + texts.localKeywords.size() + 2);
    joined_.reserve(texts.name.size() + texts.localName.size() + 2 + sizeOf(texts.keywords) +
                    sizeOf(texts.localKeywords));
    appendFolded(joined_, ends_, texts.name);
    for (const auto& keyword : texts.keywords) {
        appendFolded(joined_, ends_, keyword);
    }
    if (!texts.localName.empty()) {
        localNameIndex_ = ends_.size();
        appendFolded(joined_, ends_, texts.localName);
    }
    for (const auto& keyword : texts.localKeywords) {
        appendFolded(joined_, ends_, keyword);
    }
    shortcodeEnds_.reserve(texts.shortcodes.size());
    for (const auto& shortcode : texts.shortcodes) {
        const std::size_t begin = joinedShortcodes_.size();
        appendFolded(joinedShortcodes_, shortcodeEnds_, shortcode);
        if (joinedShortcodes_.size() > begin + 1) {
            add(shortcodeFirstBytes_, static_cast<unsigned char>(joinedShortcodes_[begin]));
        }
    }
    indexJoined(0);
}

SearchKeys::SearchKeys(const SearchKeys& english, std::string_view localName,
                       const std::vector<std::string>& localKeywords)
    : pairs_(english.pairs_),
      firstBytes_(english.firstBytes_),
      shortcodeFirstBytes_(english.shortcodeFirstBytes_),
      joinedShortcodes_(english.joinedShortcodes_),
      shortcodeEnds_(english.shortcodeEnds_),
      nameLength_(localName.empty() ? english.nameLength_ : UnicodeText::graphemeCount(localName)) {
    ends_.reserve(english.ends_.size() + localKeywords.size() + 1);
    ends_ = english.ends_;
    joined_.reserve(english.joined_.size() + localName.size() + 1 + sizeOf(localKeywords));
    joined_ = english.joined_;
    const std::size_t firstLocal = ends_.size();
    if (!localName.empty()) {
        localNameIndex_ = ends_.size();
        appendFolded(joined_, ends_, localName);
    }
    for (const auto& keyword : localKeywords) {
        appendFolded(joined_, ends_, keyword);
    }
    indexJoined(firstLocal);
}

SearchKeys::ByteSet SearchKeys::bytePairsOf(std::string_view text) {
    ByteSet pairs{};
    for (std::size_t i = 1; i < text.size(); ++i) {
        add(pairs,
            pairBit(static_cast<unsigned char>(text[i - 1]), static_cast<unsigned char>(text[i])));
    }
    return pairs;
}

bool SearchKeys::mayHold(const ByteSet& queryPairs) const {
    return contains(pairs_, queryPairs);
}

bool SearchKeys::mayBeginWith(unsigned char first) const {
    ByteSet byte{};
    add(byte, first);
    return contains(firstBytes_, byte);
}

bool SearchKeys::shortcodeMayBeginWith(unsigned char first) const {
    ByteSet byte{};
    add(byte, first);
    return contains(shortcodeFirstBytes_, byte);
}

void SearchKeys::indexJoined(std::size_t firstCandidate) {
    std::size_t begin = firstCandidate == 0 ? 0 : ends_[firstCandidate - 1] + 1;
    const ByteSet added = bytePairsOf(std::string_view(joined_).substr(begin == 0 ? 0 : begin - 1));
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        pairs_[i] |= added[i];
    }
    for (std::size_t index = firstCandidate; index < ends_.size(); ++index) {
        if (ends_[index] > begin) {
            add(firstBytes_, static_cast<unsigned char>(joined_[begin]));
        }
        begin = ends_[index] + 1;
    }
}

std::string_view SearchKeys::candidate(std::size_t index) const {
    return piece(joined_, ends_, index);
}

std::string_view SearchKeys::shortcode(std::size_t index) const {
    return piece(joinedShortcodes_, shortcodeEnds_, index);
}
