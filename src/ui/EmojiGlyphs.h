#pragma once

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <memory>
#include <optional>

// What the colour emoji font draws for a text, shaped as the emoji font shapes it (HarfBuzz,
// Qt's own shaper, on the font Qt resolves): an emoji the font knows is one glyph, a sequence
// it lacks falls apart into several, an emoji newer than the font is its "missing" glyph, and a
// flag it has no picture of is its flag with a question mark.
// Shaping every emoji of the catalogue takes a few milliseconds; drawing them would take
// seconds, as the font's glyphs are bitmaps.
class EmojiGlyphs {
public:
    EmojiGlyphs();
    ~EmojiGlyphs();
    EmojiGlyphs(const EmojiGlyphs&) = delete;
    EmojiGlyphs& operator=(const EmojiGlyphs&) = delete;

    /// Whether the colour emoji font is there to ask.
    bool available() const;
    /// The glyph the font draws `text` as, when it draws it as one glyph of its own: neither its
    /// missing glyph nor its unknown flag.
    std::optional<quint32> oneGlyph(const QString& text) const;
    /// Bytes that change with every build of the font (its header table, which holds the whole
    /// file's checksum and its revision), and with the shaper's version.
    QByteArray fontIdentity() const;
    /// The font the glyphs are in.
    const QRawFont& rawFont() const { return rawFont_; }

private:
    struct Shaper;

    std::optional<quint32> shaped(const QString& text) const;

    QRawFont rawFont_;
    std::unique_ptr<Shaper> shaper_;
    std::optional<quint32> unknownFlag_;
};
