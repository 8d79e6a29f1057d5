#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/DefaultsStore.h"
#include "platform/FileReading.h"

namespace platform {

// Preferences in one JSON object file, shared safely with other instances of the program:
// every read sees the file as it is now, and every write replaces it whole under a lock. When
// the file is a symbolic link (dotfiles kept in a repository), the write replaces the file the
// link leads to, in that file's folder, and the link stays. Values a write could not save are
// read from memory in place of the file's until a later write saves them.
class FileDefaultsStore final : public DefaultsStore {
public:
    explicit FileDefaultsStore(std::filesystem::path path);

    /// $XDG_CONFIG_HOME/zembril/preferences.json, or under ~/.config when that is not an
    /// absolute path.
    static std::filesystem::path defaultPath();

    std::optional<DefaultsValue> object(std::string_view key) const override;
    void setObject(std::string_view key, const DefaultsValue& value) override;
    void removeObject(std::string_view key) override;
    void setObjects(const std::vector<std::pair<std::string, DefaultsValue>>& values) override;

private:
    /// Brings the cache up to date with the file.
    void refresh() const;
    /// A key to store a value under, or to remove when it has none.
    struct Change {
        std::string_view key;
        const DefaultsValue* value;
    };
    /// Saves `changes` with every earlier change not yet saved, or keeps them all in memory.
    void write(const std::vector<Change>& changes);
    /// A value for each key to store, none for each key to remove.
    using Changes = std::map<std::string, std::optional<DefaultsValue>, std::less<>>;
    /// Applies `changes` in one replacement of the file, under its lock: 0 when they are saved
    /// (or change nothing), else the errno value of the step that failed.
    int save(const Changes& changes) const;

    std::filesystem::path path_;
    // The last file read, so that an unchanged file is not parsed again.
    mutable std::mutex cacheMutex_;
    mutable std::optional<FileIdentity> cachedIdentity_;
    mutable std::map<std::string, DefaultsValue, std::less<>> cachedValues_;
    // Changes not yet saved, which reads see in place of the file's values; guarded by
    // cacheMutex_ too.
    Changes unsaved_;
};

}  // namespace platform
