#include "catalogue/EmojiDataStore.h"

#include <nlohmann/json.hpp>

#include "platform/FileReading.h"
#include "platform/Platform.h"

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

std::optional<std::vector<std::string>> keywordsField(const Json& object) {
    const auto found = object.find("keywords");
    if (found == object.end() || !found->is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> keywords;
    keywords.reserve(found->size());
    for (const Json& keyword : *found) {
        if (!keyword.is_string()) {
            return std::nullopt;
        }
        keywords.push_back(keyword.get_ref<const std::string&>());
    }
    return keywords;
}

std::optional<EmojiEntry> decodeEntry(const Json& element) {
    if (!element.is_object()) {
        return std::nullopt;
    }
    const std::string* emoji = stringField(element, "emoji");
    const std::string* name = stringField(element, "name");
    const std::string* category = stringField(element, "category");
    auto keywords = keywordsField(element);
    const auto supportsSkinTone = element.find("supportsSkinTone");
    if (emoji == nullptr || name == nullptr || category == nullptr || !keywords ||
        supportsSkinTone == element.end() || !supportsSkinTone->is_boolean()) {
        return std::nullopt;
    }
    return EmojiEntry(*emoji, *name, std::move(*keywords), *category,
                      supportsSkinTone->get<bool>());
}

}  // namespace

std::optional<std::vector<EmojiEntry>> decode(std::string_view json,
                                              std::vector<std::size_t>* skipped) {
    const Json document = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!document.is_array()) {
        return std::nullopt;
    }
    std::vector<EmojiEntry> entries;
    entries.reserve(document.size());
    for (std::size_t index = 0; index < document.size(); ++index) {
        if (auto entry = decodeEntry(document[index])) {
            entries.push_back(std::move(*entry));
        } else if (skipped != nullptr) {
            skipped->push_back(index);
        }
    }
    return entries;
}

std::vector<EmojiEntry> load(const std::filesystem::path& path, LoadReport* report) {
    LoadReport found;
    found.path = path;
    const platform::FileRead contents = platform::readFile(path, std::nullopt, maximumFileSize);
    std::optional<std::vector<EmojiEntry>> entries;
    if (contents.status != platform::FileRead::Status::read) {
        found.failure = LoadReport::Failure::unreadable;
        found.error = contents.error;
    } else {
        entries = decode(contents.bytes, &found.skipped);
        if (!entries) {
            found.failure = LoadReport::Failure::notACatalogue;
        }
    }
    if (report != nullptr) {
        *report = std::move(found);
    }
    return entries ? std::move(*entries) : std::vector<EmojiEntry>{};
}

void Bundled::load() {
    // Threads that race to the first call wait for the one that loads and share its list.
    std::call_once(loaded_, [this] {
        if (const auto path = platform::resources().pathForResource("emoji", "json")) {
            entries_ = EmojiDataStore::load(*path, &report_);
        } else {
            report_.failure = LoadReport::Failure::notFound;
        }
    });
}

const std::vector<EmojiEntry>& Bundled::entries() {
    load();
    return entries_;
}

const LoadReport& Bundled::report() {
    load();
    return report_;
}

namespace {

Bundled& bundled() {
    static Bundled catalogue;
    return catalogue;
}

}  // namespace

const std::vector<EmojiEntry>& entries() {
    return bundled().entries();
}

const LoadReport& report() {
    return bundled().report();
}

}  // namespace EmojiDataStore
