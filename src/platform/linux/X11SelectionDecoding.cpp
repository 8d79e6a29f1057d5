#include "platform/linux/X11SelectionDecoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <unordered_set>

#include "platform/PasteboardFormats.h"

namespace platform::x11selection {
namespace {

// The announced size is only a lower bound the owner chose: memory is set aside for at most
// this much up front, the rest as the pieces come.
constexpr std::size_t maxReservedBytes = 64 * 1024 * 1024;

// Plain text targets, best first (Qt prefers them in this order too).
constexpr std::array<std::string_view, 4> textTargets{"UTF8_STRING", "STRING", "TEXT",
                                                      "text/plain"};

std::optional<std::size_t> textRank(std::string_view name) {
    const auto found = std::find(textTargets.begin(), textTargets.end(), name);
    if (found == textTargets.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - textTargets.begin());
}

}  // namespace

std::vector<std::uint32_t> atomsOfTargets(const Answer& answer) {
    std::vector<std::uint32_t> atoms;
    if (answer.format != 32) {
        return atoms;
    }
    std::unordered_set<std::uint32_t> seen;
    const std::size_t count = answer.bytes.size() / sizeof(std::uint32_t);
    for (std::size_t index = 0; index < count && atoms.size() < maxOfferedTargets; ++index) {
        std::uint32_t atom = 0;
        std::memcpy(&atom, answer.bytes.data() + index * sizeof atom, sizeof atom);
        if (atom != 0 && seen.insert(atom).second) {
            atoms.push_back(atom);
        }
    }
    return atoms;
}

std::vector<FormatToRead> formatsToRead(const std::vector<OfferedTarget>& offered, Scope scope) {
    std::vector<FormatToRead> formats;
    std::optional<std::size_t> textIndex;
    std::size_t bestTextRank = textTargets.size();
    std::unordered_set<std::string> named;
    for (const auto& [atom, name] : offered) {
        if (const auto rank = textRank(name)) {
            if (!textIndex) {
                textIndex = formats.size();
                formats.push_back({std::string(plainTextFormat), atom});
                named.insert(std::string(plainTextFormat));
            } else if (*rank < bestTextRank) {
                formats[*textIndex].target = atom;
            }
            bestTextRank = std::min(bestTextRank, *rank);
            continue;
        }
        std::string format = utf8FromLatin1(name);
        if (scope == Scope::everything && isKeptFormat(format) && named.insert(format).second) {
            formats.push_back({std::move(format), atom});
        }
    }
    if (scope == Scope::text) {
        return textIndex ? std::vector<FormatToRead>{formats[*textIndex]}
                         : std::vector<FormatToRead>{};
    }
    return formats;
}

std::string bytesToKeep(std::string_view format, const Answer& answer, std::uint32_t stringType) {
    if (format == plainTextFormat && answer.type == stringType) {
        return utf8FromLatin1(answer.bytes);
    }
    return answer.bytes;
}

std::string utf8FromLatin1(std::string_view latin1) {
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

IncrementalTransfer::IncrementalTransfer(const Answer& announcement) {
    std::uint32_t announced = 0;
    if (announcement.format == 32 && announcement.bytes.size() >= sizeof announced) {
        std::memcpy(&announced, announcement.bytes.data(), sizeof announced);
    }
    assembled_.bytes.reserve(std::min<std::size_t>(announced, maxReservedBytes));
}

bool IncrementalTransfer::add(const Answer& piece) {
    if (!typed_) {
        typed_ = true;
        assembled_.type = piece.type;
        assembled_.format = piece.format;
    }
    assembled_.bytes += piece.bytes;
    return piece.bytes.empty();
}

Answer IncrementalTransfer::take() {
    return std::move(assembled_);
}

}  // namespace platform::x11selection
