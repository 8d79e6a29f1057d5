#include "platform/PasteboardFormats.h"

#include <algorithm>
#include <array>

namespace platform {

bool isKeptFormat(std::string_view format) {
    static constexpr std::array<std::string_view, 9> leftOut{
        "TARGETS",          "MULTIPLE",        "TIMESTAMP", "SAVE_TARGETS", "DELETE",
        "INSERT_SELECTION", "INSERT_PROPERTY", "PIXMAP",    "BITMAP"};
    return !format.empty() && !format.starts_with("application/x-qt-") &&
           std::find(leftOut.begin(), leftOut.end(), format) == leftOut.end();
}

std::optional<std::string> plainTextOf(const PasteboardContents& contents) {
    for (const auto& item : contents) {
        if (item.format == plainTextFormat) {
            return item.data;
        }
    }
    return std::nullopt;
}

}  // namespace platform
