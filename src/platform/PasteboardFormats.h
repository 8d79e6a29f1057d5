#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Pasteboard.h"

namespace platform {

// The format plain text is kept under in a snapshot, UTF-8 encoded.
inline constexpr std::string_view plainTextFormat = "text/plain";

/// Whether a snapshot keeps a format its owner offers. It leaves out what is not data to put
/// back: the selection protocol's own targets (TARGETS, MULTIPLE, TIMESTAMP, SAVE_TARGETS),
/// those whose conversion changes the owner's document (DELETE, INSERT_SELECTION,
/// INSERT_PROPERTY), handles to the owner's server resources (PIXMAP, BITMAP), the formats Qt
/// derives from the real ones (application/x-qt-*), and a nameless one.
bool isKeptFormat(std::string_view format);

/// The plain text among `contents`, or nothing.
std::optional<std::string> plainTextOf(const PasteboardContents& contents);

}  // namespace platform
