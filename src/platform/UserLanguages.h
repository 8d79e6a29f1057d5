#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Reads one environment variable; nothing when it is unset.
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;

/// The process's own environment.
std::optional<std::string> processEnvironment(const char* name);

/// The languages the user reads, most preferred first, as gettext chooses the language of a
/// program's messages: `LANGUAGE` (a colon-separated list) when the locale in use is not C or
/// POSIX, else the first of `LC_ALL`, `LC_MESSAGES` and `LANG` that is set and not empty. Each
/// locale name loses its codeset and modifier ("de_AT.UTF-8@euro" is "de_AT") and is followed
/// by its bare language ("de_AT", then "de"). Empty for the C and POSIX locales and when
/// nothing is set: the program's own English then.
std::vector<std::string> userLanguages(const EnvironmentReader& environment = processEnvironment);

}  // namespace platform
