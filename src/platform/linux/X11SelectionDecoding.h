#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Turning what the owner of an X selection answers into a snapshot's formats and bytes: plain
// functions of the bytes, with no connection to a display, so they can be tested and fuzzed on
// their own. X11SelectionReader does the talking.
namespace platform::x11selection {

// What a snapshot asks the owner for.
enum class Scope {
    everything,  // every format worth keeping
    text,        // only the plain text
};

// One property the owner put on our window: its type atom, its format (8, 16 or 32 bits per
// item) and its bytes as the server sent them.
struct Answer {
    std::uint32_t type = 0;
    int format = 0;
    std::string bytes;
};

// One atom of a TARGETS list, with its name as the server holds it (Latin-1).
struct OfferedTarget {
    std::uint32_t atom = 0;
    std::string name;
};

// One format a snapshot reads: the name it is kept under (UTF-8) and the target asked for.
struct FormatToRead {
    std::string format;
    std::uint32_t target = 0;

    bool operator==(const FormatToRead&) const = default;
};

// A TARGETS list longer than this is cut: real programs offer a few dozen formats, and each
// one costs a request to the server for its name and one to the owner for its bytes.
inline constexpr std::size_t maxOfferedTargets = 256;

/// The atoms a TARGETS answer lists, in order, without None and repeats, at most
/// maxOfferedTargets of them; none when the answer is not a list of 32-bit items.
std::vector<std::uint32_t> atomsOfTargets(const Answer& answer);

/// The formats to read, in the order offered, from what the owner offers. Plain text, offered
/// as UTF8_STRING, STRING, TEXT or text/plain, becomes one "text/plain" read through the best
/// of them, in that order (as Qt reads it); every other format worth keeping is read under its
/// own name; a name offered twice is read once. With Scope::text, only the plain text.
std::vector<FormatToRead> formatsToRead(const std::vector<OfferedTarget>& offered, Scope scope);

/// The bytes a snapshot keeps of the answer to `format`: plain text sent as STRING (Latin-1)
/// becomes UTF-8; everything else is kept byte for byte.
std::string bytesToKeep(std::string_view format, const Answer& answer, std::uint32_t stringType);

/// An atom name (Latin-1, as the server holds it) in UTF-8.
std::string utf8FromLatin1(std::string_view latin1);

// The pieces of an INCR transfer (ICCCM 2.7.2) put together: the owner first puts up an INCR
// property holding a lower bound of the size, then one piece after each deletion, and an empty
// piece at the end.
class IncrementalTransfer {
public:
    /// Starts from the INCR property the owner put up.
    explicit IncrementalTransfer(const Answer& announcement);

    /// Adds the next piece; true when it was the empty one that ends the transfer.
    bool add(const Answer& piece);
    /// Everything received, with the type and format of the pieces.
    Answer take();

private:
    Answer assembled_;
    bool typed_ = false;
};

}  // namespace platform::x11selection
