#include "ui/EmojiFont.h"

#include <QFontDatabase>

namespace {

const QString family = QStringLiteral("Noto Color Emoji");

}  // namespace

QFont emojiFont(int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    // Qt gives each character the font lacks to a fallback font, one character at a time. The
    // colour font has no glyph of its own for U+FE0F, so the selector, and the joiner after
    // it, went to another font, and sequences such as "heart on fire" or "couple with heart"
    // fell apart into two glyphs. Shaped whole in the colour font, as GTK shapes them, they are
    // the font's one glyph.
    if (hasColourEmojiFont()) {
        font.setStyleStrategy(QFont::NoFontMerging);
    }
    return font;
}

bool hasColourEmojiFont() {
    static const bool installed = QFontDatabase::hasFamily(family);
    return installed;
}
