#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "platform/LanguageChoice.h"
#include "platform/ResourceLocator.h"

namespace {

std::optional<std::filesystem::path> translationFile(const platform::ResourceLocator& resources,
                                                     const std::string& language) {
    return resources.pathForResource("translations/zembril_" + language, "qm");
}

}  // namespace

Translations::Translations(const std::vector<std::string>& languages,
                           const platform::ResourceLocator& resources) {
    language_ = platform::chooseLanguage(languages, [&resources](const std::string& language) {
        return translationFile(resources, language).has_value();
    });
    if (!language_) {
        return;
    }
    const auto file = translationFile(resources, *language_);
    if (!own_.load(QString::fromStdString(file->string()))) {
        qWarning("cannot read the translation %s", file->c_str());
        language_.reset();
        return;
    }
    QCoreApplication::installTranslator(&own_);
    // Qt's own texts come with Qt (qt6-translations-l10n), where it ships them for the language.
    if (qt_.load(QStringLiteral("qtbase_") + QString::fromStdString(*language_),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
}
