#pragma once

#include <map>
#include <string>

#include "platform/DefaultsStore.h"

namespace platform {

// Preferences kept in memory, with a count of writes so tests can tell a write happened. A test
// may make writes fail to save, as a full disk or a read-only folder does: the values are kept
// all the same, as the real store keeps them for the session.
class FakeDefaultsStore final : public DefaultsStore {
public:
    std::optional<DefaultsValue> object(std::string_view key) const override;
    void setObject(std::string_view key, const DefaultsValue& value) override;
    void removeObject(std::string_view key) override;
    void setObjects(const std::vector<std::pair<std::string, DefaultsValue>>& values) override;

    std::size_t writeCount() const { return writeCount_; }
    /// How every later write ends: saved when none.
    std::optional<SaveFailure> saveFailure;
    const std::map<std::string, DefaultsValue, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, DefaultsValue, std::less<>> values_;
    std::size_t writeCount_ = 0;
};

}  // namespace platform
