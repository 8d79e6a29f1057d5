#include "catalogue/EmojiEntry.h"

#include "catalogue/UnicodeText.h"

namespace {

std::string keyUnlessDecomposed(std::string_view text) {
    return UnicodeText::isDecomposed(text) ? std::string() : UnicodeText::decomposed(text);
}

const std::vector<std::string> none;

}  // namespace

EmojiEntry::EmojiEntry(std::string emoji, std::string name, std::vector<std::string> keywords,
                       std::string category, bool supportsSkinTone,
                       std::vector<std::string> shortcodes) {
    SearchKeys searchKeys(SearchKeys::Texts{name, keywords, shortcodes, {}, none});
    std::string categoryKey = keyUnlessDecomposed(category);
    auto english = std::make_shared<const English>(
        English{std::move(name), std::move(keywords), std::move(category), std::move(categoryKey),
                std::move(shortcodes)});
    const std::string_view categoryKeyView =
        english->categoryKey.empty() ? english->category : english->categoryKey;
    auto description = std::make_shared<const Description>(
        Description{categoryKeyView, std::move(searchKeys), std::move(english), {}, {}, {}});
    std::string emojiKey = keyUnlessDecomposed(emoji);
    record_ = std::make_shared<const Record>(
        Record{std::move(emoji), std::move(emojiKey), supportsSkinTone, std::move(description)});
}

const std::string& EmojiEntry::displayName() const {
    const Description& description = *record_->description;
    return description.localName.empty() ? description.english->name : description.localName;
}

const std::string& EmojiEntry::categoryTitle() const {
    const Description& description = *record_->description;
    return description.categoryTitle.empty() ? description.english->category
                                             : description.categoryTitle;
}

EmojiEntry EmojiEntry::withEmoji(std::string emoji) const {
    std::string emojiKey = keyUnlessDecomposed(emoji);
    return EmojiEntry(std::make_shared<const Record>(Record{
        std::move(emoji), std::move(emojiKey), record_->supportsSkinTone, record_->description}));
}

EmojiEntry EmojiEntry::withoutSkinTones() const {
    return EmojiEntry(std::make_shared<const Record>(
        Record{record_->emoji, record_->emojiKey, false, record_->description}));
}

EmojiEntry EmojiEntry::inLanguage(std::string localName, std::vector<std::string> localKeywords,
                                  std::string categoryTitle) const {
    const Description& own = *record_->description;
    SearchKeys searchKeys(own.searchKeys, localName, localKeywords);
    auto description = std::make_shared<const Description>(
        Description{own.categoryKey, std::move(searchKeys), own.english, std::move(localName),
                    std::move(localKeywords), std::move(categoryTitle)});
    return EmojiEntry(std::make_shared<const Record>(Record{
        record_->emoji, record_->emojiKey, record_->supportsSkinTone, std::move(description)}));
}

std::string_view EmojiEntry::emojiKey() const {
    return record_->emojiKey.empty() ? std::string_view(record_->emoji)
                                     : std::string_view(record_->emojiKey);
}

std::string_view EmojiEntry::categoryKey() const {
    return record_->description->categoryKey;
}

std::string EmojiEntry::glyph(SkinTone tone) const {
    const auto modifier = tone.modifier();
    if (!supportsSkinTone() || !modifier) {
        return emoji();
    }
    for (const char32_t scalar : UnicodeText::scalars(emoji())) {
        if (scalar != 0xFE0F) {
            return UnicodeText::utf8(std::u32string{scalar, *modifier});
        }
    }
    return emoji();
}
