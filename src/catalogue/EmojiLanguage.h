#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/EmojiEntry.h"

// One language's CLDR names and keywords for the catalogue's emoji, and its titles for the
// catalogue's categories: the file "languages/ID.json" among the program's resources, where ID
// is CLDR's name of the language ("de", "de_CH", "zh_Hant").
struct EmojiLanguage {
    struct Annotation {
        std::string name;  // empty where the language names only keywords
        std::vector<std::string> keywords;
    };

    std::string id;
    /// By the catalogue's emoji, exactly as it spells them.
    std::unordered_map<std::string, Annotation> annotations;
    /// By the catalogue's category.
    std::unordered_map<std::string, std::string> categoryTitles;
};

namespace EmojiLanguages {

/// The language files to look for, most preferred first, for languages named as the user's
/// environment names them ("de_AT", "zh_TW", "pt_BR"): each in CLDR's name, up to the first
/// English one, which the catalogue speaks itself. Names that could not be a file's are left out.
std::vector<std::string> candidates(const std::vector<std::string>& userLanguages);

/// The language in a language file's text: an object with "language" (a string), "categories"
/// (an object of strings) and "emoji" (an object whose values are arrays of strings, the name
/// first, then the keywords). Nothing when the text is not such an object.
std::optional<EmojiLanguage> decode(std::string_view json);

/// The catalogue with each entry's name, keywords and category title in `language` besides its
/// English ones; entries the language has nothing for stay as they are.
std::vector<EmojiEntry> localized(const std::vector<EmojiEntry>& entries, EmojiLanguage language);

}  // namespace EmojiLanguages
