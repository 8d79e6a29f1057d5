// The translations: the user's language is loaded with its fallbacks and Qt's own texts; every
// text of the code is translated in every language, keeps its placeholders and names keys as
// the program names them; and each language has its help page, which the program opens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Translations.h"
#include "paste/PastePermission.h"
#include "platform/fake/FakePlatform.h"
#include "prefs/StoredPreferences.h"

namespace {

using Calls = std::vector<std::string>;

/// The languages the build makes translations for.
std::vector<std::string> languages() {
    std::vector<std::string> names;
    for (const QString& name : QString::fromUtf8(ZEMBRIL_LANGUAGES).split(u',')) {
        names.push_back(name.toStdString());
    }
    return names;
}

/// The call that opens the help page `name` in the browser.
auto opensHelpPage(const std::string& name) {
    return testing::AllOf(testing::StartsWith("open file://"),
                          testing::EndsWith("/share/zembril/help/" + name));
}

QString translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

/// The words and symbols of macOS that no text of ours may show.
const QRegularExpression macWords(
    QStringLiteral("⌘|⌥|⌃|\\bMac\\b|macOS|Privacy & Security|Accessibility"),
    QRegularExpression::CaseInsensitiveOption);

/// The placeholders of a text, %1 and the like, sorted.
std::multiset<QString> placeholders(const QString& text) {
    std::multiset<QString> found;
    for (const auto& match : QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

/// The messages of a .ts file.
std::vector<Message> messagesOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back({context, {}, {}, false});
        } else if (xml.name() == u"source" && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.empty()) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.back().translation = xml.readElementText();
            messages.back().finished = type.isEmpty();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

class TranslationsTest : public testing::Test {
protected:
    TranslationsTest() { shipped.folder = ZEMBRIL_RESOURCE_DIR; }

    platform::FakePlatform platform;
    platform::FakeResourceLocator shipped;
};

TEST_F(TranslationsTest, TheUsersLanguageIsChosenWithItsFallbacksAndBringsQtsOwnTexts) {
    const struct {
        std::vector<std::string> userLanguages;
        std::optional<std::string> language;
        const char* quit;
        const char* cancel;
    } cases[] = {
        {{"de_AT", "de"}, "de", "Beenden", "Abbrechen"},
        {{"pt_BR", "pt"}, "pt_BR", "Sair", "Cancelar"},
        {{"zh_CN", "zh"}, "zh_CN", "退出", "取消"},
        {{"ja_JP", "ja"}, "ja", "終了", "キャンセル"},
        {{"sv_SE", "sv", "fr_FR", "fr"}, "fr", "Quitter", "Annuler"},
        // Not Brazilian Portuguese for Portugal, nor Simplified Chinese for Taiwan.
        {{"pt_PT", "pt"}, std::nullopt, "Quit", "Cancel"},
        {{"zh_TW", "zh"}, std::nullopt, "Quit", "Cancel"},
        // English is the program's own language, preferred before German here.
        {{"en_GB", "en", "de"}, std::nullopt, "Quit", "Cancel"},
        {{}, std::nullopt, "Quit", "Cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.userLanguages));
        {
            const Translations translations(c.userLanguages, shipped);
            EXPECT_EQ(translations.language(), c.language);
            EXPECT_EQ(translated("StatusMenu", "Quit"), QString::fromUtf8(c.quit));
            EXPECT_EQ(translated("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancel))
                << "Qt's own translations (qt6-translations-l10n)";
        }
        EXPECT_EQ(translated("StatusMenu", "Quit"), "Quit") << "gone with the object";
    }
}

TEST_F(TranslationsTest, AnUnreadableTranslationLeavesTheTextsInEnglish) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("translations"));
    std::ofstream(folder.filePath("translations/zembril_de.qm").toStdString()) << "not a catalogue";
    platform::FakeResourceLocator broken;
    broken.folder = folder.path().toStdString();

    const Translations translations({"de"}, broken);
    EXPECT_EQ(translations.language(), std::nullopt);
    EXPECT_EQ(translated("StatusMenu", "Quit"), "Quit");
}

// lupdate reads the code afresh into copies of the .ts files: a text added or changed in the
// code and not yet translated shows up unfinished.
TEST_F(TranslationsTest, EveryLanguageTranslatesEveryTextOfTheCode) {
    const QDir sources(QStringLiteral(ZEMBRIL_SOURCE_DIR "/resources/translations"));
    std::vector<std::string> shippedFiles;
    for (const QString& name : sources.entryList({"zembril_*.ts"}, QDir::Files, QDir::Name)) {
        shippedFiles.push_back(name.mid(8, name.size() - 11).toStdString());
    }
    ASSERT_EQ(shippedFiles, languages()) << "the .ts files and ZEMBRIL_LANGUAGES disagree";

    QTemporaryDir copies;
    QStringList files;
    for (const std::string& language : languages()) {
        const QString name = QString::fromStdString("zembril_" + language + ".ts");
        ASSERT_TRUE(QFile::copy(sources.filePath(name), copies.filePath(name)));
        files << copies.filePath(name);
    }
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(ZEMBRIL_SOURCE_DIR));
    lupdate.start(
        QStringLiteral(ZEMBRIL_LUPDATE),
        QStringList{"-silent", "-no-obsolete", "-locations", "none", "src", "-ts"} + files);
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    for (const std::string& language : languages()) {
        SCOPED_TRACE(language);
        const std::vector<Message> messages =
            messagesOf(copies.filePath(QString::fromStdString("zembril_" + language + ".ts")));
        EXPECT_GT(messages.size(), 50U);
        QString control;
        QString shift;
        for (const Message& message : messages) {
            if (message.context == u"Hotkey" && message.source == u"Ctrl") {
                control = message.translation;
            } else if (message.context == u"Hotkey" && message.source == u"Shift") {
                shift = message.translation;
            }
        }
        for (const Message& message : messages) {
            const std::string where = message.context.toStdString() + " \"" +
                                      message.source.toStdString() + "\" → \"" +
                                      message.translation.toStdString() + "\"";
            EXPECT_TRUE(message.finished && !message.translation.isEmpty())
                << "not translated: " << where << "; run scripts/update-translations";
            EXPECT_EQ(placeholders(message.translation), placeholders(message.source)) << where;
            EXPECT_FALSE(macWords.match(message.translation).hasMatch()) << where;
            // Keys in a text are named as the program names them in the language.
            for (const auto& [english, named] :
                 {std::pair{"Ctrl+Shift+V", control + u'+' + shift + QStringLiteral("+V")},
                  std::pair{"Ctrl+V", control + QStringLiteral("+V")},
                  std::pair{"Ctrl+C", control + QStringLiteral("+C")}}) {
                if (message.source.contains(QLatin1String(english))) {
                    EXPECT_TRUE(message.translation.contains(named))
                        << where << " names " << english << " as " << named.toStdString();
                    break;
                }
            }
            if (message.context == u"PastePermission" && message.source == u"en") {
                EXPECT_EQ(message.translation.toStdString(), language)
                    << "the help page's language";
            }
        }
    }
}

TEST_F(TranslationsTest,
       EveryLanguageHasAHelpPageThatNamesWhatTheWindowsShowThenAndTheProgramOpensIt) {
    platform.resources.folder = ZEMBRIL_RESOURCE_DIR;
    prefs::setPastePermissionRequested();
    for (const std::string& language : languages()) {
        SCOPED_TRACE(language);
        const Translations translations({language}, shipped);
        ASSERT_EQ(translations.language(), language);
        const auto path = shipped.pathForResource("help/allow-pasting." + language, "html");
        ASSERT_TRUE(path.has_value());
        QFile file(QString::fromStdString(path->string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll()).simplified();

        EXPECT_TRUE(page.contains(
            QString::fromStdString("<html lang=\"" + language + "\">").replace(u'_', u'-')));
        EXPECT_FALSE(macWords.match(page).hasMatch())
            << macWords.match(page).captured().toStdString();
        for (const auto& [context, text] :
             {std::pair{"PermissionWindow", "Allow Zembril to paste"},
              std::pair{"PastePermissionPrompt", "Show How to Allow Pasting"},
              std::pair{"SettingsSection", "Pasting"}}) {
            EXPECT_TRUE(page.contains(translated(context, text)))
                << "names \"" << translated(context, text).toStdString() << "\"";
        }
        const QString terminalPaste = translated("Hotkey", "Ctrl") + u'+' +
                                      translated("Hotkey", "Shift") + QStringLiteral("+V");
        EXPECT_TRUE(page.contains(terminalPaste)) << "the copy notice's key in a terminal";

        platform.calls.clear();
        PastePermission::openSettings();
        EXPECT_THAT(platform.calls,
                    testing::Contains(opensHelpPage("allow-pasting." + language + ".html")));
    }
    platform.calls.clear();
    PastePermission::openSettings();
    EXPECT_THAT(platform.calls, testing::Contains(opensHelpPage("allow-pasting.html")))
        << "English without a translation";
}

TEST_F(TranslationsTest, TheDesktopEntrySpeaksEveryLanguage) {
    QFile file(QStringLiteral(ZEMBRIL_SOURCE_DIR "/packaging/zembril.desktop"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(file.readAll());
    for (const std::string& language : languages()) {
        SCOPED_TRACE(language);
        const QString tag = QString::fromStdString("[" + language + "]=");
        for (const char* key : {"GenericName", "Comment", "Keywords"}) {
            EXPECT_EQ(entry.count(QLatin1String(key) + tag), 1) << key;
        }
        EXPECT_EQ(entry.count(QStringLiteral("\nName") + tag), 2) << "the two actions' names";
    }
}

}  // namespace
