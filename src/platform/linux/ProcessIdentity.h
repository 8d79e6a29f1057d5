#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A name for the running process `pid` that no other process shares, even once it has ended
/// and its id is given again: the id and the moment it started, as "4242 1234567" (clock ticks
/// since the machine booted). Nothing when no such process runs.
std::optional<std::string> processIdentity(pid_t pid);

/// This process's name, as processIdentity gives it.
std::string thisProcessIdentity();

/// The start time in a /proc/<pid>/stat line: its 22nd field, counted after the command name
/// in parentheses, which may itself hold spaces and parentheses. Nothing when the line has no
/// such field.
std::optional<std::string> startTimeFromStat(std::string_view stat);

}  // namespace platform
