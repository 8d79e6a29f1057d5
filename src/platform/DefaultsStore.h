#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/DefaultsValue.h"

namespace platform {

// The user's stored preferences: a flat map from key to value, read afresh at every use. A
// write that cannot be saved is not lost: its values stay readable for as long as the store
// lives, and a later write that succeeds saves them too.
class DefaultsStore {
public:
    /// Why a write could not be saved.
    enum class SaveFailure {
        /// The folder or the file may not be written (a read-only folder or file system).
        readOnly,
        /// No space is left (or the user's quota is used up).
        diskFull,
        /// Anything else: a broken link, a lock that cannot be taken, an I/O error.
        other,
    };

    DefaultsStore() = default;
    DefaultsStore(const DefaultsStore&) = delete;
    DefaultsStore& operator=(const DefaultsStore&) = delete;
    virtual ~DefaultsStore() = default;

    /// The value stored under `key`, or nothing when the key is absent.
    virtual std::optional<DefaultsValue> object(std::string_view key) const = 0;
    /// Stores `value` under `key`, replacing what was there.
    virtual void setObject(std::string_view key, const DefaultsValue& value) = 0;
    /// Removes `key`; nothing happens when it is absent.
    virtual void removeObject(std::string_view key) = 0;
    /// Stores every value under its key in one write: a reader, in this process or another,
    /// sees all of them or none.
    virtual void setObjects(const std::vector<std::pair<std::string, DefaultsValue>>& values) = 0;

    /// 0 when absent or not convertible (see integerValue).
    std::int64_t integer(std::string_view key) const;
    /// false when absent or not convertible (see boolValue).
    bool boolean(std::string_view key) const;
    /// Nothing when absent or not convertible (see stringValue).
    std::optional<std::string> string(std::string_view key) const;
    /// Nothing when absent or not an array of strings.
    std::optional<StringArray> stringArray(std::string_view key) const;

    void setInteger(std::string_view key, std::int64_t value);
    void setBool(std::string_view key, bool value);
    void setString(std::string_view key, const std::string& value);
    void setStringArray(std::string_view key, const StringArray& value);

    /// Called after a write that could not be saved, once for each run of such writes: again
    /// only after a write has been saved in between.
    std::function<void(SaveFailure)> onSaveFailure;

protected:
    /// Reports how a write ended (nothing: it was saved) to `onSaveFailure` as that promises;
    /// true when it was the first failure of a run. Call it without holding a lock: the
    /// callback may read the store.
    bool noteSaved(std::optional<SaveFailure> failure);

private:
    bool lastWriteSaved_ = true;
};

}  // namespace platform
