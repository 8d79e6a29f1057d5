#include "ui/EmojiGlyphs.h"

#include <hb.h>

#include "ui/EmojiFont.h"

namespace {

// HarfBuzz reads the font's tables through Qt, so it shapes exactly the font Qt draws with.
hb_blob_t* fontTable(hb_face_t*, hb_tag_t tag, void* rawFont) {
    const char name[4] = {static_cast<char>(tag >> 24), static_cast<char>(tag >> 16),
                          static_cast<char>(tag >> 8), static_cast<char>(tag)};
    auto* bytes = new QByteArray(static_cast<const QRawFont*>(rawFont)->fontTable(name));
    if (bytes->isEmpty()) {
        delete bytes;
        return nullptr;
    }
    return hb_blob_create(bytes->constData(), static_cast<unsigned>(bytes->size()),
                          HB_MEMORY_MODE_READONLY, bytes,
                          [](void* table) { delete static_cast<QByteArray*>(table); });
}

}  // namespace

struct EmojiGlyphs::Shaper {
    explicit Shaper(const QRawFont& rawFont)
        : face(hb_face_create_for_tables(fontTable, const_cast<QRawFont*>(&rawFont), nullptr)),
          font(hb_font_create(face)),
          buffer(hb_buffer_create()) {}
    ~Shaper() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        hb_face_destroy(face);
    }
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    hb_face_t* face;
    hb_font_t* font;
    hb_buffer_t* buffer;
};

EmojiGlyphs::EmojiGlyphs() {
    if (!hasColourEmojiFont()) {
        return;
    }
    rawFont_ = QRawFont::fromFont(emojiFont(34));
    if (!rawFont_.isValid()) {
        return;
    }
    shaper_ = std::make_unique<Shaper>(rawFont_);
    // The font draws any pair of regional indicators it has no flag for, and any tag sequence,
    // as one "unknown flag" glyph: ZZ is no region's code, so its glyph is that one.
    unknownFlag_ = shaped(QString::fromUtf8("\U0001F1FF\U0001F1FF"));
}

EmojiGlyphs::~EmojiGlyphs() = default;

bool EmojiGlyphs::available() const {
    return shaper_ != nullptr;
}

std::optional<quint32> EmojiGlyphs::oneGlyph(const QString& text) const {
    const auto glyph = shaped(text);
    if (!glyph || glyph == unknownFlag_) {
        return std::nullopt;
    }
    return glyph;
}

std::optional<quint32> EmojiGlyphs::shaped(const QString& text) const {
    if (!shaper_ || text.isEmpty()) {
        return std::nullopt;
    }
    hb_buffer_t* buffer = shaper_->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()),
                        static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper_->font, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    if (count != 1 || glyphs[0].codepoint == 0) {
        return std::nullopt;
    }
    return glyphs[0].codepoint;
}

QByteArray EmojiGlyphs::fontIdentity() const {
    if (!shaper_) {
        return {};
    }
    return rawFont_.fontTable("head").toHex() + ' ' + qVersion() + ' ' + hb_version_string();
}
