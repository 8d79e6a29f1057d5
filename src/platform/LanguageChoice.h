#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Of the user's `languages`, most preferred first (as userLanguages() lists them), the first
/// for which `isAvailable` holds; nothing when none is, or when English comes before any that
/// is, since the program's own texts are English.
std::optional<std::string> chooseLanguage(
    const std::vector<std::string>& languages,
    const std::function<bool(const std::string& language)>& isAvailable);

}  // namespace platform
