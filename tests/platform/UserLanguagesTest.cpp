#include <gtest/gtest.h>

#include <map>

#include "platform/UserLanguages.h"

namespace {

using Environment = std::map<std::string, std::string>;

std::vector<std::string> languagesOf(const Environment& variables) {
    return platform::userLanguages([&](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) {
            return std::nullopt;
        }
        return found->second;
    });
}

TEST(UserLanguages, FollowTheGettextOrderWithFallbacks) {
    using Languages = std::vector<std::string>;
    const struct {
        Environment environment;
        Languages expected;
    } cases[] = {
        {{}, {}},
        {{{"LANG", "de_AT.UTF-8"}}, {"de_AT", "de"}},
        {{{"LANG", "de_DE.UTF-8@euro"}}, {"de_DE", "de"}},
        {{{"LANG", "ja"}}, {"ja"}},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "pt_BR.UTF-8"}}, {"pt_BR", "pt"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES.UTF-8"}},
         {"es_ES", "es"}},
        {{{"LC_ALL", ""}, {"LANG", "it_IT.UTF-8"}}, {"it_IT", "it"}},
        // LANGUAGE comes first, but only when the locale is not C or POSIX.
        {{{"LANGUAGE", "zh_CN:ja"}, {"LANG", "de_DE.UTF-8"}}, {"zh_CN", "zh", "ja", "de_DE", "de"}},
        {{{"LANGUAGE", "fr"}, {"LANG", "C"}}, {}},
        {{{"LANGUAGE", "fr"}, {"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, {}},
        {{{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}}, {}},
        {{{"LANGUAGE", "fr"}}, {}},
        {{{"LANGUAGE", "::de_CH::de"}, {"LANG", "de_DE.UTF-8"}}, {"de_CH", "de", "de_DE"}},
        {{{"LANGUAGE", "C:pl"}, {"LANG", "pl_PL.UTF-8"}}, {"pl", "pl_PL"}},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.environment) {
            shown += name + "=" + value + " ";
        }
        EXPECT_EQ(languagesOf(c.environment), c.expected) << shown;
    }
}

}  // namespace
