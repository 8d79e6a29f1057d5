// The preferences file, which anyone can edit: whatever it holds, every typed read gives a
// value, and a write keeps what it did not change. A file that is not a preferences object is
// kept aside byte for byte before it is replaced; the values of one that is survive the write
// as the typed reads saw them. The recents read from it are at most the picker's capacity, none
// twice, and in a writable folder every write is saved.
//
// Input: the bytes of preferences.json.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "Check.h"
#include "catalogue/RecentsStore.h"
#include "catalogue/SkinToneSettings.h"
#include "catalogue/UnicodeText.h"
#include "platform/DefaultsValue.h"
#include "platform/Platform.h"
#include "platform/linux/FileDefaultsStore.h"
#include "platform/linux/PreferencesJson.h"
#include "prefs/PreferenceKeys.h"
#include "prefs/StoredPreferences.h"

namespace {

namespace fs = std::filesystem;
using platform::DefaultsValue;
using Values = std::map<std::string, DefaultsValue, std::less<>>;

// A folder of this process's own, on a memory file system where there is one: each input is
// written, read and replaced there, and every write flushes.
const fs::path& workFolder() {
    static const fs::path folder = [] {
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "zembril-fuzz-preferences.XXXXXX").string();
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        std::atexit([] { fs::remove_all(workFolder()); });
        return fs::path(pattern);
    }();
    return folder;
}

void emptyFolder(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        fs::remove_all(entry.path());
    }
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_CHECK(file.good());
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The stored values as the store's readers see them, or none when the bytes are not a
// preferences object.
std::optional<Values> valuesIn(std::string_view bytes) {
    const auto preferences = platform::parsePreferences(bytes);
    if (!preferences) {
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, json] : preferences->items()) {
        values.emplace(key, platform::defaultsValue(json));
    }
    return values;
}

// Every typed read of every stored value, checked against what it promises.
void readEveryValue(const Values& values) {
    for (const auto& [key, value] : values) {
        const std::int64_t integer = platform::integerValue(value);
        const bool boolean = platform::boolValue(value);
        const auto string = platform::stringValue(value);
        const auto array = platform::stringArrayValue(value);
        if (const bool* b = std::get_if<bool>(&value)) {
            FUZZ_CHECK(integer == (*b ? 1 : 0) && boolean == *b);
        }
        if (const std::int64_t* n = std::get_if<std::int64_t>(&value)) {
            FUZZ_CHECK(integer == *n && boolean == (*n != 0) && string == std::to_string(*n));
        }
        FUZZ_CHECK(array.has_value() == std::holds_alternative<platform::StringArray>(value));
        if (std::holds_alternative<platform::OtherValue>(value) ||
            std::holds_alternative<platform::StringArray>(value)) {
            FUZZ_CHECK(integer == 0 && !boolean && !string);
        }
    }
}

// Every read the program makes of its stored keys. However the stored recents were edited, the
// picker gets at most its capacity of them, no two alike.
void readEveryKey() {
    (void)prefs::shortcut();
    (void)prefs::recentEmoji();
    (void)prefs::skinToneRawValue();
    (void)prefs::pastePermissionRequested();
    (void)prefs::resumeAfterInstance();
    const auto recents = RecentsStore::recent();
    FUZZ_CHECK(recents.size() <= RecentsStore::capacity);
    std::set<std::string> distinct;
    for (const std::string& emoji : recents) {
        FUZZ_CHECK(distinct.insert(UnicodeText::decomposed(emoji)).second);
    }
    (void)SkinToneSettings::saved();
}

// A value read back after the file was written again: the same, except that a number too large
// for a double was read as infinity and is written as null.
bool sameAfterWrite(const DefaultsValue& before, const DefaultsValue& after) {
    if (const double* number = std::get_if<double>(&before); number && !std::isfinite(*number)) {
        return std::holds_alternative<platform::OtherValue>(after);
    }
    return before == after;
}

bool hasCopyAside(const fs::path& folder, std::string_view bytes) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("preferences.json.corrupt") && readFile(entry.path()) == bytes) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const fs::path& folder = workFolder();
    emptyFolder(folder);
    const fs::path path = folder / "preferences.json";
    writeFile(path, bytes);

    platform::FileDefaultsStore store(path);
    // The folder is writable and has room: every write must be saved.
    bool saveFailed = false;
    store.onSaveFailure = [&saveFailed](platform::DefaultsStore::SaveFailure) {
        saveFailed = true;
    };
    platform::Services services;
    services.defaults = &store;
    const platform::Services previous = platform::install(services);

    const std::optional<Values> before = valuesIn(bytes);
    if (before) {
        readEveryValue(*before);
    }
    readEveryKey();

    // A pick records itself in the recents: one read-modify-write of the whole file.
    RecentsStore::record("😀");
    const std::string written = readFile(path);
    const std::optional<Values> after = valuesIn(written);
    FUZZ_CHECK(after.has_value());
    const auto recents = prefs::recentEmoji();
    FUZZ_CHECK(!recents.empty() && recents.front() == "😀");
    if (before) {
        for (const auto& [key, value] : *before) {
            if (key == prefs::keys::recentEmoji) {
                continue;
            }
            const auto found = after->find(key);
            FUZZ_CHECK(found != after->end() && sameAfterWrite(value, found->second));
        }
    } else {
        FUZZ_CHECK(hasCopyAside(folder, bytes));
    }

    // The writes the settings and the permission flow make, each read back.
    const prefs::StoredShortcut shortcut{49, 0x1800, "Ctrl+Alt+Space"};
    prefs::setShortcut(shortcut);
    FUZZ_CHECK(prefs::shortcut() == shortcut);
    const std::string endingInstance = "4242 1234567";
    prefs::setResumePastePermissionSetup(true, endingInstance);
    FUZZ_CHECK(prefs::resumeAfterInstance() == endingInstance);
    FUZZ_CHECK(prefs::takeResumePastePermissionSetup() == true);
    FUZZ_CHECK(!prefs::resumeAfterInstance());
    readEveryKey();
    FUZZ_CHECK(!saveFailed);

    platform::install(previous);
    return 0;
}
