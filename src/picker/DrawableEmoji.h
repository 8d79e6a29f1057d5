#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "catalogue/EmojiEntry.h"

// The catalogue as the picker shows it: never a blank box or an emoji that falls apart.
namespace DrawableEmoji {

/// `entries` less those the colour emoji font does not draw as one glyph (emoji newer than the
/// font, sequences it lacks); an entry whose toned forms it lacks keeps its untoned one and takes
/// no tone. Without the colour font, all of them: the fallback fonts draw what they can.
///
/// What the font draws is remembered in `cacheFile`, when given, for as long as the font, the
/// shaper and the catalogue stay the same; a newer font is asked afresh, so it shows its newer
/// emoji.
std::vector<EmojiEntry> filtered(const std::vector<EmojiEntry>& entries,
                                 const std::optional<std::filesystem::path>& cacheFile);

}  // namespace DrawableEmoji
