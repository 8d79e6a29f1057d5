#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One line of a short message as it arrives from a socket, in pieces of any size: the reader
// takes bytes until a newline ends the line or the line has grown too long to be one.
class LineReader {
public:
    /// A line of at most `maximumLength` bytes, its newline not counted.
    explicit LineReader(std::size_t maximumLength) : maximumLength_(maximumLength) {}

    /// How many bytes to read next, at most: none once the line is finished.
    std::size_t room() const;
    /// Takes the next bytes received (anything past room() is ignored); true once the line is
    /// finished, whether by its newline or by being too long.
    bool append(std::string_view bytes);
    /// The line without its newline once a newline ended it in time; none while it is
    /// unfinished or when it was too long.
    std::optional<std::string_view> line() const;

private:
    std::size_t maximumLength_;
    std::string received_;
};

}  // namespace platform
