#pragma once

#include <QTranslator>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class ResourceLocator;
}

// The program's texts, and Qt's own (standard buttons, context menus), in the first of the
// user's languages that Zembril is translated into; English, the texts' own language, when
// there is none. Installed in the application while the object lives.
class Translations {
public:
    /// Chooses from `languages`, most preferred first as platform::userLanguages() lists them,
    /// and loads `translations/zembril_<language>.qm` from `resources`.
    Translations(const std::vector<std::string>& languages,
                 const platform::ResourceLocator& resources);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    /// The language the texts are in ("de", "pt_BR"); nothing for English.
    const std::optional<std::string>& language() const { return language_; }

private:
    std::optional<std::string> language_;
    QTranslator own_;
    QTranslator qt_;
};
