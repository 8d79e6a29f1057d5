#include "platform/linux/LineReader.h"

namespace platform {

std::size_t LineReader::room() const {
    if (received_.find('\n') != std::string::npos || received_.size() > maximumLength_) {
        return 0;
    }
    // One byte beyond the longest line: its newline, or the byte that proves it too long.
    return maximumLength_ + 1 - received_.size();
}

bool LineReader::append(std::string_view bytes) {
    received_.append(bytes.substr(0, room()));
    return room() == 0;
}

std::optional<std::string_view> LineReader::line() const {
    const auto end = received_.find('\n');
    if (end == std::string::npos) {
        return std::nullopt;
    }
    return std::string_view(received_).substr(0, end);
}

}  // namespace platform
