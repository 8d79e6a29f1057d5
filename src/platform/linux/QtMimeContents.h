#pragma once

#include <memory>

#include "platform/Pasteboard.h"

class QMimeData;

namespace platform {

/// The formats of `data` a snapshot keeps (see isKeptFormat), each with its bytes.
PasteboardContents contentsOf(const QMimeData& data);

/// New data that offers exactly `contents`, byte for byte, to hand to QClipboard. A later item
/// of a format offered twice replaces the earlier one.
std::unique_ptr<QMimeData> mimeDataOf(const PasteboardContents& contents);

}  // namespace platform
