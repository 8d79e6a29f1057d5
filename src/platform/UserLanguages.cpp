#include "platform/UserLanguages.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

bool isPlainLocale(std::string_view name) {
    return name == "C" || name == "POSIX" || name.starts_with("C.");
}

// The locale in use for messages, as setlocale(LC_MESSAGES, "") would pick it.
std::optional<std::string> messagesLocale(const EnvironmentReader& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = environment(variable); value && !value->empty()) {
            return value;
        }
    }
    return std::nullopt;
}

// "de_AT.UTF-8@euro" → "de_AT": the codeset and the modifier name no other language.
std::string withoutCodesetAndModifier(std::string_view name) {
    return std::string(name.substr(0, name.find_first_of(".@")));
}

void addWithFallback(std::vector<std::string>& languages, std::string_view localeName) {
    const std::string name = withoutCodesetAndModifier(localeName);
    if (name.empty() || isPlainLocale(name)) {
        return;
    }
    const std::string bare = name.substr(0, name.find('_'));
    for (const auto& candidate : {name, bare}) {
        if (std::find(languages.begin(), languages.end(), candidate) == languages.end()) {
            languages.push_back(candidate);
        }
    }
}

}  // namespace

std::optional<std::string> processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

std::vector<std::string> userLanguages(const EnvironmentReader& environment) {
    std::vector<std::string> languages;
    const auto locale = messagesLocale(environment);
    if (!locale || isPlainLocale(*locale)) {
        return languages;
    }
    if (const auto list = environment("LANGUAGE"); list && !list->empty()) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            addWithFallback(languages, rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    addWithFallback(languages, *locale);
    return languages;
}

}  // namespace platform
