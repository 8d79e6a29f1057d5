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

std::optional<std::vector<std::string>> strings(const Json& array) {
    if (!array.is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> result;
    result.reserve(array.size());
    for (const Json& item : array) {
        if (!item.is_string()) {
            return std::nullopt;
        }
        result.push_back(item.get_ref<const std::string&>());
    }
    return result;
}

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
    const Json document = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        return std::nullopt;
    }
    const auto id = document.find("language");
    const auto categories = document.find("categories");
    const auto emoji = document.find("emoji");
    if (id == document.end() || !id->is_string() || categories == document.end() ||
        !categories->is_object() || emoji == document.end() || !emoji->is_object()) {
        return std::nullopt;
    }
    EmojiLanguage language;
    language.id = id->get<std::string>();
    for (const auto& [category, title] : categories->items()) {
        if (!title.is_string()) {
            return std::nullopt;
        }
        language.categoryTitles.emplace(category, title.get<std::string>());
    }
    language.annotations.reserve(emoji->size());
    for (const auto& [key, texts] : emoji->items()) {
        auto annotation = strings(texts);
        if (!annotation || annotation->empty()) {
            return std::nullopt;
        }
        std::string name = std::move(annotation->front());
        annotation->erase(annotation->begin());
        language.annotations.emplace(
            key, EmojiLanguage::Annotation{std::move(name), std::move(*annotation)});
    }
    return language;
}

std::vector<EmojiEntry> localized(const std::vector<EmojiEntry>& entries,
                                  const EmojiLanguage& language) {
    std::vector<EmojiEntry> result;
    result.reserve(entries.size());
    for (const EmojiEntry& entry : entries) {
        const auto annotation = language.annotations.find(entry.emoji());
        const auto title = language.categoryTitles.find(entry.category());
        if (annotation == language.annotations.end() && title == language.categoryTitles.end()) {
            result.push_back(entry);
            continue;
        }
        EmojiLanguage::Annotation texts;
        if (annotation != language.annotations.end()) {
            texts = annotation->second;
        }
        result.push_back(entry.inLanguage(
            std::move(texts.name), std::move(texts.keywords),
            title == language.categoryTitles.end() ? std::string() : title->second));
    }
    return result;
}

}  // namespace EmojiLanguages
