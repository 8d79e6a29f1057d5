// The command line: any arguments, as main reads them from argv (each one through the local
// 8-bit encoding), give either an action with no error or the start action with one line of
// plain text saying what is wrong.
//
// Input: the arguments after the program's name, separated by NUL bytes.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Check.h"
#include "app/CommandLine.h"

namespace {

QStringList argumentsFrom(std::string_view input) {
    QStringList arguments{QStringLiteral("zembril")};
    while (!input.empty()) {
        const auto end = input.find('\0');
        const std::string_view argument = input.substr(0, end);
        arguments.append(
            QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size())));
        if (end == std::string_view::npos) {
            break;
        }
        input.remove_prefix(end + 1);
    }
    return arguments;
}

// One line of plain text: no newline, and no control character that a terminal would act on.
bool isOneLine(const std::string& text) {
    return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == '\x7f';
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList arguments =
        argumentsFrom(std::string_view(reinterpret_cast<const char*>(data), size));
    const CommandLine command = parseCommandLine(arguments);
    if (!command.error.empty()) {
        FUZZ_CHECK(isOneLine(command.error));
        FUZZ_CHECK(command.action == CommandLine::Action::start);
    }
    if (arguments.size() == 1) {
        FUZZ_CHECK(command.error.empty() && command.action == CommandLine::Action::start &&
                   !command.verbose);
    }
    // Parsing twice gives the same answer: nothing is kept between calls.
    const CommandLine again = parseCommandLine(arguments);
    FUZZ_CHECK(again.action == command.action && again.verbose == command.verbose &&
               again.error == command.error);
    return 0;
}
