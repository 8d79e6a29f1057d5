// The picker shows only what the colour emoji font draws as one glyph, and draws exactly that
// glyph in a cell: every entry of the shipped catalogue is rendered and compared. What the font
// draws is cached per font.
#include <gtest/gtest.h>

#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>

#include "catalogue/EmojiDataStore.h"
#include "picker/DrawableEmoji.h"
#include "ui/EmojiFont.h"
#include "ui/EmojiGlyphs.h"

namespace {

constexpr int cellSize = 64;
constexpr int glyphPixelSize = 34;  // as the grid's cells draw them

const std::vector<EmojiEntry>& catalogue() {
    static const std::vector<EmojiEntry> entries =
        EmojiDataStore::load(ZEMBRIL_SOURCE_DIR "/resources/emoji.json");
    return entries;
}

bool shows(const std::vector<EmojiEntry>& entries, const std::string& emoji) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const EmojiEntry& entry) { return entry.emoji() == emoji; });
}

QImage blank() {
    QImage image(2 * cellSize, cellSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The columns that hold ink.
int inkWidth(const QImage& image) {
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < left ? 0 : right - left + 1;
}

class DrawableEmojiTest : public testing::Test {
protected:
    void SetUp() override {
        if (!hasColourEmojiFont()) {
            GTEST_SKIP() << "the colour emoji font is not installed (fonts-noto-color-emoji)";
        }
        ASSERT_FALSE(catalogue().empty());
    }
};

// Qt draws each text shown with the emoji font exactly as the one glyph the check found: the
// heart sequences, which Qt used to split between two fonts, included.
TEST_F(DrawableEmojiTest, EveryEntryShownDrawsAsItsOneGlyphWithinItsCell) {
    const EmojiGlyphs glyphs;
    ASSERT_TRUE(glyphs.available());
    const auto shown = DrawableEmoji::filtered(catalogue(), std::nullopt);
    for (const char* sequence :
         {"❤️‍🔥", "❤️‍🩹", "👩‍❤️‍👨", "👩‍❤️‍💋‍👨",
          "🧑‍🧑‍🧒", "🏳️‍🌈", "#️⃣", "👁️‍🗨️"}) {
        EXPECT_TRUE(shows(shown, sequence)) << sequence << " is hidden";
    }
    const QFont font = emojiFont(glyphPixelSize);
    const QPointF origin(cellSize / 2.0, cellSize * 0.7);
    int compared = 0;
    for (const EmojiEntry& entry : shown) {
        std::vector<std::string> texts = {entry.emoji()};
        if (entry.supportsSkinTone()) {
            texts.push_back(entry.glyph(SkinTone::mediumDark));
        }
        for (const std::string& text : texts) {
            const QString string = QString::fromStdString(text);
            const auto glyph = glyphs.oneGlyph(string);
            ASSERT_TRUE(glyph) << text << " is shown but not one glyph";
            QImage drawn = blank();
            {
                QPainter painter(&drawn);
                painter.setFont(font);
                painter.drawText(origin, string);
            }
            QImage expected = blank();
            {
                QGlyphRun run;
                run.setRawFont(QRawFont::fromFont(font));
                run.setGlyphIndexes({*glyph});
                run.setPositions({QPointF(0, 0)});
                QPainter painter(&expected);
                painter.drawGlyphRun(origin, run);
            }
            EXPECT_TRUE(drawn == expected) << text << " is not drawn as its one glyph";
            EXPECT_LE(inkWidth(drawn), cellSize) << text << " spills out of its cell";
            ++compared;
        }
    }
    RecordProperty("compared", compared);
}

// What the font lacks is out of the grid, search and recents alike, since all of them read the
// filtered catalogue; a sequence it lacks falls apart, a newer emoji is its missing glyph.
TEST_F(DrawableEmojiTest, WhatTheFontCannotDrawAsOneGlyphIsHidden) {
    const EmojiGlyphs glyphs;
    const auto shown = DrawableEmoji::filtered(catalogue(), std::nullopt);
    std::size_t hidden = 0;
    for (const EmojiEntry& entry : catalogue()) {
        const bool drawable = glyphs.oneGlyph(QString::fromStdString(entry.emoji())).has_value();
        EXPECT_EQ(shows(shown, entry.emoji()), drawable) << entry.emoji();
        hidden += drawable ? 0 : 1;
    }
    EXPECT_EQ(shown.size() + hidden, catalogue().size());
    EXPECT_FALSE(glyphs.oneGlyph("\U0001F9D1\u200D\U0001FA70\U0001F9D1\U0001F9D1")) << "gibberish";
    EXPECT_FALSE(glyphs.oneGlyph("\U0010FFFD")) << "a private-use character the font lacks";
    EXPECT_FALSE(glyphs.oneGlyph("😀😀")) << "two emoji";
    EXPECT_FALSE(glyphs.oneGlyph("🇿🇿")) << "a flag the font has no picture of";
    EXPECT_FALSE(glyphs.oneGlyph("🏴\U000E007A\U000E007A\U000E007A\U000E007A\U000E007F"))
        << "a subdivision flag the font has no picture of";
    EXPECT_TRUE(glyphs.oneGlyph("🇫🇷"));
    EXPECT_TRUE(glyphs.oneGlyph("🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"))
        << "England's flag";
    EXPECT_FALSE(glyphs.oneGlyph(""));
}

class DrawableEmojiCache : public DrawableEmojiTest {
protected:
    std::filesystem::path cacheFile() const {
        return std::filesystem::path(folder_.path().toStdString()) / "zembril" / "emoji-font.json";
    }
    QJsonObject readCache() const {
        QFile file(QString::fromStdString(cacheFile().string()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    void writeCache(const QJsonObject& cache) const {
        QFile file(QString::fromStdString(cacheFile().string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(cache).toJson());
    }

    QTemporaryDir folder_;
};

TEST_F(DrawableEmojiCache, TheFindingsAreKeptForTheSameFontAndCatalogue) {
    const auto shown = DrawableEmoji::filtered(catalogue(), cacheFile());
    QJsonObject cache = readCache();
    EXPECT_FALSE(cache.value("key").toString().isEmpty());
    EXPECT_EQ(static_cast<std::size_t>(cache.value("hidden").toArray().size()),
              catalogue().size() - shown.size());

    // A cache of the same font and catalogue is believed, not asked again.
    cache["hidden"] = QJsonArray{"🐈"};
    cache["untoned"] = QJsonArray{"👋"};
    writeCache(cache);
    const auto cached = DrawableEmoji::filtered(catalogue(), cacheFile());
    EXPECT_FALSE(shows(cached, "🐈"));
    const auto wave = std::find_if(cached.begin(), cached.end(),
                                   [](const EmojiEntry& entry) { return entry.emoji() == "👋"; });
    ASSERT_NE(wave, cached.end());
    EXPECT_FALSE(wave->supportsSkinTone()) << "drawn untoned only";
}

TEST_F(DrawableEmojiCache, AnotherFontOrABrokenCacheIsAskedAfresh) {
    const auto shown = DrawableEmoji::filtered(catalogue(), cacheFile());
    QJsonObject cache = readCache();
    const QString key = cache.value("key").toString();
    cache["key"] = QStringLiteral("an older font");
    cache["hidden"] = QJsonArray{"🐈"};
    writeCache(cache);
    EXPECT_EQ(DrawableEmoji::filtered(catalogue(), cacheFile()).size(), shown.size());
    EXPECT_EQ(readCache().value("key").toString(), key) << "rewritten for the font there is";

    QFile broken(QString::fromStdString(cacheFile().string()));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("{not json");
    broken.close();
    EXPECT_EQ(DrawableEmoji::filtered(catalogue(), cacheFile()).size(), shown.size());

    const std::filesystem::path unwritable = "/proc/zembril/emoji-font.json";
    EXPECT_EQ(DrawableEmoji::filtered(catalogue(), unwritable).size(), shown.size())
        << "a cache that cannot be written costs nothing but time";
}

}  // namespace
