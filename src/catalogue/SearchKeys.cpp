#include "catalogue/SearchKeys.h"

#include "catalogue/UnicodeText.h"

namespace {

void appendFolded(std::string& joined, std::vector<std::uint32_t>& ends, std::string_view text) {
    joined += UnicodeText::searchFolded(text);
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
        appendFolded(joinedShortcodes_, shortcodeEnds_, shortcode);
    }
}

std::string_view SearchKeys::candidate(std::size_t index) const {
    return piece(joined_, ends_, index);
}

std::string_view SearchKeys::shortcode(std::size_t index) const {
    return piece(joinedShortcodes_, shortcodeEnds_, index);
}
