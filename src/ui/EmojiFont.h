#pragma once

#include <QFont>

// The colour emoji font at `pixelSize`. Named explicitly: the default sans font has
// monochrome glyphs for some emoji and would shadow the colour ones. The whole text is shaped
// in it, so an emoji sequence is drawn as the one glyph the font has for it.
QFont emojiFont(int pixelSize);

/// Whether the colour emoji font is installed; without it Qt's fallback fonts draw what they
/// can.
bool hasColourEmojiFont();
