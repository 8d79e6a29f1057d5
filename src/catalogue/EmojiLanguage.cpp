#include "catalogue/EmojiLanguage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace EmojiLanguages {
namespace {

using Json = nlohmann::json;

// Where the environment's name of a language and CLDR's differ: Chinese by region where CLDR
// goes by script, and Norwegian Bokmål, which CLDR files as Norwegian.
constexpr std::pair<std::string_view, std::string_view> cldrNames[] = {
    {"zh_TW", "zh_Hant"}, {"zh_HK", "zh_Hant_HK"}, {"zh_MO", "zh_Hant_HK"},
    {"zh_CN", "zh"},      {"zh_SG", "zh"},         {"nb", "no"},
    {"nb_NO", "no"},
};

std::string cldrName(const std::string& language) {
    for (const auto& [environment, cldr] : cldrNames) {
        if (language == environment) {
            return std::string(cldr);
        }
    }
    return language;
}

// Letters, digits and underscores only: an environment variable must not lead the program to
// some other file.
bool couldNameAFile(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// Reads a language file as the parser meets it, without building the document first: the file
// is read while the picker first opens, and a document of it would cost as much again.
class LanguageReader final : public nlohmann::json_sax<Json> {
public:
    bool complete() const { return seen_ == (idSeen | categoriesSeen | emojiSeen); }
    EmojiLanguage take() { return std::move(language_); }

    bool start_object(std::size_t) override {
        if (skipping_ > 0) {
            ++skipping_;
            return true;
        }
        switch (place_) {
            case Place::outside:
                place_ = Place::top;
                return true;
            case Place::categoriesValue:
                place_ = Place::categories;
                seen_ |= categoriesSeen;
                return true;
            case Place::emojiValue:
                place_ = Place::emoji;
                seen_ |= emojiSeen;
                return true;
            case Place::otherValue:
                ++skipping_;
                return true;
            default:
                return false;
        }
    }
    bool end_object() override {
        if (skipping_ > 0) {
            return endSkipped();
        }
        if (place_ == Place::categories || place_ == Place::emoji) {
            place_ = Place::top;
            return true;
        }
        if (place_ == Place::top) {
            place_ = Place::done;
            return true;
        }
        return false;
    }
    bool key(string_t& key) override {
        if (skipping_ > 0) {
            return true;
        }
        switch (place_) {
            case Place::top:
                place_ = key == "language"     ? Place::idValue
                         : key == "categories" ? Place::categoriesValue
                         : key == "emoji"      ? Place::emojiValue
                                               : Place::otherValue;
                return true;
            case Place::categories:
            case Place::emoji:
                key_ = std::move(key);
                return true;
            default:
                return false;
        }
    }
    bool start_array(std::size_t) override {
        if (skipping_ > 0 || place_ == Place::otherValue) {
            ++skipping_;
            return true;
        }
        if (place_ != Place::emoji) {
            return false;
        }
        place_ = Place::texts;
        texts_.clear();
        return true;
    }
    bool end_array() override {
        if (skipping_ > 0) {
            return endSkipped();
        }
        if (place_ != Place::texts || texts_.empty()) {
            return false;
        }
        std::string name = std::move(texts_.front());
        texts_.erase(texts_.begin());
        language_.annotations.insert_or_assign(
            std::move(key_), EmojiLanguage::Annotation{std::move(name), std::move(texts_)});
        texts_ = {};
        place_ = Place::emoji;
        return true;
    }
    bool string(string_t& value) override {
        if (skipping_ > 0) {
            return true;
        }
        switch (place_) {
            case Place::idValue:
                language_.id = std::move(value);
                seen_ |= idSeen;
                place_ = Place::top;
                return true;
            case Place::categories:
                language_.categoryTitles.insert_or_assign(std::move(key_), std::move(value));
                return true;
            case Place::texts:
                texts_.push_back(std::move(value));
                return true;
            case Place::otherValue:
                place_ = Place::top;
                return true;
            default:
                return false;
        }
    }
    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t) override { return scalar(); }
    bool number_unsigned(number_unsigned_t) override { return scalar(); }
    bool number_float(number_float_t, const string_t&) override { return scalar(); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    enum class Place {
        outside,
        top,
        idValue,
        categoriesValue,
        categories,
        emojiValue,
        emoji,
        texts,
        otherValue,
        done,
    };
    static constexpr unsigned idSeen = 1;
    static constexpr unsigned categoriesSeen = 2;
    static constexpr unsigned emojiSeen = 4;

    // Numbers, Booleans and nulls belong only to keys the file may carry besides its own.
    bool scalar() {
        if (skipping_ > 0) {
            return true;
        }
        if (place_ == Place::otherValue) {
            place_ = Place::top;
            return true;
        }
        return false;
    }
    bool endSkipped() {
        if (--skipping_ == 0) {
            place_ = Place::top;
        }
        return true;
    }

    EmojiLanguage language_;
    Place place_ = Place::outside;
    unsigned seen_ = 0;
    int skipping_ = 0;
    std::string key_;
    std::vector<std::string> texts_;
};

}  // namespace

std::vector<std::string> candidates(const std::vector<std::string>& userLanguages) {
    std::vector<std::string> result;
    for (const std::string& language : userLanguages) {
        if (language == "en") {
            break;
        }
        std::string name = cldrName(language);
        if (couldNameAFile(name) && std::find(result.begin(), result.end(), name) == result.end()) {
            result.push_back(std::move(name));
        }
    }
    return result;
}

std::optional<EmojiLanguage> decode(std::string_view json) {
    LanguageReader reader;
    if (!Json::sax_parse(json, &reader) || !reader.complete()) {
        return std::nullopt;
    }
    return reader.take();
}

std::vector<EmojiEntry> localized(const std::vector<EmojiEntry>& entries, EmojiLanguage language) {
    std::vector<EmojiEntry> result;
    result.reserve(entries.size());
    for (const EmojiEntry& entry : entries) {
        auto annotation = language.annotations.find(entry.emoji());
        const auto title = language.categoryTitles.find(entry.category());
        if (annotation == language.annotations.end() && title == language.categoryTitles.end()) {
            result.push_back(entry);
            continue;
        }
        EmojiLanguage::Annotation texts;
        if (annotation != language.annotations.end()) {
            texts = std::move(annotation->second);
        }
        result.push_back(entry.inLanguage(
            std::move(texts.name), std::move(texts.keywords),
            title == language.categoryTitles.end() ? std::string() : title->second));
    }
    return result;
}

}  // namespace EmojiLanguages
