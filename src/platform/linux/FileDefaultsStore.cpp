#include "platform/linux/FileDefaultsStore.h"

#include <QtGlobal>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/linux/FileReplacement.h"
#include "platform/linux/PreferencesJson.h"
#include "platform/linux/UserFolders.h"

namespace platform {
namespace {

// Far beyond what the program stores; a larger file is treated as unreadable.
constexpr off_t maximumFileSize = 16 * 1024 * 1024;

// File timestamps advance in coarse ticks, and a freed inode number is soon given to a new file,
// so two quick writes of the same size can leave identical identities. A file whose timestamp
// is this much older than the moment it was read has no such twin still to come.
constexpr std::time_t settlingSeconds = 2;

bool settled(const FileIdentity& identity) {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return now.tv_sec - identity.modifiedSeconds > settlingSeconds;
}

std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
    auto result = path;
    result += suffix;
    return result;
}

DefaultsStore::SaveFailure failureFor(int error) {
    switch (error) {
        case EROFS:
        case EACCES:
        case EPERM:
            return DefaultsStore::SaveFailure::readOnly;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return DefaultsStore::SaveFailure::diskFull;
        default:
            return DefaultsStore::SaveFailure::other;
    }
}

}  // namespace

FileDefaultsStore::FileDefaultsStore(std::filesystem::path path) : path_(std::move(path)) {}

std::filesystem::path FileDefaultsStore::defaultPath() {
    return userConfigFolder() / "zembril" / "preferences.json";
}

std::optional<DefaultsValue> FileDefaultsStore::object(std::string_view key) const {
    try {
        const std::lock_guard lock(cacheMutex_);
        if (const auto pending = unsaved_.find(key); pending != unsaved_.end()) {
            return pending->second;
        }
        refresh();
        const auto found = cachedValues_.find(key);
        if (found == cachedValues_.end()) {
            return std::nullopt;
        }
        return found->second;
    } catch (...) {
        return std::nullopt;
    }
}

void FileDefaultsStore::setObject(std::string_view key, const DefaultsValue& value) {
    write({{key, &value}});
}

void FileDefaultsStore::removeObject(std::string_view key) {
    if (object(key)) {
        write({{key, nullptr}});
    }
}

void FileDefaultsStore::setObjects(
    const std::vector<std::pair<std::string, DefaultsValue>>& values) {
    std::vector<Change> changes;
    changes.reserve(values.size());
    for (const auto& [key, value] : values) {
        changes.push_back({key, &value});
    }
    write(changes);
}

void FileDefaultsStore::refresh() const {
    const FileRead current = readFile(path_, cachedIdentity_, maximumFileSize);
    if (current.status == FileRead::Status::unchanged) {
        return;
    }
    cachedIdentity_.reset();
    cachedValues_.clear();
    if (current.status != FileRead::Status::read) {
        return;
    }
    if (const auto preferences = parsePreferences(current.bytes)) {
        for (const auto& [key, json] : preferences->items()) {
            cachedValues_.emplace(key, defaultsValue(json));
        }
    }
    if (settled(current.identity)) {
        cachedIdentity_ = current.identity;
    }
}

void FileDefaultsStore::write(const std::vector<Change>& changes) {
    std::optional<SaveFailure> failure;
    int error = 0;
    try {
        const std::lock_guard lock(cacheMutex_);
        for (const auto& [key, value] : changes) {
            unsaved_.insert_or_assign(std::string(key),
                                      value != nullptr ? std::optional(*value) : std::nullopt);
        }
        error = save(unsaved_);
        if (error == 0) {
            unsaved_.clear();
        } else {
            failure = failureFor(error);
        }
    } catch (...) {
        failure = SaveFailure::other;
    }
    if (noteSaved(failure)) {
        qWarning("Cannot save the preferences in %s (%s); they are kept until Zembril quits",
                 path_.c_str(), error != 0 ? std::strerror(error) : "an unexpected error");
    }
}

int FileDefaultsStore::save(const Changes& changes) const {
    const auto folder = path_.parent_path();
    if (!folder.empty() && !createPrivateFolders(folder)) {
        return errno;
    }
    // Every writer locks beside the path it was given, so all of them agree on the lock
    // whichever file the link leads to.
    const ExclusiveFileLock lock(withSuffix(path_, ".lock"));
    if (!lock.held()) {
        return lock.error();
    }
    const auto target = linkTarget(path_);
    if (!target) {
        return errno;
    }
    const FileRead current = readFile(*target, std::nullopt, maximumFileSize);
    if (current.status == FileRead::Status::failed) {
        // Not a regular file (a folder in its place) when no error is given.
        return current.error != 0 ? current.error : EISDIR;
    }
    std::optional<nlohmann::json> preferences;
    if (current.status == FileRead::Status::read) {
        preferences = parsePreferences(current.bytes);
    }
    const bool unreadable = current.status != FileRead::Status::missing && !preferences;
    if (!preferences) {
        preferences = nlohmann::json::object();
    }
    bool changed = false;
    for (const auto& [key, value] : changes) {
        if (value) {
            (*preferences)[key] = jsonValue(*value);
            changed = true;
        } else if (preferences->erase(key) > 0) {
            changed = true;
        }
    }
    if (!changed) {
        return 0;
    }

    removeStaleReplacements(*target);
    ReplacementFile replacement(*target, serializedPreferences(*preferences));
    if (!replacement.ready()) {
        return replacement.error();
    }
    if (unreadable && !keepAside(*target)) {
        return errno;
    }
    if (!replacement.commit()) {
        return replacement.error();
    }
    return 0;
}

}  // namespace platform
