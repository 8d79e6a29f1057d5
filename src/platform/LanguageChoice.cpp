#include "platform/LanguageChoice.h"

namespace platform {

std::optional<std::string> chooseLanguage(
    const std::vector<std::string>& languages,
    const std::function<bool(const std::string& language)>& isAvailable) {
    for (const std::string& language : languages) {
        if (language == "en" || language.starts_with("en_")) {
            return std::nullopt;
        }
        if (isAvailable(language)) {
            return language;
        }
    }
    return std::nullopt;
}

}  // namespace platform
