#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/SearchKeys.h"
#include "catalogue/SkinTone.h"

// One emoji of the catalogue. An immutable value: copies share one record, so the grid can copy
// thousands of entries on every keystroke for the price of a reference count each.
//
// Its name, keywords and category are the catalogue's English ones. In the user's language an
// entry also carries that language's name, keywords and category title: search matches both,
// and the picker shows the user's.
class EmojiEntry {
public:
    EmojiEntry(std::string emoji, std::string name, std::vector<std::string> keywords,
               std::string category, bool supportsSkinTone,
               std::vector<std::string> shortcodes = {});

    /// Exactly the text that is pasted or copied, untoned.
    const std::string& emoji() const { return record_->emoji; }
    const std::string& name() const { return english().name; }
    const std::vector<std::string>& keywords() const { return english().keywords; }
    const std::string& category() const { return english().category; }
    bool supportsSkinTone() const { return record_->supportsSkinTone; }
    /// Chat shortcodes without their colons ("thumbsup", "+1").
    const std::vector<std::string>& shortcodes() const { return english().shortcodes; }

    /// The name in the user's language, or the English one where that language has none.
    const std::string& displayName() const;
    /// The keywords in the user's language; none without one.
    const std::vector<std::string>& localKeywords() const {
        return record_->description->localKeywords;
    }
    /// The title of the entry's grid section: the category in the user's language, or the
    /// category itself where that language has no title for it.
    const std::string& categoryTitle() const;

    /// The entry's text in `tone`: its first scalar other than U+FE0F followed by the tone's
    /// modifier, or the text unchanged when the entry takes no tone, the tone is `none`, or
    /// there is no such scalar.
    std::string glyph(SkinTone tone) const;

    /// The same entry showing `emoji` instead (the grid shows entries in the default tone).
    EmojiEntry withEmoji(std::string emoji) const;
    /// The same entry taking no tone (where the emoji font draws only its untoned form).
    EmojiEntry withoutSkinTones() const;
    /// The same entry with a language's name (empty for none), keywords and category title
    /// (empty for none) besides its English ones.
    EmojiEntry inLanguage(std::string localName, std::vector<std::string> localKeywords,
                          std::string categoryTitle) const;

    /// `emoji` in the form that makes canonically equivalent texts byte-equal.
    std::string_view emojiKey() const;
    /// `category` in the form that makes canonically equivalent texts byte-equal.
    std::string_view categoryKey() const;
    /// The names and keywords folded for search, the shortcodes apart, and the length in
    /// characters of the name shown.
    const SearchKeys& searchKeys() const { return record_->description->searchKeys; }

private:
    // What the catalogue says, shared by the entry in every language.
    struct English {
        std::string name;
        std::vector<std::string> keywords;
        std::string category;
        std::string categoryKey;  // empty when `category` is its own key
        std::vector<std::string> shortcodes;
    };
    struct Description {
        // The grid groups and searches every entry on every keystroke: what it reads comes
        // first, together.
        std::string_view categoryKey;  // into `english`
        SearchKeys searchKeys;
        std::shared_ptr<const English> english;
        std::string localName;
        std::vector<std::string> localKeywords;
        std::string categoryTitle;  // empty when it is `category`
    };
    struct Record {
        std::string emoji;
        std::string emojiKey;  // empty when `emoji` is its own key
        bool supportsSkinTone;
        std::shared_ptr<const Description> description;
    };

    explicit EmojiEntry(std::shared_ptr<const Record> record) : record_(std::move(record)) {}
    const English& english() const { return *record_->description->english; }

    std::shared_ptr<const Record> record_;
};
