// zembril-render-picker: renders the picker offscreen in each of its states, light and dark, to
// PNG files for a person to look at (recents, a search, the heart sequences, a shortcode, no
// results, the skin-tone chooser). It checks nothing; the widget tests do. LANGUAGE (or LANG)
// chooses the language of its translations and of its catalogue, whose word for "cat" it then
// searches.
//
//   QT_QPA_PLATFORM=offscreen [LANGUAGE=ja] zembril-render-picker OUT_DIR
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Translations.h"
#include "catalogue/EmojiDataStore.h"
#include "catalogue/UnicodeText.h"
#include "picker/DrawableEmoji.h"
#include "picker/PickerPanel.h"
#include "platform/UserLanguages.h"
#include "platform/fake/FakePlatform.h"
#include "prefs/PreferenceKeys.h"

namespace {

QPalette paletteOf(QColor window, QColor text, QColor accent) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, window);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Highlight, accent);
    return palette;
}

void type(PickerPanel& panel, const std::string& text) {
    for (const char32_t scalar : UnicodeText::scalars(text)) {
        panel.controller().keyDown(
            platform::KeyEvent{0, 0, UnicodeText::utf8(std::u32string(1, scalar))});
    }
}

// A word for "cat" in the languages worth a look; English elsewhere.
std::string catIn(const std::string& language) {
    if (language == "de") {
        return "katze";
    }
    if (language == "ja") {
        return "ねこ";
    }
    if (language == "es" || language == "pt") {
        return "gato";
    }
    if (language == "fr") {
        return "chat";
    }
    return "cat";
}

bool save(PickerPanel& panel, const QDir& folder, const QString& name) {
    QApplication::processEvents();
    const QString path = folder.filePath(name + ".png");
    if (!panel.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    platform::FakePlatform services;
    services.resources.folder = ZEMBRIL_RESOURCES_PATH;
    const Translations translations(platform::userLanguages(), services.resources);
    services.defaults.setStringArray(prefs::keys::recentEmoji,
                                     {"😀", "🐱", "👋", "❤️", "🎉", "👍", "🇫🇷"});
    std::vector<EmojiEntry> catalogue =
        EmojiDataStore::load(std::string(ZEMBRIL_RESOURCES_PATH) + "/emoji.json");
    std::string language;
    if (auto annotations = EmojiDataStore::bundledLanguage(platform::userLanguages())) {
        language = annotations->id;
        catalogue = EmojiLanguages::localized(catalogue, std::move(*annotations));
    }
    // What the program shows: no emoji the installed font cannot draw as one glyph.
    catalogue = DrawableEmoji::filtered(catalogue, std::nullopt);
    PickerPanel panel{[&catalogue]() -> const std::vector<EmojiEntry>& { return catalogue; }};
    const std::vector<EmojiEntry> shipped = catalogue;

    const struct {
        const char* name;
        QPalette palette;
    } looks[] = {
        {"light", paletteOf(QColor(246, 246, 246), QColor(28, 28, 30), QColor(0, 100, 225))},
        {"dark", paletteOf(QColor(40, 40, 42), QColor(235, 235, 235), QColor(10, 132, 255))},
    };
    bool saved = true;
    for (const auto& look : looks) {
        panel.setPalette(look.palette);
        const QString suffix =
            (language.empty() ? QString()
                              : QStringLiteral("-") + QString::fromStdString(language)) +
            QStringLiteral("-") + QString::fromLatin1(look.name);
        panel.present();
        saved = save(panel, folder, "picker-recents" + suffix) && saved;
        type(panel, catIn(language));
        saved = save(panel, folder, "picker-cat" + suffix) && saved;
        panel.present();
        type(panel, "heart");  // with the sequences Qt used to split in two
        saved = save(panel, folder, "picker-heart" + suffix) && saved;
        panel.present();
        type(panel, ":joy");
        saved = save(panel, folder, "picker-shortcode" + suffix) && saved;
        panel.present();
        type(panel, "qqq");
        saved = save(panel, folder, "picker-no-results" + suffix) && saved;
        panel.present();
        type(panel, "victory hand");  // an emoji the text font has a plain glyph of
        panel.controller().keyDown(
            platform::KeyEvent{platform::keyCode::returnKey, 0, std::nullopt});
        saved = save(panel, folder, "picker-chooser" + suffix) && saved;
        panel.dismiss();
        catalogue.clear();  // as when the catalogue cannot be read
        panel.present();
        saved = save(panel, folder, "picker-no-catalogue" + suffix) && saved;
        panel.dismiss();
        catalogue = shipped;
    }
    return saved ? 0 : 1;
}
