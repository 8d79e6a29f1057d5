#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileDescriptor.h"

namespace platform {

/// Creates `folder` and its missing parents, each with mode 0700; true when `folder` exists.
bool createPrivateFolders(const std::filesystem::path& folder);

// An exclusive advisory lock (flock) on the file at `path`, created when missing, held for
// the object's lifetime.
class ExclusiveFileLock {
public:
    explicit ExclusiveFileLock(const std::filesystem::path& path);

    bool held() const { return held_; }
    /// Why the lock is not held: an errno value.
    int error() const { return error_; }

private:
    FileDescriptor file_;
    bool held_ = false;
    int error_ = 0;
};

// New contents for the file at `target`, written with mode 0600 and flushed to a temporary file
// beside it, so that a rename replaces the file in one step. The temporary file is removed again
// unless it replaced the target.
class ReplacementFile {
public:
    ReplacementFile(std::filesystem::path target, std::string_view bytes);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();

    /// Whether the contents are written and flushed.
    bool ready() const { return !temporary_.empty(); }
    /// Why the contents are not ready, or why the commit failed: an errno value.
    int error() const { return error_; }
    /// Renames the temporary file over the target and flushes the folder.
    bool commit();

private:
    std::filesystem::path target_;
    std::string temporary_;
    int error_ = 0;
};

/// Where a write to `path` lands: the file its chain of symbolic links ends in (a link
/// relative to its own folder), or `path` itself when it is no link. Nothing, with errno set,
/// when a link cannot be read or the chain is too long.
std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& path);

/// Keeps the file at `path` aside, under the first of `<path>.corrupt`, `<path>.corrupt.2`,
/// `<path>.corrupt.3`, ... that is free, never replacing a file kept earlier. The file stays at
/// `path` too where the file system has hard links. False, with errno set, when that fails.
bool keepAside(const std::filesystem::path& path);

/// Removes the temporary files of ReplacementFile that writers of `target` left behind when
/// they were killed. Call only while holding the lock that every writer of `target` holds while
/// its temporary file exists.
void removeStaleReplacements(const std::filesystem::path& target);

}  // namespace platform
