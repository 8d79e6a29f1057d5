#include "platform/linux/ProcessIdentity.h"

#include <unistd.h>

#include <filesystem>

#include "platform/FileReading.h"

namespace platform {

std::optional<std::string> startTimeFromStat(std::string_view stat) {
    // The command name ends at the last ')'; the state, the third field, follows it.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = stat.substr(nameEnd + 1);
    constexpr int startTimeField = 22;
    for (int field = 3;; ++field) {
        const auto begin = rest.find_first_not_of(' ');
        if (begin == std::string_view::npos) {
            return std::nullopt;
        }
        rest.remove_prefix(begin);
        const auto end = std::min(rest.find_first_of(" \n"), rest.size());
        if (field == startTimeField) {
            const std::string_view value = rest.substr(0, end);
            if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) {
                return std::nullopt;
            }
            return std::string(value);
        }
        rest.remove_prefix(end);
    }
}

std::optional<std::string> processIdentity(pid_t pid) {
    constexpr off_t maximumStatSize = 4096;
    const auto stat = readFile(std::filesystem::path("/proc") / std::to_string(pid) / "stat",
                               std::nullopt, maximumStatSize);
    if (stat.status != FileRead::Status::read) {
        return std::nullopt;
    }
    const auto startTime = startTimeFromStat(stat.bytes);
    if (!startTime) {
        return std::nullopt;
    }
    return std::to_string(pid) + ' ' + *startTime;
}

std::string thisProcessIdentity() {
    const pid_t pid = ::getpid();
    return processIdentity(pid).value_or(std::to_string(pid));
}

}  // namespace platform
