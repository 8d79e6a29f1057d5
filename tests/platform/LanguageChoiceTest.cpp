#include <gtest/gtest.h>

#include <set>

#include "platform/LanguageChoice.h"

namespace {

TEST(LanguageChoice, TheFirstAvailableLanguageUnlessEnglishComesFirst) {
    using Languages = std::vector<std::string>;
    const std::set<std::string> available = {"de", "fr", "pt_BR", "zh_CN"};
    const struct {
        Languages languages;
        std::optional<std::string> chosen;
    } cases[] = {
        {{"de_AT", "de"}, "de"},
        {{"pt_BR", "pt"}, "pt_BR"},
        {{"pt_PT", "pt"}, std::nullopt},
        {{"zh_TW", "zh"}, std::nullopt},
        {{"sv_SE", "sv", "fr"}, "fr"},
        {{"en_US", "en", "de"}, std::nullopt},
        {{"de", "en"}, "de"},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::chooseLanguage(
                      c.languages,
                      [&](const std::string& language) { return available.contains(language); }),
                  c.chosen)
            << testing::PrintToString(c.languages);
    }
}

}  // namespace
