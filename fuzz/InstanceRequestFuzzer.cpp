// What a later start sends over the single-instance socket: whatever bytes a peer sends, in
// whatever pieces they arrive, the running instance reads at most one short line and acts on
// it only when it is exactly one of the requests, with or without an activation token.
//
// Input: a first byte that seeds the sizes of the pieces, then the bytes the peer sends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Check.h"
#include "platform/linux/LineReader.h"
#include "platform/linux/SingleInstance.h"

namespace {

using platform::LineReader;
using platform::SingleInstance;

// The instance's own limit on a request line (SingleInstance.cpp): the longest word and an
// activation token of up to 255 bytes.
constexpr std::size_t maximumRequestSize = 16 + 255;

struct Reading {
    bool finished = false;
    std::size_t taken = 0;
    std::optional<std::string> line;
};

// Hands `bytes` to a reader as readyRead would: in pieces of 1 to 8 bytes whose sizes follow
// the bits of `seed`, or, with no seed, each time as much as the reader has room for.
Reading read(std::string_view bytes, std::optional<std::uint8_t> seed) {
    LineReader reader(maximumRequestSize);
    Reading reading;
    std::size_t step = 0;
    while (!bytes.empty() && !reading.finished) {
        const std::size_t offered =
            seed ? 1 + ((*seed >> (step++ % 6)) & 7u) : std::string_view::npos;
        const std::size_t wanted = reader.room();
        FUZZ_CHECK(wanted > 0 && wanted <= maximumRequestSize + 1);
        const std::string_view piece = bytes.substr(0, std::min(offered, wanted));
        reading.finished = reader.append(piece);
        reading.taken += piece.size();
        bytes.remove_prefix(piece.size());
    }
    FUZZ_CHECK(reading.finished == (reader.room() == 0));
    if (const auto line = reader.line()) {
        reading.line = std::string(*line);
    }
    return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const Reading inPieces = read(bytes, data[0]);
    const Reading whole = read(bytes, std::nullopt);
    FUZZ_CHECK(inPieces.finished == whole.finished && inPieces.line == whole.line);
    FUZZ_CHECK(inPieces.taken <= maximumRequestSize + 1);

    const auto newline = bytes.find('\n');
    if (newline != std::string_view::npos && newline <= maximumRequestSize) {
        FUZZ_CHECK(inPieces.finished && inPieces.line == std::string(bytes.substr(0, newline)));
    } else {
        FUZZ_CHECK(!inPieces.line);
        FUZZ_CHECK(inPieces.finished == (bytes.size() > maximumRequestSize));
    }

    if (inPieces.line) {
        // A line is a message only as the line a later start would send for it.
        if (const auto message = SingleInstance::messageFrom(*inPieces.line)) {
            FUZZ_CHECK(SingleInstance::lineFor(*message) == *inPieces.line);
        }
    }
    return 0;
}
