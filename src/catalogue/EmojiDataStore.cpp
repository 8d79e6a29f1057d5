#include "catalogue/EmojiDataStore.h"

#include <nlohmann/json.hpp>

#include "platform/FileReading.h"
#include "platform/Platform.h"
#include "platform/UserLanguages.h"

namespace EmojiDataStore {
namespace {

using Json = nlohmann::json;

// Far beyond any catalogue (today's is under 1 MB): a file this large is not one.
constexpr off_t maximumFileSize = 64 * 1024 * 1024;

const std::string* stringField(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get_ptr<const std::string*>()
                                                       : nullptr;
}

std::optional<std::vector<std::string>> stringArrayField(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> strings;
    strings.reserve(found->size());
    for (const Json& string : *found) {
        if (!string.is_string()) {
            return std::nullopt;
        }
        strings.push_back(string.get_ref<const std::string&>());
    }
    return strings;
}

std::optional<EmojiEntry> decodeEntry(const Json& element) {
    if (!element.is_object()) {
        return std::nullopt;
    }
    const std::string* emoji = stringField(element, "emoji");
    const std::string* name = stringField(element, "name");
    const std::string* category = stringField(element, "category");
    auto keywords = stringArrayField(element, "keywords");
    const auto supportsSkinTone = element.find("supportsSkinTone");
    if (emoji == nullptr || name == nullptr || category == nullptr || !keywords ||
        supportsSkinTone == element.end() || !supportsSkinTone->is_boolean()) {
        return std::nullopt;
    }
    // Shortcodes came later: a catalogue without them is whole, one with others than strings
    // is not.
    std::vector<std::string> shortcodes;
    if (element.contains("shortcodes")) {
        auto found = stringArrayField(element, "shortcodes");
        if (!found) {
            return std::nullopt;
        }
        shortcodes = std::move(*found);
    }
    return EmojiEntry(*emoji, *name, std::move(*keywords), *category, supportsSkinTone->get<bool>(),
                      std::move(shortcodes));
}

}  // namespace

std::optional<std::vector<EmojiEntry>> decode(std::string_view json) {
    const Json document = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!document.is_array()) {
        return std::nullopt;
    }
    std::vector<EmojiEntry> entries;
    entries.reserve(document.size());
    for (const Json& element : document) {
        auto entry = decodeEntry(element);
        if (!entry) {
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::vector<EmojiEntry> load(const std::filesystem::path& path) {
    const platform::FileRead contents = platform::readFile(path, std::nullopt, maximumFileSize);
    if (contents.status != platform::FileRead::Status::read) {
        return {};
    }
    return decode(contents.bytes).value_or(std::vector<EmojiEntry>{});
}

std::optional<EmojiLanguage> loadLanguage(const std::filesystem::path& path) {
    const platform::FileRead contents = platform::readFile(path, std::nullopt, maximumFileSize);
    if (contents.status != platform::FileRead::Status::read) {
        return std::nullopt;
    }
    return EmojiLanguages::decode(contents.bytes);
}

std::optional<EmojiLanguage> bundledLanguage(const std::vector<std::string>& userLanguages) {
    for (const std::string& id : EmojiLanguages::candidates(userLanguages)) {
        if (const auto path = platform::resources().pathForResource("languages/" + id, "json")) {
            // A broken file costs its language, not the next one the user reads.
            if (auto language = loadLanguage(*path)) {
                return language;
            }
        }
    }
    return std::nullopt;
}

const std::vector<EmojiEntry>& Bundled::entries() {
    // Threads that race to the first call wait for the one that loads and share its list.
    std::call_once(loaded_, [this] {
        const auto path = platform::resources().pathForResource("emoji", "json");
        if (!path) {
            return;
        }
        entries_ = load(*path);
        if (entries_.empty()) {
            return;
        }
        const auto language = bundledLanguage(languages_ ? *languages_ : platform::userLanguages());
        if (language) {
            entries_ = EmojiLanguages::localized(entries_, *language);
        }
    });
    return entries_;
}

const std::vector<EmojiEntry>& entries() {
    static Bundled catalogue;
    return catalogue.entries();
}

}  // namespace EmojiDataStore
